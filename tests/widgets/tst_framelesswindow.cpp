/*
 * Checks FramelessWindow, a borderless dialog built from a window design: where it first appears,
 * how a left-button drag on its background moves it, how it handles Esc, Enter and Tab, the focus
 * frame it draws on buttons, and fittingScale. Before each test a fresh window is shown and waited
 * on until it is active, so every test starts with the window on screen and the keyboard focus
 * inside it. CreationSpy records where a window stood when its native window came into being.
 * highlightPixels counts pixels of the palette's highlight colour in a grab of a widget, which
 * lets a test measure the focus frame as a pixel count.
 */
#include "common/qtwarnings.h"
#include "widgets/desktophints.h"
#include "widgets/framelesswindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// clang-format off
const WindowDesign &testWindow()
{
    // The third list is the tab order Text1, Combo1, Command1. The window background is Highlight,
    // which is why the frame test subtracts a baseline count taken before focus changes.
    static const WindowDesign design{
        "FormT", "Test window", QSize(6000, 4500), Colour::Highlight, {},
        {
            {"Label1",   ControlKind::Label,         {}, {1500, 1500, 1500, 330}, "Label"},
            {"Text1",    ControlKind::TextField,     {}, {1500, 2250, 3000, 465}},
            {"Combo1",   ControlKind::DropDownCombo, {}, {1500, 3000, 3000, 450}, {}, {"Auto", "Manual"}},
            {"Command1", ControlKind::Button,        {}, {1500, 3750, 1500, 495}, "Exit"},
        },
        {"Text1", "Combo1", "Command1"},
    };
    return design;
}
// clang-format on

constexpr QPoint kHome(100, 100);

// Where the widget stood when its native window was created.
class CreationSpy : public QObject
{
public:
    // Stays empty until the first WinIdChange, and later ones are ignored, so it holds only the
    // position at creation.
    std::optional<QPoint> createdAt;

protected:
    // Returning false lets every event continue to the watched widget, so the spy only observes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange && !createdAt)
            createdAt = static_cast<QWidget *>(watched)->pos();
        return false;
    }
};
// A window-local point on the bare background, clear of the controls, which all start 1500 twips
// in.
constexpr QPoint kBackground(20, 20);

// The pixels of the widget drawn in exactly its palette's highlight colour: the focus frame's.
int highlightPixels(QWidget *widget)
{
    // Converting to RGB32 gives one QRgb per pixel, so the raw bits can be counted as an array and
    // compared with rgb(), which is opaque.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
    return int(std::count(pixels, pixels + image.width() * image.height(),
                          widget->palette().color(QPalette::Active, QPalette::Highlight).rgb()));
}

} // namespace

// Each private slot is a QtTest test function, and a slot ending in _data supplies the rows for
// the function of the same name.
class TestFramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldBeBorderlessAndCentredOnlyWhenFirstShown();
    void shouldBeCreatedInItsCentredPlace();
    void shouldFollowThePointerWhileTheLeftButtonAloneIsHeld_data();
    void shouldFollowThePointerWhileTheLeftButtonAloneIsHeld();
    void shouldDragOnlyWithTheLeftButtonAloneFromTheLastPressOfAnyButton();
    void shouldDragFromTheOriginBeforeAnyPress();
    void shouldLeavePressesOverControlsToThem();
    void shouldRequestTheEndOnEscWhereverTheFocusIs_data();
    void shouldRequestTheEndOnEscWhereverTheFocusIs();
    void shouldPassOtherKeysToTheFocusedControl();
    void shouldPressAFocusedButtonWithEnterAsWithSpace_data();
    void shouldPressAFocusedButtonWithEnterAsWithSpace();
    void shouldLeaveEscInADialogToTheDialog();
    void shouldFrameAButtonOnlyWhileTheKeyboardGaveItTheFocus_data();
    void shouldFrameAButtonOnlyWhileTheKeyboardGaveItTheFocus();
    void shouldScaleDownToTheLargestFactorThatFits_data();
    void shouldScaleDownToTheLargestFactorThatFits();

private:
    // Recreated in init for each test and destroyed in cleanup.
    std::unique_ptr<FramelessWindow> m_window;
};

void TestFramelessWindow::init()
{
    failOnQtWarnings();
    m_window = std::make_unique<FramelessWindow>(testWindow());
    m_window->show();
    // Waiting for activation makes sure keyboard events sent by the tests reach the window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestFramelessWindow::cleanup()
{
    m_window.reset();
}

void TestFramelessWindow::shouldBeBorderlessAndCentredOnlyWhenFirstShown()
{
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Out of the task bar by its native hints; a tool window would not take the keyboard.
    QCOMPARE(m_window->windowType(), Qt::Dialog);
    // Focus starts on Text1, the first control in the design's tab order.
    QCOMPARE(QApplication::focusWidget(), m_window->control("Text1"));
    const QPoint offCentre
        = m_window->geometry().center() - m_window->screen()->availableGeometry().center();
    // A tolerance of one pixel allows for halving odd window or screen sizes.
    QVERIFY(offCentre.manhattanLength() <= 1);

    // After a move and a hide and show, the window must stay where it was put, so centring happens
    // only on the first show.
    m_window->move(10, 15);
    m_window->hide();
    m_window->show();
    QCOMPARE(m_window->pos(), QPoint(10, 15));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get())); // each time it appears
}

void TestFramelessWindow::shouldBeCreatedInItsCentredPlace()
{
    // A window moved after its native window exists is misplaced by X11 window managers.
    FramelessWindow window(testWindow());
    CreationSpy spy;
    window.installEventFilter(&spy);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The fixture's window uses the same design and was centred, so its position is where this
    // second window must already stand when its native window is created.
    QCOMPARE(spy.createdAt, std::optional<QPoint>(m_window->pos()));
}

void TestFramelessWindow::shouldFollowThePointerWhileTheLeftButtonAloneIsHeld_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("offset");

    // Each row moves the window by the pointer's offset. The last row ends at (-55, -45), which
    // must be kept and not pulled back onto the screen.
    QTest::newRow("right and down") << kHome << QPoint(30, 12);
    QTest::newRow("left and up, beyond the window") << kHome << QPoint(-25, -40);
    QTest::newRow("partly off the screen") << QPoint(5, 5) << QPoint(-60, -50);
}

void TestFramelessWindow::shouldFollowThePointerWhileTheLeftButtonAloneIsHeld()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, offset);
    m_window->move(start);
    const QSize size = m_window->size();

    // The press and release are at the same local point; only the move in between carries the
    // offset, and the size must not change during the drag.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, kBackground);
    QTest::mouseMove(m_window.get(), kBackground + offset);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, kBackground);

    QCOMPARE(m_window->pos(), start + offset);
    QCOMPARE(m_window->size(), size);
}

void TestFramelessWindow::shouldDragOnlyWithTheLeftButtonAloneFromTheLastPressOfAnyButton()
{
    FramelessWindow *window = m_window.get();
    window->move(kHome);

    // A drag with the right button alone must not move the window.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(window, QPoint(30, 30)); // right alone
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(30, 30));
    QCOMPARE(window->pos(), kHome);

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(10, 10));
    // The latest press of any button becomes the anchor, but while two buttons are held the window
    // stays put.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(40, 30)); // the anchor now
    QTest::mouseMove(window, QPoint(60, 60)); // left and right
    QCOMPARE(window->pos(), kHome);

    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(60, 60));
    QTest::mouseMove(window, QPoint(60, 45)); // left alone again
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(60, 45));
    // Once only the left button is held again, the move to (60, 45) from the anchor (40, 30)
    // shifts the window by (20, 15).
    QCOMPARE(window->pos(), kHome + QPoint(20, 15));
}

void TestFramelessWindow::shouldDragFromTheOriginBeforeAnyPress()
{
    m_window->move(kHome);
    // The left button came down outside the window; its first move uses the anchor (0, 0).
    const QPoint position(15, 25);
    // A move with the left button held but no press seen by the window; with the anchor at (0, 0),
    // the window moves by the whole position (15, 25).
    QMouseEvent move(QEvent::MouseMove, position, m_window->mapToGlobal(position), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &move);
    QCOMPARE(m_window->pos(), kHome + position);
}

void TestFramelessWindow::shouldLeavePressesOverControlsToThem()
{
    m_window->move(kHome);
    // A QLabel does not handle mouse presses, so they are passed on to the window.
    auto *label = m_window->control<QLabel>("Label1");

    // A label takes no presses of its own: they reach the window, which leaves them alone.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(label, QPoint(25, 15));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(25, 15));
    QCOMPARE(m_window->pos(), kHome);
    // An anchor still at (0, 0) shows that a press passed up from a control is not recorded.
    QCOMPARE(m_window->dragAnchor(), QPointF(0, 0));
}

void TestFramelessWindow::shouldRequestTheEndOnEscWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("text field") << "Text1";
    QTest::newRow("combo box") << "Combo1";
    QTest::newRow("button") << "Command1";
    QTest::newRow("the window itself") << "FormT";
}

void TestFramelessWindow::shouldRequestTheEndOnEscWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    // The window itself is targeted by name, since it is not one of its own controls.
    QWidget *target = focus == "FormT" ? m_window.get() : m_window->control(focus);
    QSignalSpy quit(m_window.get(), &FramelessWindow::quitRequested);

    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(quit.count(), 1);
    // quitRequested is emitted exactly once, and the window itself stays open.
    QVERIFY(m_window->isVisible()); // ending the run is the application's business
}

void TestFramelessWindow::shouldPassOtherKeysToTheFocusedControl()
{
    auto *field = m_window->control<QLineEdit>("Text1");
    field->setFocus();
    QSignalSpy quit(m_window.get(), &FramelessWindow::quitRequested);

    // Typed characters, space and "=" included, reach the field, and Backspace removes the "=",
    // leaving "a1 " with no quit request.
    QTest::keyClicks(field, "a1 =");
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), "a1 ");
    QCOMPARE(quit.count(), 0);
}

void TestFramelessWindow::shouldPressAFocusedButtonWithEnterAsWithSpace_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestFramelessWindow::shouldPressAFocusedButtonWithEnterAsWithSpace()
{
    QFETCH(int, key);
    auto *button = m_window->control<QPushButton>("Command1");
    QVERIFY(button);
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    // Return, keypad Enter and Space must each produce exactly one clicked signal.
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

void TestFramelessWindow::shouldLeaveEscInADialogToTheDialog()
{
    QSignalSpy quit(m_window.get(), &FramelessWindow::quitRequested);
    // A modal child dialog takes Esc itself: it closes, and the frameless window must not also
    // request the end.
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isHidden());
    QCOMPARE(quit.count(), 0);
}

void TestFramelessWindow::shouldFrameAButtonOnlyWhileTheKeyboardGaveItTheFocus_data()
{
    QTest::addColumn<bool>("byTab"); // else a click
    // The Tab row's 484 is 96 x 29 - 92 x 25 = 2784 - 2300, the highlight band inside the 100 x 33
    // button.
    QTest::addColumn<int>("framePixels");

    // Two pixels wide, two inside the 100 x 33 button's edge: the band from 96 x 29 to 92 x 25.
    QTest::newRow("Tab") << true << 484;
    QTest::newRow("a click") << false << 0;
}

void TestFramelessWindow::shouldFrameAButtonOnlyWhileTheKeyboardGaveItTheFocus()
{
    QFETCH(bool, byTab);
    QFETCH(int, framePixels);
    auto *button = m_window->control<QPushButton>("Command1");
    QVERIFY(button);
    // The window's Highlight background shows in the button's rounded corners, so this count is
    // subtracted as a baseline.
    const int unfocused = highlightPixels(button); // the window's colour in its corners
    // Combo1 comes just before Command1 in the tab order, so Tab from there gives Command1 the
    // focus.
    m_window->control("Combo1")->setFocus(); // before the button in the tab order
    if (byTab)
        QTest::keyClick(m_window->control("Combo1"), Qt::Key_Tab);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    // Both rows must end with the button focused, so any difference in the count comes from how
    // the focus arrived.
    QVERIFY(button->hasFocus());
    QCOMPARE(highlightPixels(button) - unfocused, framePixels);
}

void TestFramelessWindow::shouldScaleDownToTheLargestFactorThatFits_data()
{
    // Each row gives the area available on the screen and the factor expected for the largest
    // window, 774 x 590.
    QTest::addColumn<QSize>("available"); // device-independent pixels at the screen's scale
    QTest::addColumn<double>("scale");

    // The largest window, the SMTP window's 774 x 590.
    QTest::newRow("1366 x 768 at 150 %, a 60 px task bar") << QSize(910, 472) << 0.8;
    // Width allows 1092 / 774, about 1.41, and height allows 576 / 590, about 0.976; the expected
    // 0.97 is the smaller ratio cut to hundredths. In the row above, 472 / 590 is exactly 0.8.
    QTest::newRow("1366 x 768 at 125 %, a 48 px task bar") << QSize(1092, 576) << 0.97;
    QTest::newRow("1280 x 720, a 40 px task bar: fits") << QSize(1280, 680) << 1.0;
    // Here width limits: 700 / 774 is about 0.904, giving 0.9.
    QTest::newRow("narrower than high") << QSize(700, 2000) << 0.9;
    // An empty size means no available area is known, and the expected factor is 1.0, no scaling.
    QTest::newRow("no area known") << QSize() << 1.0;
}

void TestFramelessWindow::shouldScaleDownToTheLargestFactorThatFits()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    // The factor is compared exactly, so it must come out as the hundredths shown in the rows.
    QCOMPARE(fittingScale(QSize(774, 590), available), scale);
}

QTEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
