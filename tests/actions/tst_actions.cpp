// Generate and the folder choice with a stand-in for their window.
#include "actions/cardfolders.h"
#include "actions/cardsearch.h"
#include "actions/choosefolder.h"
#include "actions/fieldmap.h"
#include "actions/generate.h"
#include "carriers/carriers.h"
#include "common/cardsnapshot.h"
#include "common/fakecontrols.h"
#ifdef Q_OS_LINUX
#include "common/fusecard.h"
#endif
#include "netcfg/netcfg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A setup window stand-in: every message recorded, every question answered Yes, folder
// answers queued, a field named <key>.
class FakeHost : public ActionHost
{
public:
    // Each text passed to showMessage, in call order; the tests compare the whole list, so an
    // extra or missing message fails them.
    QStringList messages;
    // The detail of each message, at the same index as its text in messages.
    QStringList details;
    // Each question Generate asks, recorded before the Yes answer, so a test can check what was
    // asked even though the write goes ahead.
    QStringList questions;
    // Consumed from the front, one per chooseFolder call; once the queue is empty, further calls
    // return nullopt, as a cancelled browser would.
    QList<std::optional<QString>> folderAnswers;
    QStringList starts; // where the browser opened

    // The message kind is dropped, so the tests tell messages apart by their text alone.
    void showMessage(MessageKind, const QString &text, const QString &detail) override
    {
        messages << text;
        details << detail;
    }
    bool confirm(const QString &question) override
    {
        questions << question;
        return true;
    }
    // The CardSearch is ignored; only the folder the browser would open at is kept.
    std::optional<QString> chooseFolder(const QString &start, const CardSearch &) override
    {
        starts << start;
        return folderAnswers.isEmpty() ? std::nullopt : folderAnswers.takeFirst();
    }
    // For key "URL" this gives "<URL>", which is how the expected questions and refusals below
    // spell field names.
    QString nameOf(QLatin1StringView key) const override { return u'<' + QString(key) + u'>'; }
};

// A card that gives back other bytes than it was given, or cannot be read at all.
class FaultyCard : public StoredFileWriter
{
public:
    // Non-empty: readBack fails with this text. Empty: readBack succeeds but returns bytes that
    // differ from those written.
    QString readError;

protected:
    // Overrides the writer's check of what the card holds after a write, so Generate sees a
    // mismatch or a failure.
    Result<QByteArray> readBack(const platform::CardWrite &card) override
    {
        if (!readError.isEmpty())
            return Failure {readError};
        const Result<QByteArray> onCard = StoredFileWriter::readBack(card);
        // A failed read passes through unchanged; a successful one gets an extra "x", so it can
        // never equal what was written.
        return onCard ? Result<QByteArray>(*onCard + "x") : onCard;
    }
};

// The message Generate shows after a successful write; expected message lists that end with it
// describe a write that happened.
const QString kSuccess = QStringLiteral("Create configure file success.");

// Settings as typed in Manual mode.
template<typename Settings> SetupModel<Settings> typed(const Settings &settings)
{
    // Manual mode with the given settings; the country and operator stay at SetupModel's defaults.
    SetupModel<Settings> setup;
    setup.mode = SettingMode::Manual;
    setup.settings = settings;
    return setup;
}

// Generate as a window's Generate runs it, with a card writer that may be faulty.
template<typename Settings>
QStringList generate(const Settings &settings, const QString &pathText,
                     StoredFileWriter &&writer = StoredFileWriter())
{
    // Every confirm answers Yes, so Generate is never stopped by a question and the returned
    // messages show how the write itself ended.
    FakeHost host;
    // writer is an rvalue reference, but as a named variable it is passed as an lvalue, so a
    // FaultyCard given with std::move keeps its readBack override.
    Generate(host, typed(settings), pathText, writer);
    return host.messages;
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds.
class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void shouldShowOnlyWhatAStepChanged();
    void shouldKeepTheSslValueWhileTheBoxSaysNeitherYesNorNo_data();
    void shouldKeepTheSslValueWhileTheBoxSaysNeitherYesNorNo();
    void shouldFillPathFieldFromChosenFolder_data();
    void shouldFillPathFieldFromChosenFolder();
    void shouldOfferTheCardsAndOpenAtTheLikeliestFolder_data();
    void shouldOfferTheCardsAndOpenAtTheLikeliestFolder();
    void shouldWarnAboutEmptyPhoneAndEmailAndStillWrite_data();
    void shouldWarnAboutEmptyPhoneAndEmailAndStillWrite();
    void shouldAskAboutWhatTheCameraNeedsToConnect_data();
    void shouldAskAboutWhatTheCameraNeedsToConnect();
    void shouldWriteIntoWorkingDirectoryWithoutSeparator();
    void shouldReportFailureAndLeaveTheCardAsItWas_data();
    void shouldReportFailureAndLeaveTheCardAsItWas();
    void shouldRefuseValuesTheCameraWouldMisread_data();
    void shouldRefuseValuesTheCameraWouldMisread();
};

// The MMS window's field map, read and written by a country's pick: the operator list before
// its text, then the fields in the map's order, and nothing that the pick left as it was.
void TestActions::shouldShowOnlyWhatAStepChanged()
{
    FakeControls controls;
    controls.setText("Combo3", "Canada");
    controls.setText("Text7", "555");
    controls.setText("Text6", "80");
    // Forgets the setText calls above, so writes() holds only what showSetup writes.
    controls.clearWrites();

    // Reads the controls as a window's fields in Auto mode; Text7 becomes Phone1, as the next line
    // checks.
    const SetupModel<MmsSettings> before = readSetup(controls, SettingMode::Auto, MmsSettings());
    QCOMPARE(before.settings.Phone1, "555");
    // before stays as read; only after gets the country's pick, and showSetup writes the
    // difference.
    SetupModel<MmsSettings> after = before;
    ChooseCountry(after);
    showSetup(controls, before, after);
    // Text6 and Text7 are absent: their values are the same before and after the pick, so
    // showSetup leaves them alone.
    QCOMPARE(controls.writes(),
             (QStringList {"Combo4=[Bell, Fido, Koodo, Roger, Telus]", "Combo4=Roger",
                           "Text1=rogers-core-appl1.apn", "Text4=http://mms.gprs.rogers.com",
                           "Text5=10.128.1.69"}));
}

// The SSL value that Generate writes after the box showed each text at a Generate of the run,
// from a value never set or read from a card, and with the window opened afresh between.
void TestActions::shouldKeepTheSslValueWhileTheBoxSaysNeitherYesNorNo_data()
{
    QTest::addColumn<QString>("read"); // the card's value; null: nothing read
    QTest::addColumn<bool>("reopened"); // after the read
    QTest::addColumn<QStringList>("boxTexts");
    QTest::addColumn<QString>("written"); // by the last

    // clang-format off
    QTest::newRow("YES")                    << QString() << false << QStringList {"YES"}        << "1";
    QTest::newRow("NO")                     << QString() << false << QStringList {"NO"}         << "0";
    // Lower case "yes" and " NO" with a leading space match neither answer, so the value stays
    // unset and is written as an empty string.
    QTest::newRow("never set")              << QString() << false << QStringList {"yes", " NO"} << "";
    // An empty box keeps the last answer: "YES" then "" still writes "1".
    QTest::newRow("YES then cleared")       << QString() << false << QStringList {"YES", ""}    << "1";
    QTest::newRow("NO then other")          << QString() << false << QStringList {"NO", "maybe"} << "0";
    QTest::newRow("YES then NO")            << QString() << false << QStringList {"YES", "NO"}  << "0";
    // A value read from a card and left as YES is written back as its own text, "YES".
    QTest::newRow("read YES, as read")      << "YES"     << false << QStringList {"YES"}        << "YES";
    // After reopen, the same read YES is written in the box's form, "1".
    QTest::newRow("read YES, reopened")     << "YES"     << true  << QStringList {"YES"}        << "1";
    // A read value the box cannot show, "2", survives both reopen and an emptied box.
    QTest::newRow("read 2, reopened, cleared") << "2"    << true  << QStringList {""}           << "2";
    // clang-format on
}

void TestActions::shouldKeepTheSslValueWhileTheBoxSaysNeitherYesNorNo()
{
    QFETCH(QString, read);
    QFETCH(bool, reopened);
    QFETCH(QStringList, boxTexts);
    QFETCH(QString, written);
    // One value carried across every step, as the run's settings outlive each window.
    SmtpSettings kept; // the run's, outliving each window
    if (!read.isNull())
        kept.SSL = Ssl::ofFile(read);
    if (reopened)
        reopen(kept);
    for (const QString &boxText : boxTexts)
        kept.SSL = sslOfBoxText(boxText, kept.SSL);
    QCOMPARE(kept.SSL.fileValue(), written);
}

void TestActions::shouldFillPathFieldFromChosenFolder_data()
{
    // nullopt stands for a cancelled browser; an empty string for a folder with no path.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("field");

    // clang-format off
#ifdef Q_OS_WIN
    QTest::newRow("drive root") << std::optional<QString>("E:/") << "E:\\NET.CFG";
    QTest::newRow("folder") << std::optional<QString>("D:/Card") << "D:\\Card\\NET.CFG";
#else
    QTest::newRow("root") << std::optional<QString>("/") << "/NET.CFG";
    QTest::newRow("folder") << std::optional<QString>("/media/card") << "/media/card/NET.CFG";
#endif
    // Cancelled or empty: the field gets nothing and no message is shown.
    QTest::newRow("cancelled") << std::optional<QString>() << "";
    QTest::newRow("no path") << std::optional<QString>("") << "";
    // clang-format on
}

void TestActions::shouldFillPathFieldFromChosenFolder()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, field);
    FakeHost host;
    // One answer is queued, so ChooseFolder must ask at most once to get it.
    host.folderAnswers << answer;
    // The field starts empty, so the browser's start comes only from the search.
    QCOMPARE(ChooseFolder(host, QString()), field);
    QVERIFY(host.messages.isEmpty());
}

void TestActions::shouldOfferTheCardsAndOpenAtTheLikeliestFolder_data()
{
    QTest::addColumn<QStringList>("volumes"); // "root file-system [removable]"
    QTest::addColumn<QString>("pathText");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("start"); // where the browser opens, or else goes when told
    QTest::addColumn<bool>("hung"); // {m}/HUNG is a card whose FUSE daemon is stopped

    // {m}: the user's removable media folder, where CARD holds DCIM and PHOTOS a NET.CFG.
    // clang-format off
    const QStringList mounted {"{m} vfat", "{m}/STICK vfat", "{m}/CARD exfat", "{m}/DISK ext4",
                               "{tmp}/mnt/OTHER vfat", "{m}/PHOTOS fuseblk"};
    // The expected order: the folder with camera files, then the one with NET.CFG, then the plain
    // FAT stick.
    const QStringList cards {"{m}/CARD", "{m}/PHOTOS", "{m}/STICK"};
    QTest::newRow("FAT under the media folder, camera files first") << mounted << "" << cards << "{m}/CARD" << false;
    // An existing folder from the Path field is where the browser opens, with a trailing slash;
    // the search's folder is not used.
    QTest::newRow("the Path field's folder") << mounted << "{m}/STICK/NET.CFG" << cards << "{m}/STICK/" << false;
    // A Path field whose folder is gone gives no folder, so the start falls back to the search's
    // first card.
    QTest::newRow("the Path field's folder is gone") << mounted << "{tmp}/gone/" << cards << "{m}/CARD" << false;
    // An NTFS volume outside the media folders is offered because it is marked removable.
    QTest::newRow("a removable drive") << QStringList{"{tmp}/E NTFS removable"} << "" << QStringList{"{tmp}/E"} << "{tmp}/E" << false;
    // With no card offered, the browser opens at the media folder itself.
    QTest::newRow("no card") << QStringList{"{m}/DISK ext4"} << "" << QStringList{} << "{m}" << false;
#ifdef Q_OS_LINUX
    // Skipped within the time limit, never waited for.
    QTest::newRow("a card that does not answer") << QStringList{"{m}/HUNG vfat", "{m}/CARD exfat"} << "" << QStringList{"{m}/CARD"} << "{m}/CARD" << true;
    // A Path field inside the hung card gets no answer in time, so the start is again the search's
    // first card.
    QTest::newRow("the Path field's folder does not answer") << mounted << "{m}/HUNG/DCIM/NET.CFG" << cards << "{m}/CARD" << true;
#endif
    // clang-format on
}

void TestActions::shouldOfferTheCardsAndOpenAtTheLikeliestFolder()
{
    QFETCH(QStringList, volumes);
    QFETCH(QString, pathText);
    QFETCH(QStringList, cards);
    QFETCH(QString, start);
    QFETCH(bool, hung);
    QTemporaryDir tmp;
    const QString media = tmp.filePath("media/me");
    // Takes the list by value, so the fetched row data keep their placeholders.
    const auto placed = [&](QStringList texts) {
        return texts.replaceInStrings("{m}", media).replaceInStrings("{tmp}", tmp.path());
    };
    // HUNG is made in every row; only rows with hung set mount a stopped FUSE card on it.
    for (const char *folder : {"STICK", "CARD/DCIM", "DISK", "PHOTOS", "HUNG"})
        QVERIFY(QDir(media).mkpath(folder));
    put(media + "/PHOTOS/NET.CFG", "x");
    QList<MountedVolume> fake;
    for (const QString &volume : placed(volumes)) {
        const QStringList fields = volume.split(u' ');
        // A third field of any text marks the volume removable; e.g. "{tmp}/E NTFS removable"
        // gives root {tmp}/E, type "NTFS", removable.
        fake.append({fields[0], fields[1].toLatin1(), fields.size() > 2});
    }
#ifdef Q_OS_LINUX
    // An empty type is passed unless the row has hung set; the folder HUNG then stays an ordinary
    // folder.
    Card card(hung ? "FAT32" : "", media + "/HUNG");
    if (card.skip)
        QSKIP(card.failure);
    QVERIFY2(card.failure.isEmpty(), card.failure);
    // With the daemon stopped, any access under HUNG blocks, so only a time limit lets the search
    // finish.
    QVERIFY(!hung || card.stopDaemon());
#endif

    // Times the search and the Path check together against the bound checked below.
    QElapsedTimer took;
    took.start();
    // The listed volumes as they are (each one's own root examined, as the system's would be).
    const CardSearch search(fake, {media, tmp.filePath("run/media/me")},
                            [](const MountedVolume &volume) { return volume; },
                            std::chrono::milliseconds(500));
    // Set up before the wait, so a finished signal emitted in the meantime is still counted.
    QSignalSpy finished(&search, &CardSearch::finished);
    // An empty result means the Path field's folder is missing or did not answer within 500 ms.
    const QString folder = answeringPathFolder(placed({pathText}).first(),
                                               std::chrono::milliseconds(500));
    // The search may already be done; otherwise its finished signal must arrive within 2 s.
    QVERIFY(search.isFinished() || finished.wait(2000));
    // Under 1.5 s in all: a hung card would block far longer if it were waited for.
    QVERIFY2(took.elapsed() < 1500, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(search.cards(), placed(cards));
    // The Path field's folder wins when it answers; otherwise the search's own choice is the
    // start.
    QCOMPARE(folder.isEmpty() ? search.folder() : folder, placed({start}).first());
}

void TestActions::shouldWarnAboutEmptyPhoneAndEmailAndStillWrite_data()
{
    QTest::addColumn<bool>("smtp");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("messages");

    // Each row is added twice, once for MMS and once for SMTP, named with its prefix.
    for (const bool smtp : {false, true}) {
        const char *name = smtp ? "smtp" : "mms";
        QTest::addRow("%s both empty", name)
            << smtp << ""
            << "" << QStringList {"Need Phone Number Input", "Need Email Input", kSuccess};
        // A single space counts as a value: no warning, only success.
        QTest::addRow("%s spaces count as filled", name) << smtp << " "
                                                         << " " << QStringList {kSuccess};
        // Warnings come phone first, then email, then the success message.
        QTest::addRow("%s phone empty", name)
            << smtp << ""
            << "a@b" << QStringList {"Need Phone Number Input", kSuccess};
        QTest::addRow("%s email empty", name) << smtp << "1"
                                              << "" << QStringList {"Need Email Input", kSuccess};
    }
}

void TestActions::shouldWarnAboutEmptyPhoneAndEmailAndStillWrite()
{
    QFETCH(bool, smtp);
    QFETCH(QString, phone);
    QFETCH(QString, email);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    // Generic lambda, so one body serves both settings types; settings is a copy the lambda may
    // change.
    const auto written = [&](auto settings) {
        settings.Phone1 = phone;
        settings.Email1 = email;
        // "x" does not exist in dir, yet the file checked below is dir/NET.CFG.
        return generate(settings, dir.filePath("x"));
    };
    QCOMPARE(smtp ? written(SmtpSettings()) : written(MmsSettings()), messages);
    const QByteArray stored = contents(dir.filePath("NET.CFG"));
    // The stored form is encoded, so the expected plain line is encoded too; each value is written
    // even when it was warned about, a single space included.
    QVERIFY(stored.contains(encodeBytes("\r\nPhone1=" + phone.toLatin1() + "\r\n")));
    QVERIFY(stored.contains(encodeBytes("\r\nEmail1=" + email.toLatin1() + "\r\n")));
}

void TestActions::shouldAskAboutWhatTheCameraNeedsToConnect_data()
{
    QTest::addColumn<bool>("smtp");
    QTest::addColumn<SettingMode>("mode");
    QTest::addColumn<QString>("country"); // picked, with its default operator
    QTest::addColumn<QStringList>("questions");

    // Shown when Auto mode has no operator picked, before any question about empty fields.
    const QString noPick = QStringLiteral(
        "No operator is picked, so the camera gets no connection values. Pick your operator, or "
        "choose Manual and type them.");
    // clang-format off
    QTest::newRow("MMS, Manual, nothing typed") << false << SettingMode::Manual << ""
        << QStringList {"The camera needs <URL>, <APN>, <IP> and <Port> to connect, and they are empty. Write NET.CFG anyway?"};
    // Germany has no default operator, so ChooseCountry picks none and only noPick is asked.
    QTest::newRow("MMS, Auto, a country without a default operator") << false << SettingMode::Auto << "Germany"
        << QStringList {noPick + " Write NET.CFG anyway?"};
    // With nothing picked in Auto mode, both sentences appear in one question; the fields are
    // named through FakeHost::nameOf.
    QTest::newRow("SMTP, Auto, nothing picked or typed") << true << SettingMode::Auto << ""
        << QStringList {noPick + " The camera needs <Server>, <Port> and <Sender> to connect, and they are empty. Write NET.CFG anyway?"};
    // Canada's default operator fills the values, so nothing is asked.
    QTest::newRow("MMS, Auto, an operator picked") << false << SettingMode::Auto << "Canada" << QStringList {};
    // clang-format on
}

void TestActions::shouldAskAboutWhatTheCameraNeedsToConnect()
{
    QFETCH(bool, smtp);
    QFETCH(SettingMode, mode);
    QFETCH(QString, country);
    QFETCH(QStringList, questions);
    QTemporaryDir dir;
    FakeHost host;
    // host is shared, so the returned list holds every question asked during this one Generate.
    const auto asked = [&](auto setup) {
        setup.mode = mode;
        setup.country = country;
        // Applies the country's default operator, as a window does, before Generate reads the
        // settings.
        ChooseCountry(setup);
        StoredFileWriter writer;
        // A path ending in a separator names the folder itself.
        Generate(host, setup, dir.path() + "/", writer);
        return host.questions;
    };
    QCOMPARE(smtp ? asked(SetupModel<SmtpSettings>()) : asked(SetupModel<MmsSettings>()),
             questions);
}

void TestActions::shouldWriteIntoWorkingDirectoryWithoutSeparator()
{
    QTemporaryDir dir;
    // Restored before the checks, so a failing QCOMPARE does not leave later tests in dir.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    MmsSettings settings;
    settings.Phone1 = "1";
    settings.Email1 = "a@b";
    FakeHost host;
    StoredFileWriter writer;
    // A bare file name with no separator, resolved against the working directory.
    Generate(host, typed(settings), "NET.CFG", writer);
    QDir::setCurrent(before);
    QCOMPARE(host.messages, QStringList {kSuccess});
    // The success names the file written, whole.
    QCOMPARE(host.details, QStringList {QDir::toNativeSeparators(dir.filePath("NET.CFG"))});
    QCOMPARE(contents(dir.filePath("NET.CFG")).size(), 148 + 4);
}

void TestActions::shouldReportFailureAndLeaveTheCardAsItWas_data()
{
    QTest::addColumn<QString>("pathField"); // relative to the card
    QTest::addColumn<QString>("readError"); // empty: the card gives back other bytes
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason"); // empty: any system text

    const QString huge(40000, 'u');
    // clang-format off
    QTest::newRow("missing folder") << "missing/NET.CFG" << "" << "" << "";
    // old.txt is a file, so nothing can be made under it.
    QTest::newRow("parent is a file") << "old.txt/NET.CFG" << "" << "" << "";
    // FaultyCard with no readError gives back bytes with an "x" added.
    QTest::newRow("card gives back other bytes") << "NET.CFG" << "" << "" << "";
    // sub/NET.CFG is a folder, so the target has no old file to keep.
    QTest::newRow("read back differs, no old file") << "sub/NET.CFG/NET.CFG" << "" << "" << "";
    // The read after the write fails with this text.
    QTest::newRow("card cannot be read back") << "NET.CFG" << "I/O error" << "" << "";
    // 40152 is 40000 above the 148 + 4 bytes that the same Phone1 and Email1 give with an empty
    // URL in shouldWriteIntoWorkingDirectoryWithoutSeparator.
    QTest::newRow("too long") << "NET.CFG" << "" << huge
        << "The settings are too long: 40152 bytes, at most 32767.";
    // clang-format on
}

void TestActions::shouldReportFailureAndLeaveTheCardAsItWas()
{
    QFETCH(QString, pathField);
    QFETCH(QString, readError);
    QFETCH(QString, url);
    QFETCH(QString, reason);
    QTemporaryDir card;
    // An old NET.CFG in stored form, which a failed write must not change.
    put(card.filePath("NET.CFG"), encodeBytes("[MMS]\r\nURL=old\r\n"));
    put(card.filePath("old.txt"), "old");
    QVERIFY(QDir(card.path()).mkpath("sub/NET.CFG"));
    // Every file's bytes under the card, compared below so that no file is created, changed or
    // removed.
    const QMap<QString, QByteArray> before = snapshot(card.path());

    MmsSettings settings;
    settings.Phone1 = "1";
    settings.Email1 = "a@b";
    settings.URL = url;
    FaultyCard writer;
    writer.readError = readError;
    // std::move binds the rvalue parameter to this FaultyCard, so its readBack is the one used.
    const QStringList messages = generate(settings, card.filePath(pathField), std::move(writer));

    // Exactly one message: the failure, with no success before or after it.
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().split('\n');
    QCOMPARE(lines.first(), "Create configure file failed.");
    // The second line holds the reason; rows with an empty reason accept any text there.
    QVERIFY2(lines.size() >= 2 && !lines[1].isEmpty(), qPrintable(messages.first()));
    if (!reason.isEmpty())
        QCOMPARE(lines[1], reason);
    QCOMPARE(snapshot(card.path()), before);
}

void TestActions::shouldRefuseValuesTheCameraWouldMisread_data()
{
    QTest::addColumn<QString>("password"); // MMS APNPassword
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("email4");
    QTest::addColumn<QStringList>("messages"); // the fake host names a field <key>
    // Empty means nothing may be written; otherwise this plain line, encoded, must be in the
    // stored file.
    QTest::addColumn<QByteArray>("line"); // written, when the values are read faithfully

    const QString failed = QStringLiteral("Create configure file failed.\n");
    // clang-format off
    QTest::newRow("ñ, a stored line break") << "contraseña" << "" << ""
        << QStringList{failed + "<APNPassword>: the camera would read \"ñ\" as a line break"} << QByteArray();
    // The password holds byte 0x10 from the C string, which the message names as U+0010.
    QTest::newRow("a control character, a stored digit") << "pw\x10" << "" << ""
        << QStringList{failed + "<APNPassword>: the camera would read U+0010 as \"1\""} << QByteArray();
    // Two refusals in one message, URL before Email4, each on its own line.
    QTest::newRow("two fields, in the section's order") << "" << "http://ý" << "中@x"
        << QStringList{failed + "<URL>: the camera would read \"ý\" as \"@\"\n"
                                "<Email4>: \"中\" cannot be written for the camera"}
        << QByteArray();
    // These characters and brackets are written, and the plain line holds the bytes as stored
    // before encodeBytes.
    QTest::newRow("faithful accents and brackets") << "ßé ø[ä]=ö" << "" << "" << QStringList{kSuccess}
        << QByteArray("\r\nAPNPassword=\xDF\xE9 \xF8[\xE4]=\xF6\r\n");
    // clang-format on
}

void TestActions::shouldRefuseValuesTheCameraWouldMisread()
{
    QFETCH(QString, password);
    QFETCH(QString, url);
    QFETCH(QString, email4);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, line);
    QTemporaryDir card;
    // The card's NET.CFG starts as "old"; a refused run must leave it so.
    put(card.filePath("NET.CFG"), "old");
    const QMap<QString, QByteArray> before = snapshot(card.path());
    MmsSettings settings;
    settings.Phone1 = "1";
    settings.Email1 = "a@b";
    settings.APNPassword = password;
    settings.URL = url;
    settings.Email4 = email4;

    // Path "x" in the card's folder; the file itself is card/NET.CFG.
    QCOMPARE(generate(settings, card.filePath("x")), messages);
    if (line.isEmpty())
        QCOMPARE(snapshot(card.path()), before);
    else
        QVERIFY(contents(card.filePath("NET.CFG")).contains(encodeBytes(line)));
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestActions)
#include "tst_actions.moc"
