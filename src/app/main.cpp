#include "app/appicon.h"
#include "app/appinfo.h"
#include "app/application.h"
#include "app/instancechannel.h"
#include "app/singleinstance.h"
#include "app/startscale.h"
#include "cli/commandline.h"
#include "version.h"
#include "widgets/desktophints.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

// Set once the program started again at the scale that fits: it keeps what it gets then.
constexpr char kFittedVariable[] = "CAMERA_SETTING_TOOL_FITTED_SCALE";

// Scales the windows Qt will make by scale, times any scale the user gave.
void scaleBy(double scale)
{
    bool given = false;
    const double before = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given && before > 0 ? before : 1.0) * scale));
}

// The platforms that render into no desktop session (the tests' offscreen one): no screen to
// fit, and every start there is on its own.
bool isDesktop(QStringView platform)
{
    return !platform.startsWith(u"offscreen") && !platform.startsWith(u"minimal");
}

// The platform the application will start on: Qt's -platform option, else QT_QPA_PLATFORM.
QString requestedPlatform(int argc, char *argv[])
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platform = QString::fromLocal8Bit(argv[i + 1]);
    return platform;
}

} // namespace

int main(int argc, char *argv[])
{
    // A command (camera-setting-tool mms ...) needs no window and no display.
    if (!opensWindows(argc, argv))
        return runCommandLine(argc, argv);
    if (const std::optional<QString> why = whyNoWindows(argc, argv)) {
        std::fputs(qPrintable(*why + u'\n'), stderr);
        return cli::Usage;
    }

    // The windows are borderless and moved by the program itself while the user drags them,
    // which Wayland does not allow a client to do: run through XWayland where it is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")
        && qgetenv("XDG_SESSION_TYPE") == "wayland")
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The windows are scaled down, as a whole, to the largest scale at which the largest of them
    // fits the available part of the primary screen, where they open (the task bar left out).
    // Qt takes its scale factor only as it starts: from the screen that the system tells of
    // before (Windows), or else by a second start in this process once Qt has found the screen
    // too small, which a screen that fits never pays for.
    const bool desktop = isDesktop(requestedPlatform(argc, argv));
    const QByteArrayList arguments(argv, argv + argc); // before Qt takes its options out
    if (const std::optional<QSize> area = platform::availableAreaBeforeStart(); desktop && area) {
        if (const double scale = fittingScale(Application::largestWindowSize(), *area); scale < 1.0)
            scaleBy(scale);
    }

    QApplication app(argc, argv);
    if (desktop && !qEnvironmentVariableIsSet(kFittedVariable)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (const double scale = screen ? fittingScale(Application::largestWindowSize(),
                                                       screen->availableGeometry().size())
                                        : 1.0;
            scale < 1.0) {
            scaleBy(scale);
            qputenv(kFittedVariable, "1");
            platform::startAgainInPlace(arguments);
            qunsetenv(kFittedVariable); // it could not: the windows keep this start's scale
        }
    }
    QApplication::setApplicationName(QStringLiteral("camera-setting-tool"));
    QApplication::setApplicationVersion(QStringLiteral(CST_VERSION));
    // The launcher decides when the run ends (Esc, or the launcher closed by the desktop);
    // a setup window closing while the launcher is hidden is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    // Lets Wayland desktops match the window with the menu entry and its icon; on X11 the
    // window class (the application name) matches the menu entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    // A start while another runs in the session brings that one's window to the front.
    SingleInstance instance;
    if (isDesktop(QGuiApplication::platformName())
        && instance.claim(platform::instanceServerName()) == SingleInstance::Claim::Running)
        return cli::Done;

    Application run;
    QObject::connect(&instance, &SingleInstance::activationRequested, &run.launcher(),
                     &LauncherWindow::bringToFront);
    QObject::connect(&run.launcher(), &LauncherWindow::endRequested, &app,
                     [] { QCoreApplication::exit(0); });
    run.launcher().show();
    setApplicationIconAfterFirstPaint(&run.launcher());
    return QApplication::exec();
}
