// Measures the application in one run and prints one table: each row the median of at least
// 20 repetitions with their minimum and maximum, its goal, and whether the goal is met.
#include "app/application.h"
#include "netcfg/netcfg.h"
#include "setup/setupdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

// With an odd count the median is one real sample: sorted[10] of 21. Runs that drop a warm-up
// sample do 22 runs to keep 21.
constexpr int kRepetitions = 21;
// Each callgrind run may take up to ten minutes (instructions passes a 600000 ms timeout), so rows
// counted by callgrind get only three samples.
constexpr int kCallgrindRepetitions = 3; // instruction counts hardly vary

// Answers every message at once, as the user's OK would, and every question with Yes;
// chooses no folder.
class HostDialogs final : public SetupDialogs
{
public:
    // Only the text is kept, so that measureGenerate can check after each click which message
    // Generate gave. Kind, title and detail are dropped.
    void showMessage(QWidget *, const QString &, MessageKind, const QString &text,
                     const QString &) override
    {
        last = text;
    }
    // Every question is answered Yes, so Generate never stops on a confirmation while it is timed.
    bool ask(QWidget *, const QString &, const QString &) override { return true; }
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &,
                                        const CardSearch &) override
    {
        // No folder, as if the browser were cancelled, so no step waits for a user.
        return {};
    }
    // The most recent message text. It stays empty until the first message.
    QString last;
};

struct Samples
{
    std::vector<double> values;
    // Sorting a copy keeps values in measurement order, which ratios needs to pair samples by
    // index. Example: {3,1,2,4} sorts to {1,2,3,4}; n is even, so the result is (2+3)/2 = 2.5.
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    // These dereference the found element, so values must not be empty; every row here has 3 or 21
    // samples.
    double min() const { return *std::min_element(values.begin(), values.end()); }
    double max() const { return *std::max_element(values.begin(), values.end()); }
};

// AtMost passes when the median is at most limit, AtLeast when it is at least limit. None rows are
// printed without a verdict and never change the exit status.
enum class Goal { AtMost, AtLeast, None };

struct Row
{
    QString name;
    QString unit;
    Samples samples;
    Goal goal = Goal::None;
    // Limit is in the row's own unit and is read only when goal is not None.
    double limit = 0;
};

// Rows are appended in measurement order and printed in that order.
std::vector<Row> rows;
// Only printTable clears this, when a goal fails; main returns it as the exit status.
bool allMet = true;

void addRow(const QString &name, const QString &unit, Samples samples, Goal goal = Goal::None,
            double limit = 0)
{
    rows.push_back({name, unit, std::move(samples), goal, limit});
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds become milliseconds: 2 500 000 ns gives 2.5 ms. Everything work does, event
    // processing included, is in the time.
    return double(timer.nsecsElapsed()) / 1e6;
}

void waitUntilExposed(QWidget *window)
{
    // The handle is checked first because a widget has no native window until it is shown. There
    // is no timeout: the loop spins until the window is exposed.
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString sibling(const char *name)
{
    // Helper executables are looked up beside the running benchmark, wherever the build puts it.
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name);
}

struct Finished
{
    QByteArray output;
    // Standard error is kept apart from standard output, because callgrind prints its summary
    // there.
    QByteArray errors;
};

// Runs a program to its end with the executables' BENCH_MODE, offscreen; its output. Fails the
// benchmark when it fails. With ms, the wall time from start to end.
Finished run(const QString &program, const QStringList &arguments, const QByteArray &mode,
             double *ms = nullptr, int timeoutMs = 30000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child reads BENCH_MODE to pick what to do, such as "start-up" or "peak-memory".
    environment.insert(QStringLiteral("BENCH_MODE"), QString::fromLatin1(mode));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    // The timer starts before start(), so process creation and exec count toward the wall time.
    timer.start();
    process.start(program, arguments);
    // A timeout, a crash or a nonzero exit code all end the whole benchmark with status 1, so no
    // row ever holds a failed run.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program),
                     qPrintable(arguments.join(u' ')), process.readAllStandardError().constData());
        std::exit(1);
    }
    if (ms)
        *ms = double(timer.nsecsElapsed()) / 1e6;
    return {process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray run(const QString &program, const QByteArray &mode, double *ms = nullptr)
{
    // This form gives only standard output, which the peak-memory modes print as a single number.
    return run(program, {}, mode, ms).output;
}

// Instructions that callgrind counts in a run of the executable, in millions: the whole process
// from exec to its end, or with options such as --toggle-collect only what they select. Counts
// do not depend on the machine's load, unlike times; they vary by a few parts in a thousand.
double instructions(const QString &program, const QByteArray &mode, QStringList options = {})
{
    // The lookup is static, so it happens once per run.
    static const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::fprintf(stderr, "valgrind is not installed (tools/bench installs it)\n");
        std::exit(1);
    }
    // After both prepends the order is --tool, --callgrind-out-file, the caller's options, then
    // the program. Valgrind's options must come before the program. The profile goes to /dev/null;
    // only the summary is read.
    options.prepend(QStringLiteral("--callgrind-out-file=/dev/null"));
    options.prepend(QStringLiteral("--tool=callgrind"));
    const Finished finished = run(valgrind, options << program, mode, nullptr, 600000);
    // The summary line "Collected : N" holds the total count of events.
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch match = collected.match(QString::fromLocal8Bit(finished.errors));
    if (!match.hasMatch()) {
        std::fprintf(stderr, "callgrind counted nothing in %s:\n%s\n", qPrintable(program),
                     finished.errors.constData());
        std::exit(1);
    }
    // Example: 123456789 instructions give 123.456789 M instr.
    return match.captured(1).toDouble() / 1e6;
}

Samples ratios(const Samples &numerators, const Samples &denominators)
{
    Samples ratio;
    for (std::size_t i = 0; i < numerators.values.size(); ++i)
        ratio.values.push_back(numerators.values[i] / denominators.values[i]);
    return ratio;
}

// Start-up and peak memory of the application against the two floors, run alternately: the
// text floor (the launcher's texts in plain labels and combo boxes, nothing else) and the bare
// window. The goals are the text floor's figures: what the application does beyond it is its
// own work.
void measureProcesses(const QString &folder)
{
    const QString app = sibling("bench_startup_app");
    const QString textFloor = sibling("bench_startup_text_floor");
    const QString floor = sibling("bench_startup_floor");

    Samples appInstructions, textInstructions, floorInstructions;
    // The three executables alternate within each repetition, so a change in machine load affects
    // all three alike.
    for (int i = 0; i < kCallgrindRepetitions; ++i) {
        appInstructions.values.push_back(instructions(app, "start-up"));
        textInstructions.values.push_back(instructions(textFloor, "start-up"));
        floorInstructions.values.push_back(instructions(floor, "start-up"));
    }
    const QString instr = QStringLiteral("M instr");
    addRow(QStringLiteral("Start-up instructions, application"), instr, appInstructions);
    addRow(QStringLiteral("Start-up instructions, text floor"), instr, textInstructions);
    addRow(QStringLiteral("Start-up instructions, bare window"), instr, floorInstructions);
    // Goal: at most 10% more instructions than the text floor. For example, 110 against 100 gives
    // 1.10, which passes.
    addRow(QStringLiteral("Start-up instructions, application / text floor"), QStringLiteral("x"),
           ratios(appInstructions, textInstructions), Goal::AtMost, 1.10);

    // A whole command-line write: the same executable, from its start to its end.
    const QStringList write {"mms",      "--country",          "Canada", "--phone1", "+15550100123",
                             "--email1", "camera@example.com", "--out",  folder};
    // Two unrecorded rounds come first, so the first timed run does not pay for cold file caches.
    for (int i = 0; i < 2; ++i) { // warm the caches
        run(app, "start-up");
        run(textFloor, "start-up");
        run(floor, "start-up");
        run(app, write, "command line");
    }
    Samples appMs, textMs, floorMs, writeMs;
    for (int i = 0; i < kRepetitions; ++i) {
        double a = 0, t = 0, f = 0, w = 0;
        run(app, "start-up", &a);
        run(textFloor, "start-up", &t);
        run(floor, "start-up", &f);
        run(app, write, "command line", &w);
        appMs.values.push_back(a);
        textMs.values.push_back(t);
        floorMs.values.push_back(f);
        writeMs.values.push_back(w);
    }
    const QString ms = QStringLiteral("ms");
    addRow(QStringLiteral("Start-up to first expose, application"), ms, appMs);
    addRow(QStringLiteral("Start-up to first expose, text floor"), ms, textMs);
    addRow(QStringLiteral("Start-up to first expose, bare window"), ms, floorMs);
    addRow(QStringLiteral("Start-up time, application / text floor"), QStringLiteral("x"),
           ratios(appMs, textMs));
    addRow(QStringLiteral("Command line, whole mms write"), ms, writeMs);
    // Goal: a whole command-line write takes at most half of the same repetition's application
    // start-up.
    addRow(QStringLiteral("Command-line write / application start-up"), QStringLiteral("x"),
           ratios(writeMs, appMs), Goal::AtMost, 0.5);

    Samples appKiB, textKiB, floorKiB, afterWindowsKiB;
    for (int i = 0; i < kRepetitions; ++i) {
        // The child's printed figure is divided by 1024 to give the row's MiB.
        appKiB.values.push_back(run(app, "peak-memory").trimmed().toDouble() / 1024);
        textKiB.values.push_back(run(textFloor, "peak-memory").trimmed().toDouble() / 1024);
        floorKiB.values.push_back(run(floor, "peak-memory").trimmed().toDouble() / 1024);
        // This mode has no floor counterpart, so its row has no ratio and no goal.
        afterWindowsKiB.values.push_back(run(app, "peak-memory-after-windows").trimmed().toDouble()
                                         / 1024);
    }
    const QString mib = QStringLiteral("MiB");
    addRow(QStringLiteral("Peak memory at first paint, application"), mib, appKiB);
    addRow(QStringLiteral("Peak memory at first paint, text floor"), mib, textKiB);
    addRow(QStringLiteral("Peak memory at first paint, bare window"), mib, floorKiB);
    addRow(QStringLiteral("Peak memory, application / text floor"), QStringLiteral("x"),
           ratios(appKiB, textKiB), Goal::AtMost, 1.10);
    addRow(QStringLiteral("Peak memory, application after both windows"), mib, afterWindowsKiB);
}

// Instructions of opening each setup window from its tile until it is painted: the run's first
// opening, and an opening after the window has been opened and closed once.
void measureOpeningInstructions()
{
    const QString app = sibling("bench_startup_app");
    // Collection starts off and is switched on only inside functions matching measuredOpening*, so
    // process start-up is not counted.
    const QStringList measuredOnly {QStringLiteral("--collect-atstart=no"),
                                    QStringLiteral("--toggle-collect=measuredOpening*")};
    const std::pair<const char *, const char *> openings[] = {
        {"open-mms", "Open MMS window, first time"},
        {"open-mms-again", "Open MMS window again"},
        {"open-smtp", "Open SMTP window, first time"},
        {"open-smtp-again", "Open SMTP window again"},
    };
    // Each mode runs the application separately and gives a row of three counts with no goal.
    for (const auto &[mode, name] : openings) {
        Samples counts;
        for (int i = 0; i < kCallgrindRepetitions; ++i)
            counts.values.push_back(instructions(app, mode, measuredOnly));
        addRow(QString::fromLatin1(name), QStringLiteral("M instr"), counts);
    }
}

void measureOpening(LauncherWindow &launcher, void (LauncherWindow::*open)(), const QString &name)
{
    Samples ms;
    for (int i = 0; i < kRepetitions + 1; ++i) {
        FramelessWindow *window = nullptr;
        const double t = elapsedMs([&] {
            (launcher.*open)();
            window = launcher.setupWindow();
            waitUntilExposed(window);
        });
        if (i > 0) // the first opening loads the fonts and styles once for the run
            ms.values.push_back(t);
        window->close();
        // Pending deferred deletions run now, so their cost does not fall into the next timed
        // opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The launcher must be shown again before the next opening starts.
        waitUntilExposed(&launcher);
    }
    // Goal: the median opening takes at most 20 ms.
    addRow(name, QStringLiteral("ms"), ms, Goal::AtMost, 20);
}

void fill(QWidget *window, const std::vector<std::pair<const char *, QString>> &texts)
{
    for (const auto &[name, text] : texts)
        window->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

// Generate's own work is measured on a tmpfs, where the syncs that make a card keep the file
// cost nothing; onDisk adds the typical MMS file once more on an ordinary disk, syncs and all,
// without a goal: that time is the disk's.
void measureGenerate(LauncherWindow &launcher, HostDialogs &dialogs, const QString &folder,
                     const QString &onDisk)
{
    // The window is opened and filled once. Then Command2 is clicked 22 times, each click writing
    // the same file again; the first click is dropped like an opening's warm-up.
    const auto generate = [&](void (LauncherWindow::*open)(), const QString &name, Goal goal,
                              const std::vector<std::pair<const char *, QString>> &texts) {
        (launcher.*open)();
        FramelessWindow *window = launcher.setupWindow();
        waitUntilExposed(window);
        fill(window, texts);
        auto *button = window->findChild<QAbstractButton *>(QStringLiteral("Command2"));
        Samples ms;
        for (int i = 0; i < kRepetitions + 1; ++i) {
            const double t = elapsedMs([&] { button->click(); });
            // Every click is checked, and any other message ends the run. The message arrives here
            // because main builds Application with these dialogs.
            if (dialogs.last != u"Create configure file success.") {
                std::fprintf(stderr, "Generate failed: %s\n", qPrintable(dialogs.last));
                std::exit(1);
            }
            if (i > 0)
                ms.values.push_back(t);
        }
        // The 5 ms limit only counts for rows whose goal is not None.
        addRow(name, QStringLiteral("ms"), ms, goal, 5);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waitUntilExposed(&launcher);
    };

    // Folder is the tmpfs one when /dev/shm could be used, else the ordinary temporary folder.
    const QString path = folder + QStringLiteral("/NET.CFG");
    const std::vector<std::pair<const char *, QString>> mms {
        {"Text1", "internet.example"},
        {"Text2", "secret"},
        {"Text3", "user"},
        {"Text4", "http://mms.example.net/mms"},
        {"Text5", "10.10.10.10"},
        {"Text6", "8080"},
        {"Text7", "+447700900123"},
        {"Text8", "+447700900456"},
        {"Text12", "camera@example.com"},
        {"Text13", "second@example.com"},
        {"Text17", path},
    };
    generate(&LauncherWindow::openMmsWindow, QStringLiteral("Generate, typical MMS file"),
             Goal::AtMost, mms);
    generate(&LauncherWindow::openSmtpWindow, QStringLiteral("Generate, typical SMTP file"),
             Goal::AtMost,
             {{"Text1", "internet.example"},
              {"Text2", "user"},
              {"Text3", "secret"},
              {"Text4", "smtp.example.com"},
              {"Text5", "587"},
              {"Text6", "camera@example.com"},
              {"Text17", "password"},
              {"Text7", "+447700900123"},
              {"Text12", "home@example.com"},
              {"Text18", path}});

    // The same MMS form with Email 5 filled up to just under the camera's limit.
    MmsSettings typical;
    // The first ten entries are copied by index, so ComposeNetCfg sees the form's values.
    // Reordering mms would change this.
    typical.APN = mms[0].second;
    typical.APNPassword = mms[1].second;
    typical.APNAccount = mms[2].second;
    typical.URL = mms[3].second;
    typical.IP = mms[4].second;
    typical.Port = mms[5].second;
    typical.Phone1 = mms[6].second;
    typical.Phone2 = mms[7].second;
    typical.Email1 = mms[8].second;
    typical.Email2 = mms[9].second;
    std::vector<std::pair<const char *, QString>> large = mms;
    // The x's fill Text16 so the form totals kMaxPlainFormSize - 7 bytes. With a typical file of
    // 300 bytes, that is kMaxPlainFormSize - 307 x's.
    large.emplace_back("Text16",
                       QString(kMaxPlainFormSize - 7 - ComposeNetCfg(typical).size(), u'x'));
    generate(&LauncherWindow::openMmsWindow,
             QStringLiteral("Generate, MMS form of %1 bytes").arg(kMaxPlainFormSize - 7),
             Goal::None, large);

    std::vector<std::pair<const char *, QString>> disk = mms;
    // Only the path changes, to the same file name in the on-disk folder.
    disk.back().second = onDisk + QStringLiteral("/NET.CFG");
    generate(&LauncherWindow::openMmsWindow,
             QStringLiteral("Generate, typical MMS file, disk synced"), Goal::None, disk);
}

void measureEncode()
{
    QByteArray plain(32 * 1024, Qt::Uninitialized);
    const char text[] = "[MMS]\r\nURL=http://mms.example.net/mms\r\nPhone1=+447700900123\r\n";
    for (qsizetype i = 0; i < plain.size(); ++i)
        plain[i] = text[i % (sizeof text - 1)];
    QByteArray copy(plain.size(), Qt::Uninitialized);

    constexpr int kRounds = 200;
    // 32768 bytes times 200 rounds gives 6 553 600 bytes per repetition.
    const double bytes = double(plain.size()) * kRounds;
    Samples encode, memcpyRate;
    // Storing a byte of each result into a volatile keeps the compiler from removing the loops as
    // unused work.
    volatile char sink = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        const double e = elapsedMs([&] {
            for (int r = 0; r < kRounds; ++r)
                sink = sink + encodeBytes(plain).at(r);
        });
        const double m = elapsedMs([&] {
            for (int r = 0; r < kRounds; ++r) {
                std::memcpy(copy.data(), plain.constData(), std::size_t(plain.size()));
                sink = sink + copy.at(r);
            }
        });
        // Bytes per millisecond divided by 1e6 gives GB/s. Example: 6 553 600 bytes in 2 ms is
        // about 3.28 GB/s.
        encode.values.push_back(bytes / e / 1e6);
        memcpyRate.values.push_back(bytes / m / 1e6);
    }
    // Goal: encoding moves at least 1 GB/s. The memcpy row below is only a reference.
    addRow(QStringLiteral("Encode throughput over 32 KiB"), QStringLiteral("GB/s"), encode,
           Goal::AtLeast, 1);
    addRow(QStringLiteral("memcpy throughput over 32 KiB"), QStringLiteral("GB/s"), memcpyRate);
}

void printTable()
{
    std::printf("%-58s %10s %10s %10s  %-10s %s\n", "Measurement", "Median", "Min", "Max", "Goal",
                "Result");
    for (const Row &row : rows) {
        QString goal = QStringLiteral("-");
        QString result = QStringLiteral("-");
        const double median = row.samples.median();
        if (row.goal != Goal::None) {
            // Only the median is compared; min and max are shown for spread.
            const bool met = row.goal == Goal::AtMost ? median <= row.limit : median >= row.limit;
            allMet = allMet && met;
            goal = (row.goal == Goal::AtMost ? QStringLiteral("<= ") : QStringLiteral(">= "))
                + QString::number(row.limit) + u' ' + row.unit;
            result = met ? QStringLiteral("pass") : QStringLiteral("FAIL");
        }
        // The unit goes in parentheses after the name, padded to 58 columns.
        const QString name = row.name + QStringLiteral(" (") + row.unit + u')';
        std::printf("%-58s %10.3f %10.3f %10.3f  %-10s %s\n", qPrintable(name), median,
                    row.samples.min(), row.samples.max(), qPrintable(goal), qPrintable(result));
    }
    std::printf("%d repetitions per row, %d for instruction counts (callgrind); start-up and "
                "memory: the three executables run alternately\n",
                kRepetitions, kCallgrindRepetitions);
}

} // namespace

int main(int argc, char *argv[])
{
    // This is set before QApplication exists, so the benchmark's own windows also need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QTemporaryDir onDisk;
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/camera-setting-tool-bench-XXXXXX"));
    // Only the ordinary temporary folder is required. If the /dev/shm folder fails, its rows fall
    // back to the ordinary one.
    if (!onDisk.isValid())
        return 1;

    // The command line writes where Generate's rows do: its own work, without the disk's syncs.
    measureProcesses(inMemory.isValid() ? inMemory.path() : onDisk.path());
    // The child-process measurements run before this process builds its own Application.
    measureOpeningInstructions();

    HostDialogs dialogs;
    // Every message from Generate goes to dialogs, where measureGenerate reads it.
    Application application(dialogs);
    LauncherWindow &launcher = application.launcher();
    launcher.show();
    // The launcher must be exposed before the first timed opening.
    waitUntilExposed(&launcher);
    measureOpening(launcher, &LauncherWindow::openMmsWindow,
                   QStringLiteral("Open MMS window from its tile"));
    measureOpening(launcher, &LauncherWindow::openSmtpWindow,
                   QStringLiteral("Open SMTP window from its tile"));
    measureGenerate(launcher, dialogs, inMemory.isValid() ? inMemory.path() : onDisk.path(),
                    onDisk.path());
    measureEncode();

    printTable();
    // The exit status is 1 when any row's goal failed.
    return allMet ? 0 : 1;
}
