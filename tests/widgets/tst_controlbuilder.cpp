/*
 * Builds one window design with nested panels, two kinds of combo box, a hidden field, a wrapping
 * tile label, buttons and a picture, and checks what buildWindow makes of it. QtTest calls init
 * before each test function and cleanup after it, so every test gets a freshly built QWidget and
 * can show it, move focus or type into it without affecting the others. The checks cover widget
 * classes, parents and pixel geometry converted from twips, how fonts and colours pass from the
 * window and panels to their controls, how combo boxes are set up and behave, and the line
 * breaking done by WrappingLabel::wrapAtSpaces.
 */
#include "common/qtwarnings.h"
#include "common/windowtesting.h"
#include "widgets/controlbuilder.h"
#include "widgets/wrappinglabel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// clang-format off
const WindowDesign &testWindow()
{
    // Built once and returned by reference for every test. The window is 6000 x 4500 twips with a
    // bold 14.25 Times New Roman font. Each control names its kind, its container (empty for the
    // window), its twip rectangle, its caption and list entries, then optional colours (the second
    // is the text colour the palette test checks), font, enabled state and visibility.
    static const WindowDesign design{
        "FormT", "Test window", QSize(6000, 4500), Colour::Highlight, {"Times New Roman", 14.25, true},
        {
            {"Frame1",   ControlKind::Panel,         {},       {150, 240, 5000, 2500}, "Settings", {}, Colour::Highlight, Colour::HighlightText},
            {"Label1",   ControlKind::Label,         "Frame1", {240, 440, 1845, 330},  "Mode", {}, Colour::Highlight, Colour::White},
            {"Combo1",   ControlKind::SimpleCombo,   "Frame1", {2280, 360, 1695, 450}, "English", {"Cesky", "Deutsch", "English"},
                         Colour::Default, Colour::Highlight, {}, Enabled::No},
            {"Combo2",   ControlKind::DropDownCombo, "Frame1", {2280, 900, 2500, 450}, {}, {"Auto", "Manual"}},
            {"Text1",    ControlKind::TextField,     "Frame1", {240, 1500, 2000, 465}, {}, {}, Colour::Default, Colour::Default, {},
                         Enabled::No, Visibility::Hidden},
            {"Frame2",   ControlKind::PlainPanel,    {},       {3000, 2800, 3000, 1600}, {}, {}, Colour::White},
            {"Label2",   ControlKind::WrappingLabel, "Frame2", {0, 0, 3015, 1575},     "   Tile", {}, Colour::Base, Colour::Blue},
            {"Command4", ControlKind::Button,        {},       {240, 2800, 975, 495},  "...", {}, Colour::Base, Colour::Default, {{}, 15.75, true}},
            {"Command1", ControlKind::Button,        {},       {240, 3400, 975, 495},  "Read", {}, Colour::Default, Colour::Default,
                         {"Arial", 0, false, true}},
            {"Picture1", ControlKind::Picture,       {},       {5200, 100, 735, 735}},
        },
    };
    return design;
}
// clang-format on

} // namespace

// Each private slot is a QtTest test function, and a slot ending in _data supplies the rows for
// the function of the same name.
class TestControlBuilder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldPlaceEachControlInItsContainerAtItsPixelGeometry_data();
    void shouldPlaceEachControlInItsContainerAtItsPixelGeometry();
    void shouldGiveControlsTheirDesignedFonts();
    void shouldKeepAPanelsCaptionColourOutOfItsControls();
    void shouldShowTheDesignedComboTextAndSelectItOnlyWhenListed();
    void shouldKeepTypedComboTextAsTyped();
    void shouldMakeEachComboBoxAFieldStartingAtItsDesignedText_data();
    void shouldMakeEachComboBoxAFieldStartingAtItsDesignedText();
    void shouldKeepRoomForAButtonOnlyInADropDownCombo_data();
    void shouldKeepRoomForAButtonOnlyInADropDownCombo();
    void shouldNeverShowASimpleCombosList();
    void shouldWrapATileCaptionAtEverySpace_data();
    void shouldWrapATileCaptionAtEverySpace();

private:
    // Every lookup starts from m_window, so it only works between init and cleanup.
    template<typename T = QWidget> T *control(const char *name)
    {
        return child<T>(m_window.get(), QLatin1String(name));
    }

    // Owned here so that cleanup destroys the whole widget tree after each test.
    std::unique_ptr<QWidget> m_window;
};

// Building a new window for every test keeps shown state, focus and typed text from leaking
// between tests.
void TestControlBuilder::init()
{
    failOnQtWarnings();
    m_window = std::make_unique<QWidget>();
    buildWindow(m_window.get(), testWindow());
}

void TestControlBuilder::cleanup()
{
    m_window.reset();
}

// Each row gives a control's expected class, the object name of its parent widget (empty for the
// top-level window), its pixel rectangle relative to that parent, and whether it is enabled and
// hidden.
void TestControlBuilder::shouldPlaceEachControlInItsContainerAtItsPixelGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");

    // Twips at 15 per pixel, rounded: 1695 -> 113, 3015 -> 201, 735 -> 49, 465 -> 31.
    QTest::newRow("window") << "FormT"
                            << "QWidget" << QString() << QRect(0, 0, 400, 300) << true << true;
    // The panel's twips 150, 240, 5000, 2500 divide by 15 to 10, 16, 333.3 and 166.7, which round
    // to 10, 16, 333 and 167.
    QTest::newRow("panel") << "Frame1"
                           << "PanelBox"
                           << "FormT" << QRect(10, 16, 333, 167) << true << false;
    QTest::newRow("label in panel") << "Label1"
                                    << "QLabel"
                                    << "Frame1" << QRect(16, 29, 123, 22) << true << false;
    // Combo1 is expected disabled because its design entry passes Enabled::No.
    QTest::newRow("simple combo") << "Combo1"
                                  << "SimpleComboBox"
                                  << "Frame1" << QRect(152, 24, 113, 30) << false << false;
    QTest::newRow("drop-down combo") << "Combo2"
                                     << "QComboBox"
                                     << "Frame1" << QRect(152, 60, 167, 30) << true << false;
    QTest::newRow("hidden text field") << "Text1"
                                       << "QLineEdit"
                                       << "Frame1" << QRect(16, 100, 133, 31) << false << true;
    // Geometry is relative to the container: 3000 and 2800 twips give 200 and 186.7, rounded to
    // 187.
    QTest::newRow("plain panel") << "Frame2"
                                 << "QFrame"
                                 << "FormT" << QRect(200, 187, 200, 107) << true << false;
    // The label's rectangle is relative to Frame2, so its origin stays (0, 0), and its 1575-twip
    // height becomes 105.
    QTest::newRow("tile label") << "Label2"
                                << "WrappingLabel"
                                << "Frame2" << QRect(0, 0, 201, 105) << true << false;
    QTest::newRow("button") << "Command4"
                            << "QPushButton"
                            << "FormT" << QRect(16, 187, 65, 33) << true << false;
    QTest::newRow("picture") << "Picture1"
                             << "QLabel"
                             << "FormT" << QRect(347, 7, 49, 49) << true << false;
}

void TestControlBuilder::shouldPlaceEachControlInItsContainerAtItsPixelGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(bool, hidden);

    // The window is not a child of itself, so it is matched by its own object name instead of
    // being looked up.
    QWidget *widget = name == m_window->objectName() ? m_window.get() : control(qPrintable(name));
    // The class name from the meta-object catches a builder that makes a plain QComboBox where a
    // SimpleComboBox or PanelBox is designed.
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    QCOMPARE(widget->parentWidget() ? widget->parentWidget()->objectName() : QString(), parentName);
    QCOMPARE(widget->geometry().size(), geometry.size());
    // Only the window's size is compared, because where a top-level widget sits is left to the
    // platform.
    if (widget != m_window.get())
        QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isEnabled(), enabled);
    // The window counts as hidden because this test never shows it, while Text1 is hidden by its
    // design.
    QCOMPARE(widget->isHidden(), hidden);
}

void TestControlBuilder::shouldGiveControlsTheirDesignedFonts()
{
    // Label1 has no font of its own in the design, so it must carry the window's family, size and
    // boldness.
    const QFont inherited = control("Label1")->font();
    QCOMPARE(inherited.family(), "Times New Roman");
    QCOMPARE(inherited.pointSizeF(), 14.25);
    QVERIFY(inherited.bold());

    // A size alone keeps the window's family; bold and italic are always the control's own.
    const QFont bigger = control("Command4")->font();
    QCOMPARE(bigger.family(), "Times New Roman");
    QCOMPARE(bigger.pointSizeF(), 15.75);
    QVERIFY(bigger.bold());

    // Command1 asks for Arial at size 0. The zero keeps the window's 14.25 points, and its
    // explicit non-bold overrides the window's bold.
    const QFont family = control("Command1")->font();
    QCOMPARE(family.family(), "Arial");
    QCOMPARE(family.pointSizeF(), 14.25);
    QVERIFY(!family.bold());
    QVERIFY(family.italic());
}

void TestControlBuilder::shouldKeepAPanelsCaptionColourOutOfItsControls()
{
    // Frame1's text colour is HighlightText, which must appear as the application palette's
    // HighlightedText.
    const QPalette application = QApplication::palette();
    QCOMPARE(control("Frame1")->palette().color(QPalette::Text),
             application.color(QPalette::HighlightedText));
    // Label1 sits inside Frame1 but must show its own white text, not the panel's colour.
    QCOMPARE(control("Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // A text field with the system's colours inside that panel keeps the system's text colour.
    QCOMPARE(control("Text1")->palette().color(QPalette::Active, QPalette::Text),
             application.color(QPalette::Active, QPalette::Text));
    // Disabled controls are greyed as the style greys them.
    QCOMPARE(control("Combo1")->palette().color(QPalette::Disabled, QPalette::Text),
             application.color(QPalette::Disabled, QPalette::Text));
}

void TestControlBuilder::shouldShowTheDesignedComboTextAndSelectItOnlyWhenListed()
{
    // The designed text "English" is entry 2 in Cesky, Deutsch, English, so it becomes the current
    // item.
    auto *listed = control<QComboBox>("Combo1");
    QCOMPARE(listed->currentText(), "English");
    QCOMPARE(listed->currentIndex(), 2);

    // With no designed text nothing is selected, giving index -1, but both list entries are still
    // loaded.
    auto *empty = control<QComboBox>("Combo2");
    QCOMPARE(empty->currentText(), QString());
    QCOMPARE(empty->currentIndex(), -1);
    QCOMPARE(empty->count(), 2);
}

void TestControlBuilder::shouldKeepTypedComboTextAsTyped()
{
    // Key clicks need a shown, exposed window with focus on the combo so that the typed text
    // reaches its line edit.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *combo = control<QComboBox>("Combo2");
    combo->setFocus();

    QTest::keyClicks(combo, "m");
    QCOMPARE(combo->currentText(), "m"); // not completed to "Manual"
    // Return is the key that would normally add the typed text as a new item.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 2); // nor added to the list
}

void TestControlBuilder::shouldMakeEachComboBoxAFieldStartingAtItsDesignedText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");

    // Both kinds of combo must be editable with a line edit, so the simple one differs from the
    // drop-down only in its button and popup.
    QTest::newRow("simple combo") << "Combo1" << QStringList {"Cesky", "Deutsch", "English"}
                                  << "English";
    QTest::newRow("drop-down combo") << "Combo2" << QStringList {"Auto", "Manual"} << QString();
}

void TestControlBuilder::shouldMakeEachComboBoxAFieldStartingAtItsDesignedText()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    auto *combo = control<QComboBox>(qPrintable(name));

    QVERIFY(combo->isEditable());
    QLineEdit *field = combo->lineEdit();
    QVERIFY(field);
    QCOMPARE(field->text(), text);
    // The designed text is where the field starts: no earlier entry to undo back to.
    QVERIFY(!field->isUndoAvailable());
    QVERIFY(!field->isModified());
    // With no completer and NoInsert, what the user types is neither completed from nor added to
    // the list.
    QCOMPARE(combo->completer(), nullptr);
    QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(items(combo), entries);
}

void TestControlBuilder::shouldKeepRoomForAButtonOnlyInADropDownCombo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("button");

    QTest::newRow("simple combo") << "Combo1" << false;
    QTest::newRow("drop-down combo") << "Combo2" << true;
}

void TestControlBuilder::shouldKeepRoomForAButtonOnlyInADropDownCombo()
{
    QFETCH(QString, name);
    QFETCH(bool, button);
    // The line edit's geometry is only settled by the style once the window is shown and laid out.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *combo = control<QComboBox>(qPrintable(name));

    const QRect field = combo->lineEdit()->geometry();
    const int leftMargin = field.left();
    // QRect::right() is left + width - 1, so width - 1 - right is the gap between the field and
    // the combo's right edge. A drop-down combo keeps its arrow there, which makes that gap wider
    // than the left one.
    const int rightMargin = combo->width() - 1 - field.right();
    if (button)
        QVERIFY2(rightMargin > leftMargin,
                 qPrintable(QStringLiteral("%1 > %2").arg(rightMargin).arg(leftMargin)));
    else
        QCOMPARE(rightMargin, leftMargin);
}

void TestControlBuilder::shouldNeverShowASimpleCombosList()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // On a combo that is not simple, showPopup would open its list and make it the active popup
    // widget; here there must be none.
    control<QComboBox>("Combo1")->showPopup();
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestControlBuilder::shouldWrapATileCaptionAtEverySpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Ten pixels per character: a line holds ten.
    QTest::newRow("words only") << "ab cd" << QStringList {"ab cd"};
    // Twelve spaces then "ab": the first ten fill line one, the eleventh is the break and is
    // dropped, and the twelfth begins " ab".
    QTest::newRow("spaces fill a line")
        << QString(12, u' ') + "ab" << QStringList {QString(10, u' '), " ab"};
    // Eleven spaces then "ab": ten fill the line and the eleventh is the break, so the second line
    // starts at "ab" with no space.
    QTest::newRow("the breaking space is not drawn")
        << QString(10, u' ') + " ab" << QStringList {QString(10, u' '), "ab"};
    // Eight spaces plus the four-letter word make twelve, more than ten, so "abcd" starts the next
    // line and all eight spaces stay on the first.
    QTest::newRow("a word that does not fit moves down")
        << QString(8, u' ') + "abcd" << QStringList {QString(8, u' '), "abcd"};
    // With no space to break at, the twelve characters stay on one line even though they are wider
    // than it.
    QTest::newRow("a word wider than a line stays whole")
        << "abcdefghijkl" << QStringList {"abcdefghijkl"};
}

void TestControlBuilder::shouldWrapATileCaptionAtEverySpace()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // A monospaced font makes the widths exact; ten characters' width is the line.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    // With a monospaced font the advance of ten x characters equals that of any ten characters,
    // including spaces.
    const qreal width = metrics.horizontalAdvance(QString(10, u'x'));

    QCOMPARE(WrappingLabel::wrapAtSpaces(text, metrics, width), lines);
}

QTEST_MAIN(TestControlBuilder)
#include "tst_controlbuilder.moc"
