/*
 * Drives the MMS and SMTP setup windows through simulated user input and checks their contents,
 * layout, mode switching, country and operator fills, file writing, reading and closing. Each test
 * opens a fresh window through open(), which builds it over the fixture's kept settings and fake
 * dialogs. init() resets those before every test, and cleanup() fails if any top-level window is
 * still visible, so each test must close or destroy what it opened. List choices are made through
 * pick, which commits them as key presses in the popup instead of setting an index. File tests put
 * NET.CFG in a temporary folder in its stored byte form and queue answers on the fake dialogs
 * before clicking the button that asks; the last test runs a separate child process against a FUSE
 * card whose daemon is stopped.
 */
#include "common/cardsnapshot.h"
#include "common/fakedialogs.h"
#ifndef Q_OS_WIN
#include "common/fusecard.h"
#endif
#include "common/qtwarnings.h"
#include "common/recordedruns.h"
#include "common/windowtesting.h"
#include "netcfg/netcfg.h"
#include "setup/mmswindow.h"
#include "setup/smtpwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Texts = QHash<QString, QString>; // control name -> text

namespace {

// Title the folder browser must be opened with; tests compare the fake dialogs' recorded titles
// against it, so a change of wording in the windows has to be made here too.
const QString kFolderTitle = QStringLiteral("Choose the camera card's folder");

// A user's pick of a list entry: open the list, move to the entry, press Enter.
void pick(QComboBox *combo, const QString &entry)
{
    // Exact, case-sensitive matching makes a typo in a test report a missing entry instead of
    // picking a similar one; QVERIFY2 returns from pick on failure, before the popup is opened.
    const int index = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(combo->objectName() + " has no entry " + entry));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // Moving the popup view's current index and pressing Enter commits the entry the way a user's
    // choice does, which differs from setting the box's index in code.
    list->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// Typing into a box's text part, then Enter: what a user does who types instead of picking.
void typeInto(QComboBox *combo, const QString &text)
{
    // Selecting all first makes the typed text replace the current text instead of being inserted
    // at the cursor.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, text);
    // Enter commits the typed text in the box; several tests then check that such a commit does
    // not count as a pick.
    QTest::keyClick(combo, Qt::Key_Return);
}

// No Enter here, unlike typeAddress: only the text changes, and the field is not confirmed.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// An address typed, then Enter: done with the field.
void typeAddress(QLineEdit *edit, const QString &text)
{
    typeInto(edit, text);
    // The server-proposal tests type each sender through this, so every address is confirmed
    // before the next one is typed.
    QTest::keyClick(edit, Qt::Key_Return);
}

// Looks the country up in the table of the window's own settings type, so expectations come from
// the data the window uses rather than from copies in the test. When the name is absent it records
// a failure with qFail and returns a default-constructed entry kept in a static, which gives the
// caller a valid reference; the caller keeps running after qFail, since that call does not return
// from it.
const CountryEntry &countryOf(Kind kind, const QString &name)
{
    const CountryTable &table
        = kind == Kind::Mms ? countryTable<MmsSettings>() : countryTable<SmtpSettings>();
    for (const CountryEntry &entry : table) {
        if (entry.name == name)
            return entry;
    }
    static const CountryEntry none;
    QTest::qFail(qPrintable("no country " + name), __FILE__, __LINE__);
    return none;
}

// Turns plain NET.CFG text into the bytes the tests put on disk or expect to read back from it.
QByteArray stored(const QByteArray &plain)
{
    return encodeBytes(plain);
}

// All that a read may change: every field's and box's text and list, and the mode's state.
QStringList stateOf(const QWidget *window)
{
    // Text1's visibility stands for the mode, since it is hidden in Auto mode and shown in Manual.
    // Then come every line edit's text and every combo box's items in findChildren order, which
    // stays the same for an unchanged window, so two snapshots can be compared element by element.
    QStringList state {QString::number(child(window, "Text1")->isVisible())};
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        state.append(edit->text());
    for (const QComboBox *combo : window->findChildren<QComboBox *>())
        state.append(items(combo));
    return state;
}

} // namespace

// Test fixture shared by every slot: QtTest creates one instance and calls init before and cleanup
// after each test function, and for a data-driven one around each of its rows.
class TestSetupWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test function; a slot ending in _data supplies the rows
    // for the slot of the same name without that suffix.
    void init();
    void cleanup();

    void shouldOpenInAutoModeWithDesignedContents_data();
    void shouldOpenInAutoModeWithDesignedContents();
    void shouldOfferOnlyPhoneOneInSmtpWindow();
    void shouldPlaceControlsAsDesigned_data();
    void shouldPlaceControlsAsDesigned();
    void shouldDrawEachPanelsFrameWhole_data();
    void shouldDrawEachPanelsFrameWhole();

    void shouldEmptyFieldsAndBoxesEachTimeManualIsPicked_data();
    void shouldEmptyFieldsAndBoxesEachTimeManualIsPicked();
    void shouldKeepTypedValuesHiddenWhenAutoIsPickedAgain_data();
    void shouldKeepTypedValuesHiddenWhenAutoIsPickedAgain();
    void shouldSwitchModeWhenMovingThroughListWithKeyboard_data();
    void shouldSwitchModeWhenMovingThroughListWithKeyboard();
    void shouldLeaveSmtpServerFieldsAloneInEitherMode();
    void shouldProposeTheSendersServerButKeepAnother_data();
    void shouldProposeTheSendersServerButKeepAnother();
    void shouldRunNothingWhenTextIsTyped_data();
    void shouldRunNothingWhenTextIsTyped();

    void shouldFillFieldsWhenCountryIsPicked_data();
    void shouldFillFieldsWhenCountryIsPicked();
    void shouldApplyOperatorOfThisWindowWhenOperatorIsPicked();

    void shouldWriteMmsFileWithManualValuesAfterBackToAuto();
    void shouldWriteSmtpFileWithManualValuesAfterBackToAuto();
    void shouldChooseTheFolderFirstWhenThePathIsEmpty_data();
    void shouldChooseTheFolderFirstWhenThePathIsEmpty();

    void shouldFillTheWindowAsPickedAndWriteTheFileAgain_data();
    void shouldFillTheWindowAsPickedAndWriteTheFileAgain();
    void shouldLeaveTheWindowAsItWasWhenNothingIsRead_data();
    void shouldLeaveTheWindowAsItWasWhenNothingIsRead();
    void shouldWriteTheSslValueAsReadUntilTheBoxIsChanged_data();
    void shouldWriteTheSslValueAsReadUntilTheBoxIsChanged();
    void shouldAskBeforeReadReplacesWhatTheUserEdited_data();
    void shouldAskBeforeReadReplacesWhatTheUserEdited();

    void shouldCloseAndGoAwayOnExit_data();
    void shouldCloseAndGoAwayOnExit();
    void shouldEndAtOnceWhenTheCardDoesNotAnswer_data();
    void shouldEndAtOnceWhenTheCardDoesNotAnswer();

private:
    std::unique_ptr<SetupWindow> open(Kind kind);
    void addWindowRows();

    // Records the titles, messages, questions and owners of the dialogs the windows raise, and
    // hands out queued answers; tests append to answers or folderAnswers before clicking the
    // button that will ask.
    FakeDialogs m_dialogs;
    // Settings objects handed to the windows' constructors; the SMTP Generate test expects
    // m_smtpKept to hold the written SSL choice afterwards, and the read test presets its SSL
    // before opening.
    MmsSettings m_mmsKept;
    SmtpSettings m_smtpKept;
    // Folder where the tests' NET.CFG lives; it lasts for the whole run, and cleanup removes the
    // file after each test so the next row starts without one.
    QTemporaryDir m_dir;
};

// Builds the window for the given kind over the fixture's kept settings and fake dialogs, then
// waits until it is exposed so geometry, visibility and grabs describe a shown window. If it never
// appears the failure is recorded with qFail, but the window is still returned so the caller's
// unique_ptr destroys it.
std::unique_ptr<SetupWindow> TestSetupWindows::open(Kind kind)
{
    std::unique_ptr<SetupWindow> window;
    if (kind == Kind::Mms)
        window = std::make_unique<MmsWindow>(m_mmsKept, m_dialogs);
    else
        window = std::make_unique<SmtpWindow>(m_smtpKept, m_dialogs);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        QTest::qFail("the setup window was not shown", __FILE__, __LINE__);
    return window;
}

// Rows for tests that vary only by window kind: one MMS row and one SMTP row.
void TestSetupWindows::addWindowRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("MMS") << Kind::Mms;
    QTest::newRow("SMTP") << Kind::Smtp;
}

void TestSetupWindows::init()
{
    // Qt warnings become failures for this test; the fakes and kept settings are then reset so
    // answers queued or values written by a previous test cannot leak into this one.
    failOnQtWarnings();
    m_dialogs = FakeDialogs();
    m_mmsKept = MmsSettings();
    m_smtpKept = SmtpSettings();
    // The folder is created once with the fixture; if that failed, every path built from it would
    // be meaningless.
    QVERIFY(m_dir.isValid());
}

void TestSetupWindows::cleanup()
{
    // Each test's window sits in a unique_ptr that is already gone by now, so any visible
    // top-level widget is a window or dialog that was left open.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + " was left open"));
    // Removing NET.CFG keeps the next test from reading a file left by this one; when there is no
    // file the call just returns false.
    QFile::remove(m_dir.filePath(QStringLiteral("NET.CFG")));
}

// --- state after opening --------------------------------------------------------------

void TestSetupWindows::shouldOpenInAutoModeWithDesignedContents_data()
{
    // Each row gives the window's object name and title, the disabled box that shows the window's
    // kind with its text, label pairs as object name then expected text, and the fields editable
    // in either mode.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("wirelessBox");
    QTest::addColumn<QString>("wirelessText");
    QTest::addColumn<QStringList>("modeFieldLabels");
    QTest::addColumn<QStringList>("editableFields");

    // clang-format off
    QTest::newRow("MMS") << Kind::Mms << "Form5" << "VX305 MMS SETTING" << "Combo1" << "MMS"
        << QStringList{"Label5", "APN", "Label7", "Account", "Label6", "Password",
                       "Label8", "URL", "Label9", "IP", "Label10", "Port"}
        << QStringList{"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                       "Text14", "Text15", "Text16", "Text17"};
    QTest::newRow("SMTP") << Kind::Smtp << "Form7" << "VX305" << "Combo2" << "SMTP"
        << QStringList{"Label5", "APN", "Label6", "Account", "Label7", "Password"}
        << QStringList{"Text4", "Text5", "Text6", "Text17", "Text7", "Text12", "Text13",
                       "Text14", "Text15", "Text16", "Text18"};
    // clang-format on
}

void TestSetupWindows::shouldOpenInAutoModeWithDesignedContents()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, wirelessBox);
    QFETCH(QString, wirelessText);
    QFETCH(QStringList, modeFieldLabels);
    QFETCH(QStringList, editableFields);

    const auto window = open(kind);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);

    // Both windows open in Auto mode with exactly two mode entries; the kind box only displays its
    // value and is disabled.
    QCOMPARE(textOf(window.get(), modeBoxOf(kind)), QStringLiteral("Auto"));
    QCOMPARE(items(box(window.get(), modeBoxOf(kind))), (QStringList {"Auto", "Manual"}));
    QCOMPARE(textOf(window.get(), wirelessBox), wirelessText);
    QVERIFY(!box(window.get(), wirelessBox)->isEnabled());

    QComboBox *country = box(window.get(), "Combo3");
    QComboBox *operators = box(window.get(), "Combo4");
    QVERIFY(country->isEnabled() && operators->isEnabled());
    QCOMPARE(country->currentText(), QString());
    // The country list holds 35 entries whose first and last are fixed here; no country is chosen,
    // yet the operator box already lists the two operators checked below.
    QCOMPARE(items(country).size(), 35);
    QCOMPARE(items(country).first(), QStringLiteral("Australia"));
    QCOMPARE(items(country).last(), QStringLiteral("United States"));
    QCOMPARE(operators->currentText(), QString());
    QCOMPARE(items(operators), (QStringList {"China Mobile", "China Unicom"}));

    // In Auto mode the mode fields are hidden, disabled and empty; isHidden reads the widget's own
    // flag, so it holds while the window is shown.
    for (const QString &name : modeFieldsOf(kind)) {
        QLineEdit *edit = field(window.get(), name);
        QVERIFY2(edit->isHidden() && !edit->isEnabled(), qPrintable(name));
        QCOMPARE(edit->text(), QString());
    }
    // modeFieldLabels alternates object name and expected text, so the loop steps by two and reads
    // the text at i + 1: six labels for MMS, three for SMTP.
    for (qsizetype i = 0; i < modeFieldLabels.size(); i += 2) {
        auto *label = child<QLabel>(window.get(), modeFieldLabels.at(i));
        QVERIFY2(label->isVisible(), qPrintable(modeFieldLabels.at(i)));
        QCOMPARE(label->text(), modeFieldLabels.at(i + 1));
    }
    // These fields are usable whatever the mode, and start empty.
    for (const QString &name : editableFields) {
        QLineEdit *edit = field(window.get(), name);
        QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(name));
        QCOMPARE(edit->text(), QString());
    }

    // All four command buttons show; only Command1, the button the read tests click, is checked
    // for being enabled.
    for (const char *button : {"Command1", "Command2", "Command3", "Command4"})
        QVERIFY(child<QAbstractButton>(window.get(), button)->isVisible());
    QVERIFY(child(window.get(), "Command1")->isEnabled());
}

void TestSetupWindows::shouldOfferOnlyPhoneOneInSmtpWindow()
{
    // The SMTP window keeps just the first phone entry: its label and field show, while the four
    // further labels and fields listed are hidden.
    const auto window = open(Kind::Smtp);
    QVERIFY(child<QLabel>(window.get(), "Label12")->isVisible());
    QVERIFY(field(window.get(), "Text7")->isVisible());
    for (const char *name :
         {"Label13", "Label14", "Label15", "Label16", "Text8", "Text9", "Text10", "Text11"})
        QVERIFY2(child(window.get(), name)->isHidden(), name);

    // The SSL box starts at YES with the two entries YES and NO, and is usable in Auto mode.
    QComboBox *ssl = box(window.get(), "Combo5");
    QCOMPARE(ssl->currentText(), QStringLiteral("YES"));
    QCOMPARE(items(ssl), (QStringList {"YES", "NO"}));
    QVERIFY(ssl->isVisible() && ssl->isEnabled());
}

void TestSetupWindows::shouldDrawEachPanelsFrameWhole_data()
{
    // Each row names a Qt style and a panel whose bottom edge lies where another panel starts one
    // pixel above it.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("panel");

    // The panels over another one, which starts a pixel above their bottom edge.
    QTest::newRow("Windows, GPRS over Phone") << "Windows"
                                              << "Frame8";
    QTest::newRow("Windows, Server over Email") << "Windows"
                                                << "Frame2";
    QTest::newRow("Fusion, GPRS over Phone") << "Fusion"
                                             << "Frame8";
}

void TestSetupWindows::shouldDrawEachPanelsFrameWhole()
{
    QFETCH(QString, style);
    QFETCH(QString, panel);
    // The style is changed only around building and grabbing the window and set back right after,
    // so a failed check later in the test cannot leave a different style for the tests that
    // follow.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    const auto window = open(Kind::Smtp);
    // grab renders the window into a pixmap, so the checks read pixels as painted, including where
    // sibling panels overlap.
    const QImage image = window->grab().toImage();
    QApplication::setStyle(before);

    // The frame's lines across the bottom edge, as many as across the left one (in the panel's
    // three outer rows or columns, where no control is).
    const QRect box = child(window.get(), qPrintable(panel))->geometry();
    // Background colour taken five pixels in from the left edge at mid-height, past the three
    // pixels counted as frame.
    const QRgb ground = image.pixel(box.left() + 5, box.center().y());
    // Counts how many of three consecutive pixels, starting at from and moving by step, differ
    // from the background; a frame drawn two pixels thick, for example, gives 2.
    const auto lines = [&](QPoint from, QPoint step) {
        int count = 0;
        for (int i = 0; i < 3; ++i)
            count += image.pixel(from + i * step) != ground;
        return count;
    };
    // The left edge is scanned inward from the panel's left column; a zero would mean no frame at
    // all and would let the comparison below pass with zero lines on both edges.
    const int left = lines(QPoint(box.left(), box.center().y()), QPoint(1, 0));
    QVERIFY(left > 0);
    // The bottom edge is scanned upward from the panel's bottom row at mid-width; a panel painted
    // over that line gives fewer lines there than on the left.
    QCOMPARE(lines(QPoint(box.center().x(), box.bottom()), QPoint(0, -1)), left);
}

void TestSetupWindows::shouldPlaceControlsAsDesigned_data()
{
    // Each row gives a control, its expected parent's object name, and its rectangle in pixels
    // relative to that parent; an empty parent marks the window's own row, where only the size is
    // compared.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("pixels");

    // Twips at 15 per pixel; the window's own row gives its client size.
    // clang-format off
    QTest::newRow("MMS window")   << Kind::Mms  << "Form5"    << ""        << QRect(0, 0, 774, 570);
    QTest::newRow("MMS Frame1")   << Kind::Mms  << "Frame1"   << "Form5"   << QRect(10, 16, 743, 92);
    QTest::newRow("MMS Combo3")   << Kind::Mms  << "Combo3"   << "Frame1"  << QRect(152, 56, 185, 30);
    QTest::newRow("MMS Text6")    << Kind::Mms  << "Text6"    << "Frame3"  << QRect(88, 88, 277, 31);
    QTest::newRow("MMS Text11")   << Kind::Mms  << "Text11"   << "Frame6"  << QRect(80, 160, 253, 31);
    QTest::newRow("MMS Text17")   << Kind::Mms  << "Text17"   << "Form5"   << QRect(96, 464, 545, 33);
    QTest::newRow("MMS Command3") << Kind::Mms  << "Command3" << "Form5"   << QRect(584, 512, 76, 39);
    QTest::newRow("SMTP window")  << Kind::Smtp << "Form7"    << ""        << QRect(0, 0, 774, 590);
    QTest::newRow("SMTP Combo1")  << Kind::Smtp << "Combo1"   << "Frame1"  << QRect(552, 24, 177, 30);
    QTest::newRow("SMTP Combo5")  << Kind::Smtp << "Combo5"   << "Frame2"  << QRect(96, 160, 241, 30);
    QTest::newRow("SMTP Text17")  << Kind::Smtp << "Text17"   << "Frame2"  << QRect(96, 120, 237, 31);
    QTest::newRow("SMTP Text16")  << Kind::Smtp << "Text16"   << "Frame20" << QRect(88, 160, 261, 31);
    QTest::newRow("SMTP Text18")  << Kind::Smtp << "Text18"   << "Form7"   << QRect(96, 504, 545, 33);
    // clang-format on
}

void TestSetupWindows::shouldPlaceControlsAsDesigned()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, pixels);

    const auto window = open(kind);
    // For the window only the client size is compared; where it lands on screen is up to the
    // window system.
    if (parent.isEmpty()) {
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->size(), pixels.size());
        return;
    }
    QWidget *control = child(window.get(), name);
    // The parent is checked first because the geometry is relative to it, so a control under the
    // wrong parent fails here rather than on coordinates in another widget's space.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), pixels);
}

// --- setting mode ---------------------------------------------------------------------

void TestSetupWindows::shouldEmptyFieldsAndBoxesEachTimeManualIsPicked_data()
{
    addWindowRows();
}

void TestSetupWindows::shouldEmptyFieldsAndBoxesEachTimeManualIsPicked()
{
    QFETCH(Kind, kind);
    const auto window = open(kind);
    QComboBox *country = box(window.get(), "Combo3");
    QComboBox *operators = box(window.get(), "Combo4");
    // A country pick first fills Text1 and the operator list, which gives the Manual pick
    // something to clear.
    pick(country, "Canada");
    QVERIFY(!textOf(window.get(), "Text1").isEmpty());
    const QStringList canadianOperators = items(operators);

    // Manual shows and enables the mode fields empty, and disables and blanks the country and
    // operator boxes while keeping their lists: all 35 countries and the operators of the country
    // picked before.
    pick(box(window.get(), modeBoxOf(kind)), "Manual");

    for (const QString &name : modeFieldsOf(kind)) {
        QLineEdit *edit = field(window.get(), name);
        QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(name));
        QCOMPARE(edit->text(), QString());
    }
    QVERIFY(!country->isEnabled() && !operators->isEnabled());
    QCOMPARE(country->currentText(), QString());
    QCOMPARE(operators->currentText(), QString());
    QCOMPARE(items(country).size(), 35);
    QCOMPARE(items(operators), canadianOperators);

    // Manual again, after typing: emptied again.
    for (const QString &name : modeFieldsOf(kind))
        typeInto(field(window.get(), name), "typed");
    typeInto(country, "Somewhere");
    // Manual is picked while already in Manual, and the mode fields and the country text are still
    // expected to be empty afterwards.
    pick(box(window.get(), modeBoxOf(kind)), "Manual");
    for (const QString &name : modeFieldsOf(kind))
        QCOMPARE(textOf(window.get(), name), QString());
    QCOMPARE(country->currentText(), QString());
}

void TestSetupWindows::shouldKeepTypedValuesHiddenWhenAutoIsPickedAgain_data()
{
    addWindowRows();
}

void TestSetupWindows::shouldKeepTypedValuesHiddenWhenAutoIsPickedAgain()
{
    QFETCH(Kind, kind);
    const auto window = open(kind);
    QComboBox *mode = box(window.get(), modeBoxOf(kind));
    pick(mode, "Manual");
    for (const QString &name : modeFieldsOf(kind))
        typeInto(field(window.get(), name), "typed " + name);

    // Back in Auto the mode fields are hidden and disabled but keep what was typed, and the
    // country and operator boxes are enabled again; the Generate tests rely on those kept values
    // being written.
    pick(mode, "Auto");
    for (const QString &name : modeFieldsOf(kind)) {
        QLineEdit *edit = field(window.get(), name);
        QVERIFY2(edit->isHidden() && !edit->isEnabled(), qPrintable(name));
        QCOMPARE(edit->text(), "typed " + name);
    }
    QVERIFY(box(window.get(), "Combo3")->isEnabled());
    QVERIFY(box(window.get(), "Combo4")->isEnabled());

    // Auto again changes nothing, not even a country's texts.
    pick(box(window.get(), "Combo3"), "China");
    const QString apn = textOf(window.get(), "Text1");
    // Auto is picked while already in Auto; the country, the operator and Text1 must stay as the
    // country pick left them.
    pick(mode, "Auto");
    QCOMPARE(textOf(window.get(), "Combo3"), QStringLiteral("China"));
    QCOMPARE(textOf(window.get(), "Combo4"), QStringLiteral("China Mobile"));
    QCOMPARE(textOf(window.get(), "Text1"), apn);
    QVERIFY(field(window.get(), "Text1")->isHidden());
}

void TestSetupWindows::shouldSwitchModeWhenMovingThroughListWithKeyboard_data()
{
    addWindowRows();
}

void TestSetupWindows::shouldSwitchModeWhenMovingThroughListWithKeyboard()
{
    QFETCH(Kind, kind);
    const auto window = open(kind);
    QComboBox *mode = box(window.get(), modeBoxOf(kind));
    const QString firstField = modeFieldsOf(kind).first();

    // On a closed combo box the arrow keys change the current entry without a popup; the window
    // must treat that as a mode change, Down going to Manual and Up back to Auto.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentText(), QStringLiteral("Manual"));
    QVERIFY(field(window.get(), firstField)->isVisible());
    QVERIFY(!box(window.get(), "Combo3")->isEnabled());

    QTest::keyClick(mode, Qt::Key_Up);
    QCOMPARE(mode->currentText(), QStringLiteral("Auto"));
    QVERIFY(field(window.get(), firstField)->isHidden());
    QVERIFY(box(window.get(), "Combo3")->isEnabled());
}

void TestSetupWindows::shouldLeaveSmtpServerFieldsAloneInEitherMode()
{
    const auto window = open(Kind::Smtp);
    // Server, port, sender and password fields of the SMTP window, which lie outside the
    // Auto/Manual switch.
    const QStringList serverFields {"Text4", "Text5", "Text6", "Text17"};
    for (const QString &name : serverFields)
        typeInto(field(window.get(), name), "kept " + name);
    pick(box(window.get(), "Combo5"), "NO");

    QComboBox *mode = box(window.get(), "Combo1");
    // Three picks in a row cover both directions and a repeated Manual that clears the mode
    // fields; none of them may touch these fields or the SSL choice.
    for (const char *choice : {"Manual", "Auto", "Manual"}) {
        pick(mode, choice);
        for (const QString &name : serverFields) {
            QLineEdit *edit = field(window.get(), name);
            QCOMPARE(edit->text(), "kept " + name);
            QVERIFY(edit->isVisible() && edit->isEnabled());
        }
        QCOMPARE(textOf(window.get(), "Combo5"), QStringLiteral("NO"));
    }
}

void TestSetupWindows::shouldProposeTheSendersServerButKeepAnother_data()
{
    QTest::addColumn<QString>(
        "before"); // what gave the Server first: "", "typed", "profile", "read"
    QTest::addColumn<QStringList>("senders"); // typed one after the other
    QTest::addColumn<QString>("shown"); // "Server Port SSL" at the end

    // clang-format off
    QTest::newRow("an empty Server filled")        << "" << QStringList{"me@gmail.com"} << "smtp.gmail.com 465 YES";
    // A second known sender replaces the first proposal, since that server came from a proposal
    // and not from the user.
    QTest::newRow("a proposal replaced")           << "" << QStringList{"me@gmail.com", "me@icloud.com"} << "smtp.mail.me.com 587 NO";
    // An unknown domain proposes nothing, so the previous proposal stays.
    QTest::newRow("an unknown domain: no change")  << "" << QStringList{"me@gmail.com", "me@example.org"} << "smtp.gmail.com 465 YES";
    // An empty Port shows as two spaces between server and SSL text, since the shown string joins
    // the three texts with single spaces.
    QTest::newRow("a typed server kept")           << "typed" << QStringList{"me@gmail.com"} << "mail.example.org  YES";
    QTest::newRow("a profile's server kept")       << "profile" << QStringList{"me@gmail.com"} << "smtp.t-com.sk 25 NO";
    // After a read the server, port and SSL are the card's even though the server equals an
    // earlier proposal, so a sender from another domain must not replace them.
    QTest::newRow("a read card's server kept")     << "read" << QStringList{"me@yahoo.com"} << "smtp.gmail.com 587 NO";
    // clang-format on
}

void TestSetupWindows::shouldProposeTheSendersServerButKeepAnother()
{
    QFETCH(QString, before);
    QFETCH(QStringList, senders);
    QFETCH(QString, shown);
    const auto window = open(Kind::Smtp);
    QWidget *w = window.get();
    // Sets up where the Server came from before any sender is typed; an empty before leaves the
    // window as opened.
    if (before == u"typed") {
        typeInto(field(w, "Text4"), "mail.example.org");
    } else if (before == u"profile") {
        pick(box(w, "Combo3"), "Slovakia");
    } else if (before == u"read") {
        // A proposal first, then a card whose server is the same: the card's now.
        typeAddress(field(w, "Text6"), "me@gmail.com");
        const QString card = m_dir.filePath(QStringLiteral("NET.CFG"));
        put(card,
            stored("[SMTP]\r\nServer=smtp.gmail.com\r\nPort=587\r\nSender=me@gmail.com\r\n"
                   "SSL=0\r\n"));
        // The card's path is typed into the Path field, so Read takes it from there and opens no
        // folder browser.
        typeInto(field(w, "Text18"), card);
        m_dialogs.answers.append(true); // replace what was typed
        QTest::mouseClick(child<QAbstractButton>(w, "Command1"), Qt::LeftButton);
    }
    // Senders are confirmed one after the other, so with two of them the second one meets the
    // server proposed for the first.
    for (const QString &sender : std::as_const(senders))
        typeAddress(field(w, "Text6"), sender);

    // For the first row the joined texts are server, port and SSL text; the sender field must keep
    // the last address typed.
    QCOMPARE(textOf(w, "Text4") + u' ' + textOf(w, "Text5") + u' ' + textOf(w, "Combo5"), shown);
    QCOMPARE(textOf(w, "Text6"), senders.last());
}

void TestSetupWindows::shouldRunNothingWhenTextIsTyped_data()
{
    addWindowRows();
}

void TestSetupWindows::shouldRunNothingWhenTextIsTyped()
{
    QFETCH(Kind, kind);
    const auto window = open(kind);
    QComboBox *mode = box(window.get(), modeBoxOf(kind));
    const QString firstField = modeFieldsOf(kind).first();

    // A list entry typed and confirmed, then the box left: still no pick.
    typeInto(mode, "Manual");
    // editingFinished is emitted by hand to cover the box losing focus as well; neither that nor
    // the Enter may count as a pick, so the mode stays Auto while Manual is displayed.
    emit mode->lineEdit()->editingFinished();
    QCOMPARE(mode->currentText(), QStringLiteral("Manual"));
    QVERIFY(field(window.get(), firstField)->isHidden());
    QVERIFY(box(window.get(), "Combo3")->isEnabled());
    // Typing must not add an entry to the list either; it keeps its two entries.
    QCOMPARE(items(mode), (QStringList {"Auto", "Manual"}));

    QComboBox *country = box(window.get(), "Combo3");
    QComboBox *operators = box(window.get(), "Combo4");
    typeInto(country, "Canada");
    emit country->lineEdit()->editingFinished();
    // The operator list keeps its opening entries and nothing is selected, so the typed country
    // filled nothing; the country list keeps its 35 entries.
    QCOMPARE(items(operators), (QStringList {"China Mobile", "China Unicom"}));
    QCOMPARE(operators->currentText(), QString());
    QCOMPARE(items(country).size(), 35);

    // And typed "Auto" in Manual mode leaves Manual mode as it is.
    pick(mode, "Manual");
    typeInto(field(window.get(), firstField), "mine");
    typeInto(mode, "Auto");
    QVERIFY(field(window.get(), firstField)->isVisible());
    QCOMPARE(textOf(window.get(), firstField), QStringLiteral("mine"));
}

// --- carrier picks --------------------------------------------------------------------

void TestSetupWindows::shouldFillFieldsWhenCountryIsPicked_data()
{
    // fields maps an object name to its expected text after the pick; an empty shownOperator means
    // the country has no default operator.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("shownOperator");
    QTest::addColumn<Texts>("fields");

    // clang-format off
    QTest::newRow("MMS Canada")    << Kind::Mms  << "Canada"   << "Roger"        << Texts{{"Text6", "80"}};
    QTest::newRow("MMS China")     << Kind::Mms  << "China"    << "China Mobile" << Texts{{"Text1", "cmwap"}, {"Text6", "80"}};
    QTest::newRow("MMS Slovakia")  << Kind::Mms  << "Slovakia" << "T-Mobile"     << Texts{{"Text6", "8080"}};
    QTest::newRow("MMS Germany")   << Kind::Mms  << "Germany"  << ""             << Texts{{"Text6", ""}}; // Optus's, emptied
    QTest::newRow("SMTP Canada")   << Kind::Smtp << "Canada"   << "Koodo"        << Texts{};
    // In the SMTP window a default operator's profile can also set the port and the SSL box, as
    // this row expects.
    QTest::newRow("SMTP Slovakia") << Kind::Smtp << "Slovakia" << "T-Mobile"     << Texts{{"Text1", "internet"}, {"Text5", "25"}, {"Combo5", "NO"}};
    QTest::newRow("SMTP Germany")  << Kind::Smtp << "Germany"  << "T-Mobile"     << Texts{};
    // clang-format on
}

void TestSetupWindows::shouldFillFieldsWhenCountryIsPicked()
{
    QFETCH(Kind, kind);
    QFETCH(QString, country);
    QFETCH(QString, shownOperator);
    QFETCH(Texts, fields);

    const auto window = open(kind);
    // Another country first: the pick must replace its operators, not add to them.
    pick(box(window.get(), "Combo3"), "Australia");
    pick(box(window.get(), "Combo3"), country);

    QComboBox *operators = box(window.get(), "Combo4");
    // Expected operators come from the country table of this window's kind, so MMS and SMTP may
    // list different operators for one country.
    QCOMPARE(items(operators), countryOf(kind, country).operators);
    QCOMPARE(operators->currentText(), shownOperator);
    // Text1 must be filled only when a default operator is shown; for a country without one the
    // row's listed fields are all that is checked.
    if (!shownOperator.isEmpty())
        QVERIFY(!textOf(window.get(), "Text1").isEmpty());
    // QHash iteration order is arbitrary, but each comparison stands alone, so order does not
    // matter.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(textOf(window.get(), it.key()), it.value());
}

void TestSetupWindows::shouldApplyOperatorOfThisWindowWhenOperatorIsPicked()
{
    // Russia has no default operator; its operators' credentials differ by window.
    const auto mmsWindow = open(Kind::Mms);
    pick(box(mmsWindow.get(), "Combo3"), "Russia");
    // Before any operator is picked the port field stays empty.
    QCOMPARE(textOf(mmsWindow.get(), "Text6"), QString());
    pick(box(mmsWindow.get(), "Combo4"), "Beeline");
    QCOMPARE(textOf(mmsWindow.get(), "Text6"), QStringLiteral("8080"));
    QVERIFY(!textOf(mmsWindow.get(), "Text3").isEmpty());
    // A second operator's pick replaces the first one's credentials; this operator's MMS profile
    // has none, so password and account end empty.
    pick(box(mmsWindow.get(), "Combo4"), "Megafon");
    QCOMPARE(textOf(mmsWindow.get(), "Text2"), QString());
    QCOMPARE(textOf(mmsWindow.get(), "Text3"), QString());
    // Closed so the first window is hidden before the second opens over the same fixture, and
    // cleanup finds nothing visible.
    mmsWindow->close();

    const auto smtpWindow = open(Kind::Smtp);
    pick(box(smtpWindow.get(), "Combo3"), "Russia");
    QCOMPARE(textOf(smtpWindow.get(), "Text1"), QString());
    pick(box(smtpWindow.get(), "Combo4"), "Beeline");
    QVERIFY(!textOf(smtpWindow.get(), "Text2").isEmpty());
    // This operator's SMTP profile gives an APN but no credentials, so account and password are
    // emptied while Text1 is filled.
    pick(box(smtpWindow.get(), "Combo4"), "TELE2");
    QCOMPARE(textOf(smtpWindow.get(), "Text2"), QString());
    QCOMPARE(textOf(smtpWindow.get(), "Text3"), QString());
    QVERIFY(!textOf(smtpWindow.get(), "Text1").isEmpty());
    smtpWindow->close();
}

// --- folder button and Generate -------------------------------------------------------

void TestSetupWindows::shouldWriteMmsFileWithManualValuesAfterBackToAuto()
{
    const auto window = open(Kind::Mms);
    QWidget *w = window.get();
    pick(box(w, "Combo2"), "Manual");
    // Values typed in Manual mode, including a leading zero in the IP, which must reach the file
    // unchanged.
    const Texts manual {{"Text1", "my.apn"},      {"Text2", "secret"},
                        {"Text3", "user"},        {"Text4", "http://mmsc.example:8002/mms"},
                        {"Text5", "010.0.0.172"}, {"Text6", "9201"}};
    for (auto it = manual.cbegin(); it != manual.cend(); ++it)
        typeInto(field(w, it.key()), it.value());
    // Back to Auto before writing: the hidden manual values are still what Generate writes, as the
    // expected settings below show.
    pick(box(w, "Combo2"), "Auto");
    typeInto(field(w, "Text7"), "+420 123");
    typeInto(field(w, "Text11"), "555");
    typeInto(field(w, "Text12"), "me@example.org");
    // The spaces around this address appear in the expected Email5, so Generate must write the
    // text without trimming it.
    typeInto(field(w, "Text16"), " last@example.org ");

    // The folder answer is queued before Command4 opens the browser; the chosen folder becomes the
    // NET.CFG path in Text17, with native separators.
    m_dialogs.folderAnswers.append(m_dir.path());
    QTest::mouseClick(child<QAbstractButton>(w, "Command4"), Qt::LeftButton);
    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    QCOMPARE(textOf(w, "Text17"), QDir::toNativeSeparators(destination));
    QCOMPARE(m_dialogs.folderTitles, QStringList {kFolderTitle});

    // Generate writes to the path now shown in Text17.
    QTest::mouseClick(child<QAbstractButton>(w, "Command2"), Qt::LeftButton);

    MmsSettings expected;
    expected.APN = "my.apn";
    expected.APNPassword = "secret";
    expected.APNAccount = "user";
    expected.URL = "http://mmsc.example:8002/mms";
    expected.IP = "010.0.0.172";
    expected.Port = "9201";
    expected.Phone1 = "+420 123";
    expected.Phone5 = "555";
    expected.Email1 = "me@example.org";
    expected.Email5 = " last@example.org ";
    // The file must equal exactly what ComposeNetCfg makes of the expected settings, in stored
    // form, so key order and empty entries follow that function.
    QCOMPARE(readFile(destination), stored(ComposeNetCfg(expected)));
    QCOMPARE(m_dialogs.messages, (QList<FakeDialogs::Message> {{kApplicationTitle, kSuccess}}));
    // Every dialog raised during the test must be owned by this window.
    for (const QPointer<QWidget> &owner : std::as_const(m_dialogs.owners))
        QCOMPARE(owner.data(), w);
}

void TestSetupWindows::shouldWriteSmtpFileWithManualValuesAfterBackToAuto()
{
    const auto window = open(Kind::Smtp);
    QWidget *w = window.get();
    pick(box(w, "Combo1"), "Manual");
    typeInto(field(w, "Text1"), "data.apn");
    typeInto(field(w, "Text2"), "user");
    typeInto(field(w, "Text3"), "secret");
    pick(box(w, "Combo1"), "Auto");
    typeInto(field(w, "Text4"), "smtp.example.org");
    typeInto(field(w, "Text5"), "465");
    typeInto(field(w, "Text6"), "camera@example.org");
    // A password containing '=' checks that the value is written whole, since the file is made of
    // key=value lines.
    typeInto(field(w, "Text17"), "pa=ss");
    pick(box(w, "Combo5"), "NO");
    typeInto(field(w, "Text7"), "12345");
    typeInto(field(w, "Text12"), "me@example.org");
    typeInto(field(w, "Text14"), "third@example.org");

    m_dialogs.folderAnswers.append(m_dir.path());
    QTest::mouseClick(child<QAbstractButton>(w, "Command4"), Qt::LeftButton);
    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    QCOMPARE(textOf(w, "Text18"), QDir::toNativeSeparators(destination));

    QTest::mouseClick(child<QAbstractButton>(w, "Command2"), Qt::LeftButton);

    SmtpSettings expected;
    expected.APN = "data.apn";
    expected.APNAccount = "user";
    expected.APNPassword = "secret";
    expected.Server = "smtp.example.org";
    expected.Port = "465";
    expected.Sender = "camera@example.org";
    expected.Password = "pa=ss";
    expected.SSL = Ssl::no();
    expected.Phone1 = "12345";
    expected.Email1 = "me@example.org";
    expected.Email3 = "third@example.org";
    QCOMPARE(readFile(destination), stored(ComposeNetCfg(expected)));
    // Generate also writes the SSL choice back into the kept settings the window was built with.
    QCOMPARE(m_smtpKept.SSL, Ssl::no());
    QCOMPARE(m_dialogs.messages, (QList<FakeDialogs::Message> {{kApplicationTitle, kSuccess}}));
}

void TestSetupWindows::shouldChooseTheFolderFirstWhenThePathIsEmpty_data()
{
    QTest::addColumn<bool>("chosen"); // else the folder browser is cancelled
    QTest::addColumn<bool>("writeAnyway"); // the answer to the empty connection values
    QTest::addColumn<bool>("written");

    QTest::newRow("browser cancelled") << false << true << false;
    QTest::newRow("folder chosen") << true << true << true;
    QTest::newRow("folder chosen, not written anyway") << true << false << false;
}

void TestSetupWindows::shouldChooseTheFolderFirstWhenThePathIsEmpty()
{
    QFETCH(bool, chosen);
    QFETCH(bool, writeAnyway);
    QFETCH(bool, written);
    // The working directory moves to an empty temporary folder so the test can prove nothing is
    // written relative to it while the path is empty.
    QTemporaryDir workingDirectory;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDirectory.path()));
    const auto window = open(Kind::Mms);
    if (chosen)
        m_dialogs.folderAnswers.append(m_dir.path());
    // This answer goes to the question about empty connection values, which is only asked once a
    // folder was chosen.
    m_dialogs.answers.append(writeAnyway);

    QTest::mouseClick(child<QAbstractButton>(window.get(), "Command2"), Qt::LeftButton);
    // Restored right after the click, before any check can return early, so the tests that follow
    // run in the original directory.
    QDir::setCurrent(before);

    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    // Generate with an empty path opens the folder browser exactly once, whether it is then
    // cancelled or not.
    QCOMPARE(m_dialogs.folderTitles, QStringList {kFolderTitle});
    QCOMPARE(textOf(window.get(), "Text17"),
             chosen ? QDir::toNativeSeparators(destination) : QString());
    // A cancelled browser ends Generate before the question; a chosen folder leads to one question
    // about the empty connection values.
    QCOMPARE(m_dialogs.questions.size(), chosen ? 1 : 0);
    QCOMPARE(QFile::exists(destination), written);
    // Under every answer the working directory must stay empty.
    QVERIFY(QDir(workingDirectory.path()).isEmpty());
}

// --- Read -----------------------------------------------------------------------------

void TestSetupWindows::shouldFillTheWindowAsPickedAndWriteTheFileAgain_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("plain"); // stored as NET.CFG
    QTest::addColumn<QString>("picked"); // "mode country/operator ssl box"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("rewritten"); // what Generate writes; empty: the file as read

    // Canada's Bell: not the country's default, and its profile carries no credentials.
    const QByteArray bell
        = "[SMTP]\r\nAPN=pda.bell.ca\r\nServer=smtp.example.org\r\nPort=465\r\n"
          "Sender=camera@example.org\r\nPassword=pa=ss\r\nEmail1=me@example.org\r\n"
          "Email2=\r\nEmail3=\r\nEmail4=\r\nEmail5=x@y\r\nSSL=%1\r\nPhone1=12345\r\n"
          "APNAccount=\r\nAPNPassword=\r\n";
    // clang-format off
    QTest::newRow("MMS, no known operator's values") << Kind::Mms
        << QByteArray("[MMS]\r\nURL=http://mmsc.example/mms\r\nAPN=my.apn\r\nIP=10.0.0.172\r\nPort=9201\r\n"
                      "Phone1=+420 123\r\nPhone1=999\r\nColour=blue\r\nEmail1=me@example.org\r\nAPNPassword=pw\r\n")
        << "Manual /" << "This NET.CFG gives Phone1 more than once; the window shows its first value."
        << QByteArray("[MMS]\r\nURL=http://mmsc.example/mms\r\nAPN=my.apn\r\nIP=10.0.0.172\r\nPort=9201\r\n"
                      "Phone1=+420 123\r\nPhone2=\r\nPhone3=\r\nPhone4=\r\nPhone5=\r\nEmail1=me@example.org\r\n"
                      "Email2=\r\nEmail3=\r\nEmail4=\r\nEmail5=\r\nAPNAccount=\r\nAPNPassword=pw\r\n");
    // The SMTP rows differ only in SSL: 1 shows YES, 0 shows NO and another value such as 2 shows
    // as read. The read selects Auto with the matching country and operator although that operator
    // is not the country's default, and Generate must write the file back byte for byte.
    QTest::newRow("SMTP Bell, SSL 1") << Kind::Smtp << QByteArray(bell).replace("%1", "1") << "Auto Canada/Bell YES" << "" << QByteArray();
    QTest::newRow("SMTP Bell, SSL 0") << Kind::Smtp << QByteArray(bell).replace("%1", "0") << "Auto Canada/Bell NO" << "" << QByteArray();
    QTest::newRow("SMTP Bell, SSL 2") << Kind::Smtp << QByteArray(bell).replace("%1", "2") << "Auto Canada/Bell 2" << "" << QByteArray();
    // clang-format on
}

void TestSetupWindows::shouldFillTheWindowAsPickedAndWriteTheFileAgain()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, plain);
    QFETCH(QString, picked);
    QFETCH(QString, message);
    QFETCH(QByteArray, rewritten);
    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    put(destination, stored(plain));
    m_smtpKept.SSL = Ssl::yes(); // from an earlier Generate
    const auto window = open(kind);
    QWidget *w = window.get();
    // Starting in Manual with a typed Text2 checks that the read sets the mode itself and empties
    // a field the file leaves empty.
    pick(box(w, modeBoxOf(kind)), "Manual");
    typeInto(field(w, "Text2"), "typed credential"); // which the file leaves empty
    m_dialogs.folderAnswers.append(m_dir.path()); // the Path field is empty

    // Read with an empty Path uses the queued folder and then shows that folder's NET.CFG in the
    // Path field.
    QTest::mouseClick(child<QAbstractButton>(w, "Command1"), Qt::LeftButton);

    QCOMPARE(textOf(w, pathFieldOf(kind)), QDir::toNativeSeparators(destination));
    // Built as mode, space, country, slash, operator, and for SMTP a space and the SSL text;
    // Manual with no country or operator gives "Manual /".
    QString shown = textOf(w, modeBoxOf(kind)) + u' ' + textOf(w, "Combo3") + u'/'
        + textOf(w, "Combo4") + (kind == Kind::Smtp ? u' ' + textOf(w, "Combo5") : QString());
    QCOMPARE(shown, picked);
    // When a country was selected, the operator list must be that country's full list and not the
    // one shown at opening.
    if (!textOf(w, "Combo3").isEmpty())
        QCOMPARE(items(box(w, "Combo4")), countryOf(kind, textOf(w, "Combo3")).operators);
    QList<FakeDialogs::Message> messages;
    if (!message.isEmpty())
        messages.append({kApplicationTitle, message});
    QCOMPARE(m_dialogs.messages, messages);

    // Generate right after the read must write the row's rewritten bytes, or when there are none
    // the file exactly as read.
    QTest::mouseClick(child<QAbstractButton>(w, "Command2"), Qt::LeftButton);
    QCOMPARE(readFile(destination), stored(rewritten.isEmpty() ? plain : rewritten));
}

void TestSetupWindows::shouldLeaveTheWindowAsItWasWhenNothingIsRead_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("plain"); // stored as NET.CFG; empty: no file
    QTest::addColumn<bool>("pathGiven"); // else the Path field is empty and the browser cancelled
    QTest::addColumn<QString>("message"); // %1: the folder

    // clang-format off
    QTest::newRow("SMTP file, MMS window") << Kind::Mms << QByteArray("[SMTP]\r\nAPN=a\r\n") << true
        << "This NET.CFG holds SMTP settings; read it in the SMTP window.";
    QTest::newRow("MMS file, SMTP window") << Kind::Smtp << QByteArray("[MMS]\r\nAPN=a\r\n") << true
        << "This NET.CFG holds MMS settings; read it in the MMS window.";
    // The missing-file message names the folder, filled in below with native separators.
    QTest::newRow("no NET.CFG") << Kind::Mms << QByteArray() << true << "There is no NET.CFG in %1.";
    // A cancelled browser gives no message at all.
    QTest::newRow("folder browser cancelled") << Kind::Smtp << QByteArray("[SMTP]\r\n") << false << "";
    // clang-format on
}

void TestSetupWindows::shouldLeaveTheWindowAsItWasWhenNothingIsRead()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, plain);
    QFETCH(bool, pathGiven);
    QFETCH(QString, message);
    if (!plain.isEmpty())
        put(m_dir.filePath(QStringLiteral("NET.CFG")), stored(plain));
    const auto window = open(kind);
    // A country and a typed phone give the window state that a read would change.
    pick(box(window.get(), "Combo3"), "Canada");
    typeInto(field(window.get(), "Text7"), "555");
    if (pathGiven)
        typeInto(field(window.get(), pathFieldOf(kind)), m_dir.filePath(QStringLiteral("NET.CFG")));
    // Snapshot taken before Read; afterwards every field, every list and the mode must be
    // unchanged.
    const QStringList before = stateOf(window.get());

    QTest::mouseClick(child<QAbstractButton>(window.get(), "Command1"), Qt::LeftButton);

    QCOMPARE(stateOf(window.get()), before);
    QList<FakeDialogs::Message> messages;
    if (!message.isEmpty())
        messages.append({kApplicationTitle,
                         message.contains(u"%1")
                             ? message.arg(QDir::toNativeSeparators(m_dir.path()))
                             : message});
    QCOMPARE(m_dialogs.messages, messages);
    // The browser opens only when the Path field is empty.
    QCOMPARE(m_dialogs.folderTitles.size(), pathGiven ? 0 : 1);
}

void TestSetupWindows::shouldWriteTheSslValueAsReadUntilTheBoxIsChanged_data()
{
    QTest::addColumn<QByteArray>("read"); // the file's SSL value
    QTest::addColumn<QString>("picked"); // in the SSL box after the read; empty: none
    QTest::addColumn<QString>("written");

    // clang-format off
    QTest::newRow("YES")                 << QByteArray("YES") << ""   << "SSL=YES";
    QTest::newRow("NO")                  << QByteArray("NO")  << ""   << "SSL=NO";
    QTest::newRow("0")                   << QByteArray("0")   << ""   << "SSL=0";
    QTest::newRow("2")                   << QByteArray("2")   << ""   << "SSL=2";
    QTest::newRow("empty")               << QByteArray()      << ""   << "SSL=";
    // Once the box is changed the choice is written as a number, 0 for NO, while an untouched
    // value is written as read, YES included.
    QTest::newRow("YES, then NO picked") << QByteArray("YES") << "NO" << "SSL=0";
    // clang-format on
}

void TestSetupWindows::shouldWriteTheSslValueAsReadUntilTheBoxIsChanged()
{
    QFETCH(QByteArray, read);
    QFETCH(QString, picked);
    QFETCH(QString, written);
    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    put(destination,
        stored("[SMTP]\r\nAPN=a\r\nServer=s\r\nPort=25\r\nSender=c@d\r\nSSL=" + read
               + "\r\nPhone1=1\r\nEmail1=e@f\r\n"));
    const auto window = open(Kind::Smtp);
    // Read takes the path typed into the SMTP Path field, so no browser opens.
    typeInto(field(window.get(), "Text18"), destination);
    QTest::mouseClick(child<QAbstractButton>(window.get(), "Command1"), Qt::LeftButton);
    if (!picked.isEmpty())
        pick(box(window.get(), "Combo5"), picked);

    QTest::mouseClick(child<QAbstractButton>(window.get(), "Command2"), Qt::LeftButton);
    // Only the SSL line of the written file is checked, among its plain lines.
    QVERIFY(plainLines(readFile(destination)).contains(written));
    QVERIFY(m_dialogs.questions.isEmpty()); // typing the Path is no edit to ask about
}

void TestSetupWindows::shouldAskBeforeReadReplacesWhatTheUserEdited_data()
{
    QTest::addColumn<bool>("written"); // Generate since the edit
    QTest::newRow("typed into Email 2, No") << false;
    QTest::newRow("written since: no question") << true;
}

void TestSetupWindows::shouldAskBeforeReadReplacesWhatTheUserEdited()
{
    QFETCH(bool, written);
    const QString destination = m_dir.filePath(QStringLiteral("NET.CFG"));
    const auto window = open(Kind::Mms);
    QWidget *w = window.get();
    // Text13 is the MMS field written as Email2, the key the file below gives; typing into it
    // counts as an edit.
    typeInto(field(w, "Text13"), "two@example.org");
    typeInto(field(w, "Text17"), destination);
    // A Generate after the edit makes the window's contents count as written, so the read no
    // longer asks.
    if (written)
        QTest::mouseClick(child<QAbstractButton>(w, "Command2"), Qt::LeftButton);
    // The file is put after any Generate, so the read finds these values in either row.
    put(destination, stored("[MMS]\r\nAPN=a\r\nEmail2=b\r\n"));
    // Questions raised by the Generate above are dropped so the count below sees only the read's,
    // and the single queued false answers that question with No.
    m_dialogs.questions.clear();
    m_dialogs.answers = {false};

    QTest::mouseClick(child<QAbstractButton>(w, "Command1"), Qt::LeftButton);
    QCOMPARE(m_dialogs.questions.size(), written ? 0 : 1);
    // With No the typed address stays; with no question the read replaces it with the file's
    // value.
    QCOMPARE(textOf(w, "Text13"), written ? "b" : "two@example.org");
}

// --- Exit -----------------------------------------------------------------------------

void TestSetupWindows::shouldCloseAndGoAwayOnExit_data()
{
    addWindowRows();
}

void TestSetupWindows::shouldCloseAndGoAwayOnExit()
{
    QFETCH(Kind, kind);
    std::unique_ptr<SetupWindow> owned = open(kind);
    QPointer<SetupWindow> window = owned.release(); // from here the window deletes itself
    // WA_DeleteOnClose makes closing delete the window later through deleteLater, and the QPointer
    // becomes null when that happens.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The spy connects to FramelessWindow's closed signal on this window, so SetupWindow converts
    // to FramelessWindow here.
    QSignalSpy closed(window.data(), &FramelessWindow::closed);

    QTest::mouseClick(child<QAbstractButton>(window, "Command3"), Qt::LeftButton);

    QCOMPARE(closed.count(), 1);
    // QTRY_VERIFY keeps the event loop running, which the deferred deletion needs, until the
    // pointer is null or its timeout passes.
    QTRY_VERIFY(window.isNull());
}

void TestSetupWindows::shouldEndAtOnceWhenTheCardDoesNotAnswer_data()
{
    QTest::addColumn<QString>("steps"); // the child's
    QTest::addColumn<bool>("answersAgain"); // the card's daemon goes on after the last step
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("within"); // ms after the last step

    // Message the child prints on standard error when it gives up on the card; rows expecting it
    // also expect exit code 1.
    const QString noAnswer = "The card does not answer; a temporary file may remain on it and "
                             "is removed by the next write.\n";
    // clang-format off
    QTest::newRow("Esc") << "esc" << false << noAnswer << 3000;
    QTest::newRow("closed") << "close" << false << noAnswer << 3000;
    // Esc twice must end sooner: within 1000 ms of the second key instead of 3000.
    QTest::newRow("Esc twice") << "esc esc" << false << noAnswer << 1000;
    // When the card answers again the child must end silently with exit code 0, and the file must
    // still hold its old contents, as in every row.
    QTest::newRow("Esc, then the card answers") << "esc" << true << "" << 3000;
    // clang-format on
}

// The child's Generate waits for a FAT card whose FUSE daemon is stopped.
void TestSetupWindows::shouldEndAtOnceWhenTheCardDoesNotAnswer()
{
#ifdef Q_OS_WIN
    QSKIP("The card that does not answer is a FUSE filesystem.");
#else
    QFETCH(QString, steps);
    QFETCH(bool, answersAgain);
    QFETCH(QString, said);
    QFETCH(int, within);
    QTemporaryDir dir;
    const QString folder = dir.filePath("card");
    QVERIFY(QDir(dir.path()).mkdir("card"));
    // When Card sets skip the test is skipped with its failure text; otherwise failure must be
    // empty for the card to be usable.
    Card card("FAT32", folder);
    if (card.skip)
        QSKIP(card.failure);
    QVERIFY2(card.failure.isEmpty(), card.failure);
    // The old content is written while the daemon still runs, and is what the file must hold at
    // the end.
    put(folder + "/NET.CFG", "old");
    // With the daemon stopped, calls on the card's files wait, which is the card that does not
    // answer.
    QVERIFY2(card.stopDaemon(), "The card's FUSE daemon cannot be stopped.");
    QProcess window;
    // The guard runs however the test ends, failed checks included; resuming the daemon first lets
    // the child's waiting calls return so kill and waitForFinished can complete.
    const auto end = qScopeGuard([&] {
        card.resumeDaemon(); // a stopped card would keep the child from ending
        window.kill();
        window.waitForFinished(5000);
    });
    // SETUPWINDOW_CHILD names the child program, which gets the NET.CFG path and the steps
    // separated by spaces.
    window.start(SETUPWINDOW_CHILD, {folder + "/NET.CFG", steps});
    QVERIFY(window.waitForStarted(5000));
    const pid_t pid = pid_t(window.processId());
    QByteArray done;
    // The child writes each step on its own line on standard output; reading stops once there are
    // as many lines as steps, "esc esc" having one space and so needing two, or when 5 s pass with
    // no output.
    while (done.count('\n') < steps.count(u' ') + 1 && window.waitForReadyRead(5000))
        done += window.readAllStandardOutput();
    // The echo must be each step followed by a newline, so "esc esc" expects "esc\nesc\n".
    QCOMPARE(QString::fromUtf8(done), QString(steps).replace(u' ', u'\n') + u'\n');

    // The time allowed by within is counted from here, right after the last step was echoed.
    QElapsedTimer since;
    since.start();
    if (answersAgain)
        card.resumeDaemon();
    // From here only standard error is read, where the child's message goes.
    window.setReadChannel(QProcess::StandardError);
    QByteArray output;
    // exiting(pid) counts a child still shutting down as ending, so a slow teardown is not taken
    // for a hang.
    const auto ending = [&] { return window.state() == QProcess::NotRunning || exiting(pid); };
    // Polls in 20 ms steps until the whole expected message has arrived and the child is ending,
    // or the time allowed runs out; a partial message keeps the loop going.
    while (since.elapsed() < within && !(output == said.toUtf8() && ending())) {
        window.waitForReadyRead(20);
        output += window.readAllStandardError();
    }
    QCOMPARE(QString::fromUtf8(output), said);
    QVERIFY2(ending(),
             qPrintable(QStringLiteral("Not ending %1 ms after the last step.").arg(within)));
    // Resumed before waiting for the exit, so the child's last calls on the card can return.
    card.resumeDaemon();
    QVERIFY(window.state() == QProcess::NotRunning || window.waitForFinished(5000));
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    // Exit code 1 when the child reported the card as not answering, 0 when it ended after the
    // card came back.
    QCOMPARE(window.exitCode(), said.isEmpty() ? 0 : 1);
    // After the daemon is back, the file must still hold the old bytes: the interrupted Generate
    // must not have replaced it.
    QCOMPARE(contents(folder + "/NET.CFG"), QByteArray("old"));
#endif
}

// QTEST_MAIN creates the application object, a QApplication when the widgets module is linked, and
// runs the fixture's private slots in declaration order.
QTEST_MAIN(TestSetupWindows)
#include "tst_setupwindows.moc"
