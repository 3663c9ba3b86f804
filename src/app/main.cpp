#include "app/appicon.h"
#include "app/appinfo.h"
#include "app/application.h"
#include "app/instancechannel.h"
#include "app/singleinstance.h"
#include "cli/commandline.h"
#include "version.h"
#include "widgets/desktophints.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <vector>

namespace {

// The scale at which the largest window fits the available part of the primary screen (the
// task bar left out), where the windows open. Decided before any window exists, by a platform
// connection of its own, since Qt takes its scale factor only when the application starts.
// The windows then scale as a whole, text and frames with them.
double scaleThatFits(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc + 1); // the probe takes out Qt's options
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen
        ? fittingScale(Application::largestWindowSize(), screen->availableGeometry().size())
        : 1.0;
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

    if (const double scale
        = isDesktop(requestedPlatform(argc, argv)) ? scaleThatFits(argc, argv) : 1.0;
        scale < 1.0) {
        bool given = false;
        const double before = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
        qputenv("QT_SCALE_FACTOR",
                QByteArray::number((given && before > 0 ? before : 1.0) * scale));
    }

    QApplication app(argc, argv);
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
