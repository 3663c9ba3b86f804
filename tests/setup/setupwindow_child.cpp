// An MMS window whose Generate writes to the path given first, with the dialogs answered Yes;
// 300 ms into the write, and 300 ms apart, it does what the second argument says, one word a
// step ("esc": Esc typed into the window; "close": the window closed) and says each word on
// standard output before it. It ends when the window asks to end the run or is closed.
#include "common/fakedialogs.h"
#include "setup/mmswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Standard error is the window's words alone.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    FakeDialogs dialogs;
    MmsSettings kept;
    MmsWindow window(kept, dialogs);
    QObject::connect(&window, &FramelessWindow::quitRequested, &app, &QApplication::quit);
    QObject::connect(&window, &FramelessWindow::closed, &app, &QApplication::quit);
    window.show();
    window.control<QLineEdit>(QStringLiteral("Text17"))->setText(arguments[1]);
    QTimer::singleShot(0, &window,
                       [&] { window.control<QAbstractButton>(QStringLiteral("Command2"))->click(); });
    const QStringList steps = arguments[2].split(u' ');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QTimer::singleShot(300 * int(i + 1), &window, [&window, step = steps[i]] {
            std::printf("%s\n", qPrintable(step));
            std::fflush(stdout);
            if (step == QStringLiteral("esc"))
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
        });
    }
    return QApplication::exec();
}
