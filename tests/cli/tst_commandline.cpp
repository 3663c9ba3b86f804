// The command line as a script runs it: the real executable, with no display at all. Every
// run has no DISPLAY or WAYLAND_DISPLAY and names a platform plugin that does not exist, so a
// command that loaded one would abort.
#include "common/cardsnapshot.h"
#include "common/recordedruns.h"
#include "mail/mailservers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What the program printed, or a row expects, as the test compares it: on Windows, where the
// C runtime ends a line with CR LF and paths have backslashes, with LF and slashes.
QString normalized(QString text)
{
#ifdef Q_OS_WIN
    // Applied to both the program's output and the expected text, so they compare on every
    // platform; elsewhere the text is returned unchanged.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\\', u'/');
#endif
    return text;
}

// Default-constructed when the program does not end in time: status -1 then fails every status
// comparison.
struct Finished
{
    bool crashed = false;
    int status = -1;
    QString out;
    QString err;
};

// How a row runs the program, beside its arguments.
struct How
{
    // Rows fill these by position, e.g. How{{}, true} sets fullOutput and How{{}, false, false,
    // false, "card\xff"} sets rawFolder.
    QByteArray input; // on standard input
    bool fullOutput = false; // standard output is /dev/full
    bool unprivileged = false; // root without its power over permissions
    bool noPlatform = false; // QT_QPA_PLATFORM unset as well
    QByteArray rawFolder = {}; // made in dir and given by its bytes after the arguments
    QByteArray shell = {}; // run in dir first (POSIX); with rawFolder, makes what it names
    QByteArray written = {}; // the folder in dir that must hold NET.CFG or not; rawFolder's
    QString program = {}; // a copy of the program to run instead
};

// Runs the program; "{dir}" in an argument stands for dir.
Finished runProgram(const QStringList &arguments, const QString &dir, const How &how = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With noPlatform the program gets no platform setting at all; otherwise "nonexistent", so
    // loading any plugin aborts.
    if (how.noPlatform)
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
    QStringList expanded;
    // Each argument is a copy, so replacing "{dir}" leaves the row's list untouched.
    for (QString argument : arguments)
        expanded.append(argument.replace(QStringLiteral("{dir}"), dir));
    QString program = how.program.isEmpty() ? QStringLiteral(PROGRAM) : how.program;
#ifdef Q_OS_LINUX
    if (!how.shell.isEmpty()) {
        QProcess shell;
        shell.setWorkingDirectory(dir);
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QString::fromUtf8(how.shell)});
        // Up to 10 s; a failed command records a test failure, and the run still goes ahead.
        if (!shell.waitForFinished(10000) || shell.exitCode() != 0)
            QTest::qFail("the row's shell command failed", __FILE__, __LINE__);
    }
    if (!how.rawFolder.isEmpty()) {
        // QProcess passes text: the shell makes the bytes of a name that is no valid text, and
        // gives them as the last argument.
        const QByteArray folder = QFile::encodeName(dir) + '/' + how.rawFolder;
        // When the row has a shell command, that command makes what rawFolder names, or nothing;
        // otherwise the folder is made here.
        if (how.shell.isEmpty())
            ::mkdir(folder.constData(), 0755);
        QString octal;
        for (const char byte : folder)
            octal += QStringLiteral("\\0%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        environment.insert(QStringLiteral("RAW"), octal);
        // The shell runs the program as $0 with the expanded arguments, then the whole raw folder
        // path, dir included, as one last argument.
        expanded = QStringList {QStringLiteral("-c"),
                                QStringLiteral("exec \"$0\" \"$@\" \"$(printf '%b' \"$RAW\")\""),
                                program}
            + expanded;
        program = QStringLiteral("/bin/sh");
    }
#endif
    QProcess process;
    process.setProcessEnvironment(environment);
    if (how.fullOutput)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
#ifdef Q_OS_LINUX
    if (how.unprivileged) {
        // Dropping these from the bounding set takes root's permission override away from the
        // program once it is executed, so the write-only "locked" folder cannot be searched even
        // as root.
        process.setChildProcessModifier([] {
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        });
    }
#endif
    process.start(program, expanded);
    // Written at once and then closed, so a read of standard input ends after the row's input.
    process.write(how.input);
    process.closeWriteChannel();
    // A run that takes over 30 s is killed and reported as a default Finished.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Both streams are decoded with the local 8-bit encoding, then normalized.
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            normalized(QString::fromLocal8Bit(process.readAllStandardOutput())),
            normalized(QString::fromLocal8Bit(process.readAllStandardError()))};
}

} // namespace

// Lets How be a QTest data column.
Q_DECLARE_METATYPE(How)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void shouldExitWithTheStatusAndMessagesOfEachOutcome_data();
    void shouldExitWithTheStatusAndMessagesOfEachOutcome();
    void shouldWriteTheSameFileAsTheWindowAndReadItBack_data();
    void shouldWriteTheSameFileAsTheWindowAndReadItBack();
    void shouldLeaveEverythingElseToTheWindows_data();
    void shouldLeaveEverythingElseToTheWindows();
    void shouldSayWhetherTheServerTookTheTestEmail_data();
    void shouldSayWhetherTheServerTookTheTestEmail();
    void shouldNameTheMailModuleItCannotFind();

private:
    // A folder for the mail servers, kept as long as the test object.
    QTemporaryDir m_mailDir;
    MailServers m_mailServers; // started by the first test that needs them
};

void TestCommandLine::shouldExitWithTheStatusAndMessagesOfEachOutcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<How>("how");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // "{dir}" stands for the card's folder; "..." for a start
    QTest::addColumn<QString>("err");
    QTest::addColumn<QByteArray>("written"); // a plain line of {dir}/NET.CFG; empty: no file

    // "{dir}" in it is replaced with the card's folder by the test function.
    const QString success = QStringLiteral("Create configure file success.\n{dir}/NET.CFG\n");
    // A null string, used for rows that expect nothing on standard output.
    const QString noFile;
    const QString seeHelp = QStringLiteral(" See: camera-setting-tool --help\n");
    // %1 is the --out argument as given, quoted in the message.
    const QString notThere = QStringLiteral(
        "camera-setting-tool mms: --out \"%1\" does not exist (is the card mounted?): name the "
        "card's folder, or the NET.CFG file in it.\n");
    const QString notFolder = QStringLiteral(
        "camera-setting-tool mms: --out \"%1\" is not a folder: name the card's folder, or the "
        "NET.CFG file in it.\n");
#ifdef Q_OS_WIN
    // cmd reads "E:\Card\" as E:\Card": the refusal says what was meant.
    const QString cutAtQuote
        = QStringLiteral(" cmd reads \\\" as a quote: leave out the %1, as in %2.\n");
#else
    // notThere is chopped of its newline and this restores it, so elsewhere the expected text is
    // the plain refusal.
    const QString cutAtQuote = QStringLiteral("\n"); // a name may hold a quote
#endif
    // A stored form whose values hold a NUL, an ESC sequence and a backslash.
    const char oddPlain[] = "[MMS]\r\nPhone1=12\0 34\r\nEmail1=\x1b[2J\\x\r\n";
    // sizeof - 1 drops only the array's final NUL; the embedded NUL after "12" stays, which a
    // QByteArray built from the pointer alone would stop at.
    const QByteArray odd = encodeBytes(QByteArray(oddPlain, sizeof oddPlain - 1));
    // clang-format off
    QTest::newRow("net.cfg in any case, with the window's warnings")
        << QStringList{"mms", "--apn", "a", "--out", "{dir}/net.cfg"} << How{} << 0 << success
        << "Need Phone Number Input\nNeed Email Input\nThe camera needs --url, --ip and --port to "
           "connect, and they are empty. Write NET.CFG anyway?\n" << QByteArray("APN=a");
    // Only the first line of standard input is the password, without its CR, so "next line" is
    // never written.
    QTest::newRow("a password from standard input")
        << QStringList{"smtp", "--country", "Slovakia", "--sender", "s", "--phone1", "1", "--email1", "e",
                       "--password-file", "-", "--out", "{dir}"}
        << How{"s3cret\r\nnext line\n"} << 0 << success << noFile << QByteArray("Password=s3cret");
    QTest::newRow("every key the camera needs empty, the access point's password from a file")
        << QStringList{"smtp", "--apn-password-file", "-", "--out", "{dir}"}
        << How{"pw\n"} << 0 << success
        << "Need Phone Number Input\nNeed Email Input\nThe camera needs --apn, --server, --port "
           "and --sender to connect, and they are empty. Write NET.CFG anyway?\n"
        << QByteArray("APNPassword=pw");
    // Exit status 2 for a refused command line, and no file.
    QTest::newRow("a password twice")
        << QStringList{"smtp", "--password", "a", "--password-file", "-", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool smtp: give --password or --password-file, not both.\n" << QByteArray();
    QTest::newRow("an option twice")
        << QStringList{"mms", "--phone1", "5", "--phone1", "6", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool mms: --phone1 is given more than once. See: camera-setting-tool mms --help\n"
        << QByteArray();
    // The ESC is named by its escape \x1b in the message, not printed raw.
    QTest::newRow("a control character")
        << QStringList{"mms", "--email2", "a\x1b[2Jb", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool mms: --email2 holds a control character (\\x1b), which the window's "
           "fields do not take either.\n" << QByteArray();
    // Exit status 1: the command line was taken, but the write was refused, after the warning
    // about passwords on the command line.
    QTest::newRow("a value the camera would misread, named by its option")
        << QStringList{"smtp", "--country", "Slovakia", "--sender", "s", "--phone1", "1", "--email1", "e",
                       "--apn-password", "pañ", "--out", "{dir}"}
        << How{} << 1 << noFile
        << "Other users of this computer can read the command line, and with it --apn-password, "
           "while the program runs: give it with --apn-password-file.\n"
           "Create configure file failed.\n--apn-password: the camera would read \"ñ\" as a line break\n"
        << QByteArray();
    QTest::newRow("--out: a folder that is not there")
        << QStringList{"mms", "--out", "{dir}/missing/"} << How{} << 2 << noFile
        << notThere.arg("{dir}/missing/") << QByteArray();
    QTest::newRow("--out: a file") << QStringList{"mms", "--out", "{dir}/card.txt"} << How{} << 2
        << noFile << notThere.arg("{dir}/card.txt") << QByteArray();
#ifndef Q_OS_WIN // a device, names as bytes, a display, permissions, /dev/full: POSIX
    // /dev/full exists but is a device, so the refusal is that it is not a folder.
    QTest::newRow("--out: a device") << QStringList{"mms", "--out", "/dev/full"} << How{} << 2
        << noFile << notFolder.arg("/dev/full") << QByteArray();
#endif
    // The name ends in a quote; the expected text is notThere without its newline followed by
    // cutAtQuote.
    QTest::newRow("--out: cut at a quote, with a space")
        << QStringList{"mms", "--out", "{dir}/Meine Karte\""} << How{} << 2 << noFile
        << notThere.arg("{dir}/Meine Karte\"").chopped(1)
               + cutAtQuote.arg("last backslash", "--out \"{dir}/Meine Karte\"") << QByteArray();
    QTest::newRow("--out: cut at a quote, without a space")
        << QStringList{"mms", "--out", "{dir}\""} << How{} << 2 << noFile
        << notThere.arg("{dir}\"").chopped(1) + cutAtQuote.arg("quotes", "--out {dir}\\") << QByteArray();
    // "-" is taken as a name for --out, not as standard output.
    QTest::newRow("--out: -") << QStringList{"mms", "--out", "-"} << How{} << 2 << noFile
        << notThere.arg("-") << QByteArray();
#ifndef Q_OS_WIN // a device, names as bytes, a display, permissions, /dev/full: POSIX
    // The printed path shows U+FFFD for the byte, while the file is written in the folder named by
    // the raw bytes.
    QTest::newRow("--out: a folder named by bytes that are no text")
        << QStringList{"mms", "--out"} << How{{}, false, false, false, "card\xff"} << 0
        << "Create configure file success.\n{dir}/card\uFFFD/NET.CFG\n"
        << "Need Phone Number Input\nNeed Email Input\nThe camera needs --url, --apn, --ip and "
           "--port to connect, and they are empty. Write NET.CFG anyway?\n" << QByteArray("card\xff");
#endif
#ifndef Q_OS_WIN // links, names as bytes, modes, /dev/full: POSIX
    // A run that names NET.CFG, a folder by bytes or a password file by any path writes there
    // or nowhere: never into what a link, a look-alike name or a cut line would make of it.
    const QString filled = QStringLiteral("mms --phone1 1 --email1 e --url u --apn a --ip i --port p");
    // %1 names what is found at NET.CFG instead of a regular file.
    const QString notRegular = QStringLiteral(
        "Create configure file failed.\nCannot replace {dir}/NET.CFG: it is %1, not a regular file.\n");
    // NET.CFG is a link to the folder elsewhere; written is "elsewhere", so the check is that
    // elsewhere/NET.CFG was not made.
    QTest::newRow("--out naming NET.CFG, a link to a folder")
        << filled.split(u' ') + QStringList{"--out", "{dir}/NET.CFG"} << How{{}, false, false, false, {}, "mkdir elsewhere && ln -s elsewhere NET.CFG", "elsewhere"}
        << 1 << noFile << notRegular.arg("a symbolic link") << QByteArray();
    // NET.CFG is a folder; the check is that NET.CFG/NET.CFG was not made.
    QTest::newRow("--out naming NET.CFG, a folder")
        << filled.split(u' ') + QStringList{"--out", "{dir}/NET.CFG"} << How{{}, false, false, false, {}, "mkdir NET.CFG", "NET.CFG"}
        << 1 << noFile << notRegular.arg("a folder") << QByteArray();
    // The shell makes only the look-alike folder, so the raw folder is not there; the message
    // escapes the byte as \xff.
    QTest::newRow("--out: bytes that are no text, beside a look-alike folder")
        << QStringList{"mms", "--out"} << How{{}, false, false, false, "card\xff", "mkdir card\357\277\275"} << 2 << noFile
        << "camera-setting-tool mms: --out \"{dir}/card\\xff\" does not exist (is the card mounted?): name the "
           "card's folder, or the NET.CFG file in it.\n" << QByteArray();
    // 2300 times "/." adds 4600 characters to the folder's name, which the system refuses with its
    // own text.
    QTest::newRow("--out: a folder by a name too long")
        << QStringList{"mms", "--out", "{dir}" + QString("/.").repeated(2300)} << How{} << 2 << noFile
        << "camera-setting-tool mms: --out \"{dir}" + QString("/.").repeated(2300) + "\": File name too long\n"
        << QByteArray();
    // Exit status 3: the file holds APN=a, but the success line could not be written to /dev/full.
    QTest::newRow("written, but the success cannot be told")
        << filled.split(u' ') + QStringList{"--out", "{dir}"} << How{{}, true} << 3 << noFile
        << "camera-setting-tool mms: NET.CFG was written, but its success could not be told: No space "
           "left on device\n" << QByteArray("APN=a");
    // A file others can read brings a warning on standard error, and the run still succeeds.
    QTest::newRow("a password file that others can read")
        << QStringList{"smtp", "--password-file", "{dir}/pw", "--out", "{dir}"} << How{{}, false, false, false, {}, "echo pw >pw && chmod 666 pw"}
        << 0 << success << "Other users of this computer can read {dir}/pw (mode 0666): make it yours alone with "
           "chmod 600.\nNeed Phone Number Input\nNeed Email Input\nThe camera needs --apn, --server, --port and "
           "--sender to connect, and they are empty. Write NET.CFG anyway?\n" << QByteArray("Password=pw");
    // "locked" is the folder the test function makes in every run.
    QTest::newRow("a password file that is a folder")
        << QStringList{"smtp", "--password-file", "{dir}/locked", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool smtp: --password-file: {dir}/locked is a folder.\n" << QByteArray();
    // 70000 bytes of "a" on one line, over the 32767 the message names.
    QTest::newRow("a password line longer than the camera's file")
        << QStringList{"smtp", "--password-file", "{dir}/long", "--out", "{dir}"}
        << How{{}, false, false, false, {}, "head -c 70000 /dev/zero | tr '\\0' a >long && chmod 600 long"} << 2 << noFile
        << "camera-setting-tool smtp: --password-file: the first line of {dir}/long is longer than the camera's "
           "file can hold (32767 bytes).\n" << QByteArray();
#endif
    QTest::newRow("unknown command")
        << QStringList{"mmms"} << How{} << 2 << noFile
        << "camera-setting-tool: unknown command \"mmms\". The commands are mms, smtp, test-mail, "
           "read, carriers and mail-providers; see: camera-setting-tool --help\n" << QByteArray();
    QTest::newRow("unknown option")
        << QStringList{"mms", "--phone", "1", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool mms: Unknown option 'phone'. See: camera-setting-tool mms --help\n"
        << QByteArray();
    // Options before the command belong to the program itself, which has no --country.
    QTest::newRow("an option before the command")
        << QStringList{"--country", "Canada", "mms", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool: Unknown option 'country'." + seeHelp << QByteArray();
#ifndef Q_OS_WIN // a device, names as bytes, a display, permissions, /dev/full: POSIX
    // noPlatform leaves QT_QPA_PLATFORM unset as well, so the program must find for itself that
    // there is no display.
    QTest::newRow("no display and no command") << QStringList{} << How{{}, false, false, true} << 2
        << noFile << "camera-setting-tool: there is no display to open the windows on (neither "
           "DISPLAY nor WAYLAND_DISPLAY is set). On a computer without a desktop, use a command; "
           "see: camera-setting-tool --help\n" << QByteArray();
#endif
    QTest::newRow("--help=x") << QStringList{"--help=x"} << How{} << 2 << noFile
        << "camera-setting-tool: Unexpected value after '--help'." + seeHelp << QByteArray();
    QTest::newRow("unknown country")
        << QStringList{"mms", "--country", "Atlantis", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool mms: unknown country \"Atlantis\". List the countries with: "
           "camera-setting-tool carriers mms\n" << QByteArray();
    // "canada" is matched in any case and named "Canada" in the message.
    QTest::newRow("unknown operator of a country in another case")
        << QStringList{"smtp", "--country", "canada", "--operator", "Rogers", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool smtp: Canada has no operator \"Rogers\". List its operators with: "
           "camera-setting-tool carriers smtp --country \"Canada\"\n" << QByteArray();
    QTest::newRow("a country without a default operator")
        << QStringList{"mms", "--country", "Germany", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool mms: Germany has no default operator: name yours with --operator. "
           "List its operators with: camera-setting-tool carriers mms --country \"Germany\"\n" << QByteArray();
    QTest::newRow("a bad --ssl")
        << QStringList{"smtp", "--ssl", "maybe", "--out", "{dir}"} << How{} << 2 << noFile
        << "camera-setting-tool smtp: --ssl takes yes or no, not \"maybe\".\n" << QByteArray();
    QTest::newRow("no --out")
        << QStringList{"mms", "--phone1", "1"} << How{} << 2 << noFile
        << "camera-setting-tool mms: --out PATH is missing: name the card's folder, or the NET.CFG "
           "file on it.\n" << QByteArray();
    // The card's folder holds only the "locked" folder, so there is no NET.CFG to read.
    QTest::newRow("read of a card without NET.CFG")
        << QStringList{"read", "{dir}"} << How{} << 1 << noFile << "There is no NET.CFG in {dir}.\n"
        << QByteArray();
#ifndef Q_OS_WIN // a device, names as bytes, a display, permissions, /dev/full: POSIX
    // unprivileged makes "locked"'s missing search permission hold even when the test runs as
    // root.
    QTest::newRow("read of a folder that cannot be searched")
        << QStringList{"read", "{dir}/locked/NET.CFG"} << How{{}, false, true} << 1 << noFile
        << "Cannot read {dir}/locked/NET.CFG: the folder {dir}/locked cannot be searched "
           "(Permission denied).\n" << QByteArray();
#endif
    QTest::newRow("read of an empty name") << QStringList{"read", ""} << How{} << 2 << noFile
        << "camera-setting-tool read: name one NET.CFG, the card's folder, or - for standard "
           "input: read PATH.\n" << QByteArray();
    // The NUL is shown as \x00, the ESC as \x1b and the backslash doubled; every key of the
    // section is listed, empty ones too.
    QTest::newRow("read of NUL, ESC and a backslash from standard input")
        << QStringList{"read", "-"} << How{odd} << 0
        << "[MMS]\nURL=\nAPN=\nIP=\nPort=\nPhone1=12\\x00 34\nPhone2=\nPhone3=\nPhone4=\nPhone5=\n"
           "Email1=\\x1b[2J\\\\x\nEmail2=\nEmail3=\nEmail4=\nEmail5=\nAPNAccount=\nAPNPassword=\n"
        << QString() << QByteArray();
#ifndef Q_OS_WIN // a device, names as bytes, a display, permissions, /dev/full: POSIX
    // The listing cannot be written to /dev/full: exit status 1.
    QTest::newRow("read into a full output")
        << QStringList{"read", "-"} << How{odd, true} << 1 << noFile
        << "camera-setting-tool: cannot write the output: No space left on device\n" << QByteArray();
#endif
    QTest::newRow("a country's operators and their values")
        << QStringList{"carriers", "smtp", "--country", "Slovakia"} << How{} << 0
        << "[SMTP]\n"
           "O2\n    APN=o2internet\n    Server=smtp.o2.sk\n    Port=25\n    SSL=0\n"
           "T-Mobile (default)\n    APN=internet\n    Server=smtp.t-com.sk\n    Port=25\n    SSL=0\n"
           "Orange\n    APN=internet\n    Server=smtp.orange.sk\n    Port=25\n    SSL=0\n"
        << QString() << QByteArray();
    // The provider is found from --sender's domain, and its server, port and SSL fill what the
    // command line left out.
    QTest::newRow("--sender without --server: its provider's server")
        << QStringList{"smtp", "--apn", "a", "--sender", "me@gmail.com", "--phone1", "1", "--email1", "e",
                       "--out", "{dir}"} << How{} << 0 << success
        << "Took --server smtp.gmail.com --port 465 --ssl yes from Gmail, the provider of --sender; "
           "Gmail needs an app password (made in the Google Account once 2-Step Verification is on).\n"
        << QByteArray("Server=smtp.gmail.com");
    // The domain matches in any case; --ssl given on the command line is kept, so SSL=1 is written
    // while server and port come from the provider.
    QTest::newRow("a provider the camera cannot use, --ssl given")
        << QStringList{"smtp", "--apn", "a", "--sender", "me@Outlook.com", "--ssl", "yes", "--phone1", "1",
                       "--email1", "e", "--out", "{dir}"} << How{} << 0 << success
        << "Took --server smtp-mail.outlook.com --port 587 from Outlook.com, the provider of --sender.\n"
           "Outlook.com accepts mail from devices only with STARTTLS on port 587 and an OAuth sign-in, "
           "which the camera cannot do. Use another mail account for the camera. Write NET.CFG anyway?\n"
        << QByteArray("SSL=1");
    QTest::newRow("the provider of an address")
        << QStringList{"mail-providers", "Me@Web.DE"} << How{} << 0
        << "WEB.DE: web.de\n    Server=smtp.web.de\n    Port=465\n    SSL=1\n"
           "    It needs POP3 and IMAP access allowed once in the mailbox's e-mail settings.\n"
        << QString() << QByteArray();
    // The leading "..." makes the test compare only the end of the help text.
    QTest::newRow("help, ending with the system's documentation") << QStringList{"--help"} << How{} << 0
#ifdef Q_OS_WIN
        << "...could not be.\nSee README.txt in the program's folder.\n"
#else
        << "...could not be.\nSee camera-setting-tool(1).\n"
#endif
        << QString() << QByteArray();
    QTest::newRow("version")
        << QStringList{"--version"} << How{} << 0 << "camera-setting-tool " PROJECT_VERSION "\n" << QString()
        << QByteArray();
    // clang-format on
}

void TestCommandLine::shouldExitWithTheStatusAndMessagesOfEachOutcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(How, how);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QByteArray, written);
    QTemporaryDir card;
    QVERIFY(card.isValid());
    QVERIFY(QDir(card.path()).mkdir(QStringLiteral("locked")));
    // Write permission alone: the folder can be neither listed nor searched by its owner.
    QVERIFY(
        QFile::setPermissions(card.filePath(QStringLiteral("locked")), QFileDevice::WriteOwner));

    const Finished finished = runProgram(arguments, card.path(), how);
    // Search permission restored, so QTemporaryDir can remove the folder afterwards.
    QFile::setPermissions(card.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A timed-out run also shows as not crashed, and then fails on its status of -1.
    QVERIFY(!finished.crashed);
    // err is a local copy from QFETCH, so replacing "{dir}" in it is harmless.
    QCOMPARE(finished.err, normalized(err.replace(QStringLiteral("{dir}"), card.path())));
    const QString expectedOut = normalized(out.replace(QStringLiteral("{dir}"), card.path()));
    if (expectedOut.startsWith(u"...")) // its end only
        QVERIFY2(finished.out.endsWith(expectedOut.mid(3)), qPrintable(finished.out));
    else
        QCOMPARE(finished.out, expectedOut);
    QCOMPARE(finished.status, status);
    // The file, where one is written: in the folder of raw bytes, or the card's.
    const QByteArray file = QFile::encodeName(card.path()) + '/'
        + (how.written.isEmpty() ? how.rawFolder : how.written) + "/NET.CFG";
#ifdef Q_OS_WIN
    QCOMPARE(QFile::exists(QFile::decodeName(file)), !written.isEmpty());
#else
    // access() takes the bytes as they are, so a name that is no valid text is still found.
    QCOMPARE(::access(file.constData(), F_OK) == 0, !written.isEmpty()); // whatever its bytes
#endif
    // Content is checked only for the card's own NET.CFG; the raw folder's file is checked only
    // for being there.
    if (!written.isEmpty() && how.rawFolder.isEmpty())
        QVERIFY(plainLines(contents(card.filePath(QStringLiteral("NET.CFG"))))
                    .contains(QString::fromLatin1(written)));
}

void TestCommandLine::shouldWriteTheSameFileAsTheWindowAndReadItBack_data()
{
    QTest::addColumn<RecordedRun>("run");
    // One row per recorded run, named after it.
    for (const RecordedRun &run : recordedRuns())
        QTest::newRow(run.name) << run;
}

void TestCommandLine::shouldWriteTheSameFileAsTheWindowAndReadItBack()
{
    QFETCH(RecordedRun, run);
    QStringList arguments {run.smtp ? "smtp" : "mms"};
    if (!run.country.isEmpty())
        arguments << "--country" << run.country;
    if (!run.operatorName.isEmpty())
        arguments << "--operator" << run.operatorName;
    // Each manual and typed value becomes its option followed by its text.
    for (const TypedValue &value : run.manual + run.typed)
        arguments << value.option << value.text;
    if (!run.ssl.isEmpty())
        arguments << "--ssl" << run.ssl;
    QTemporaryDir card;
    QVERIFY(card.isValid());

    // << also extends arguments itself with --out and the card's folder.
    const Finished finished = runProgram(arguments << "--out" << card.path(), card.path());
    // A password on the command line works, with a word that other users can read it there.
    QStringList warned;
    for (const TypedValue &value : run.manual + run.typed) {
        // E.g. option "--apn-password" expects the warning ending "give it with
        // --apn-password-file.".
        if (value.option.endsWith(u"password"))
            warned << QStringLiteral("Other users of this computer can read the command line, and "
                                     "with it %1, while the program runs: give it with %1-file.")
                          .arg(value.option);
    }
    // Sorted on both sides, so the warnings may come in any order but no other line may appear.
    QStringList err = finished.err.split(u'\n', Qt::SkipEmptyParts);
    err.sort();
    warned.sort();
    QCOMPARE(err, warned);
    QCOMPARE(finished.out,
             normalized(
                 QStringLiteral("Create configure file success.\n%1/NET.CFG\n").arg(card.path())));
    QFile file(card.filePath(QStringLiteral("NET.CFG")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QCOMPARE(plainLines(stored), run.lines);
    // The stored bytes must equal exactly what storedFile makes of the recorded lines.
    QCOMPARE(stored, storedFile(run.lines));

    const Finished read = runProgram({"read", card.path()}, card.path());
    QCOMPARE(read.err, QString());
    // read prints the plain lines joined with LF, ending in one.
    QCOMPARE(read.out, run.lines.join(u'\n') + u'\n');
    QCOMPARE(read.status, 0);
}

void TestCommandLine::shouldLeaveEverythingElseToTheWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // the plugin that the windows fail to load

    // With no command the program goes to the windows, so loading the platform plugin fails and
    // the run aborts.
    QTest::newRow("no argument") << QStringList() << "\"nonexistent\"";
    // Qt's own -platform option is passed through to Qt, whose error then names "other".
    QTest::newRow("Qt's own option") << QStringList {"-platform", "other"} << "\"other\"";
    QTest::newRow("Qt's own option with two dashes")
        << QStringList {"--platform", "other"} << "\"other\"";
}

void TestCommandLine::shouldLeaveEverythingElseToTheWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);

    const Finished finished = runProgram(arguments, QString());
    // An abort counts as a crash, which every row here expects.
    QVERIFY(finished.crashed);
    QVERIFY2(finished.err.contains(platform), qPrintable(finished.err));
}

void TestCommandLine::shouldSayWhetherTheServerTookTheTestEmail_data()
{
    // The row's server, whose port is looked up among the started servers.
    QTest::addColumn<QString>("server"); // of tests/mail/smtpserver.py
    QTest::addColumn<QStringList>("options"); // after those of the account
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a line of it

    const QString accepted
        = QStringLiteral("The server accepted the test e-mail for 1 recipient.\n");
    // clang-format off
    QTest::newRow("accepted, the password from standard input") << "plain"
        << QStringList{"--password-file", "-"} << QByteArray("Tr41l-cam!\n") << 0 << accepted << QString();
    // The verbose dialogue shows the client's lines with the credentials masked.
    QTest::newRow("the dialogue, without the password") << "plain"
        << QStringList{"--password", "Tr41l-cam!", "--verbose"} << QByteArray() << 0 << accepted
        << "> AUTH PLAIN ****";
    // The password without its final "!" is refused: exit status 1, with the reply quoted.
    QTest::newRow("refused, the fields named by their options") << "plain"
        << QStringList{"--password", "Tr41l-cam"} << QByteArray() << 1 << QString()
        << "The server refused the account or password of camera@example.org (535 5.7.8 Error: "
           "authentication failed: (reason unavailable)). Many providers need an app password "
           "for devices: make one in the account's security settings and enter it as --password.";
    // The hostile server's reply holds ESC and U+202E; they appear escaped, and the raw characters
    // never reach standard error.
    QTest::newRow("a hostile server's dialogue, harmless") << "hostile"
        << QStringList{"--password", "Tr41l-cam!", "--verbose"} << QByteArray() << 1 << QString()
        << "< 535 5.7.8 \\x1b[2J\\x1b[31mAuthentication failed\\u202e";
    // A port inside --server is refused before any connection: exit status 2.
    QTest::newRow("a port in --server") << "plain"
        << QStringList{"--password", "Tr41l-cam!", "--server", "smtp.example.org:465"} << QByteArray() << 2
        << QString() << "camera-setting-tool test-mail: --server \"smtp.example.org:465\" holds a "
                        "port: give the server's name alone, and the port (465) in --port.";
    // clang-format on
}

void TestCommandLine::shouldSayWhetherTheServerTookTheTestEmail()
{
    QFETCH(QString, server);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The servers start once, on the first row; until then the plain server has no port.
    if (!m_mailServers.port(QStringLiteral("plain")))
        START_MAIL_SERVERS(m_mailServers, m_mailDir.path());

    QStringList arguments {"test-mail",
                           "--port",
                           QString::number(m_mailServers.port(server)),
                           "--ssl",
                           "no",
                           "--sender",
                           "camera@example.org",
                           "--email1",
                           "a@example.org"};
    if (!options.contains(QStringLiteral("--server")))
        arguments += {"--server", "127.0.0.1"};
    How how;
    how.input = input;
    const Finished finished = runProgram(arguments + options, QString(), how);
    QCOMPARE(finished.status, status);
    QCOMPARE(finished.out, out);
    const QString line = normalized(err);
    // err matches when it is a whole line of standard error or its beginning.
    QVERIFY2(finished.err.split(u'\n').contains(line) || finished.err.startsWith(line),
             qPrintable(finished.err));
    // The password is never shown, not even in the verbose dialogue.
    QVERIFY2(!finished.err.contains(QStringLiteral("Tr41l-cam!")), qPrintable(finished.err));
    // No raw ESC or U+202E reaches the terminal, whatever the server sent.
    QVERIFY2(!finished.err.contains(QChar(0x1b)) && !finished.err.contains(QChar(0x202e)),
             qPrintable(finished.err));
}

// A copy of the program outside the build tree looks where an installation keeps the module.
void TestCommandLine::shouldNameTheMailModuleItCannotFind()
{
    QTemporaryDir dir;
    How how;
    // The copy keeps the program's file name, in a folder of its own.
    how.program = dir.filePath(QFileInfo(QStringLiteral(PROGRAM)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM), how.program));

    const Finished finished
        = runProgram({"test-mail", "--server", "127.0.0.1", "--port", "25", "--ssl", "no",
                      "--sender", "camera@example.org", "--email1", "a@example.org"},
                     dir.path(), how);
    // Exit status 1, with a message that names the module path it looked for.
    QCOMPARE(finished.status, 1);
    QVERIFY2(finished.err.startsWith(QStringLiteral("The test e-mail cannot run: "))
                 && finished.err.endsWith(
                     QStringLiteral("/camera-setting-tool-mail" MODULE_SUFFIX
                                    " is missing. Reinstall Camera Setting Tool.\n")),
             qPrintable(finished.err));
}

// Runs without a GUI application; the program under test runs as a separate process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
