/*
 * Unix side of the console helpers: arguments kept as raw bytes, no special console writing,
 * display detection, and checks on files that hold secrets.
 */
#include "cli/console.h"

#include <QFile>

#include <cstring>
#include <sys/stat.h>

namespace cli::console {

QList<QByteArray> argumentBytes(int argc, char *argv[])
{
    QList<QByteArray> bytes;
    for (int i = 0; i < argc; ++i)
        bytes.append(QByteArray(argv[i]));
    return bytes;
}

void readInputAsBytes() { }

bool writeToConsole(std::FILE *, const QString &)
{
    return false;
}

bool displayMissing(int argc, const char *const argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Stops one before the end so that every -platform has a following value; the last such pair
    // wins over QT_QPA_PLATFORM.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    }
    const bool x11 = qEnvironmentVariableIsEmpty("DISPLAY") == false;
    const bool wayland = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") == false;
    return platform.isEmpty()            ? !x11 && !wayland
        : platform.startsWith("xcb")     ? !x11
        : platform.startsWith("wayland") ? !wayland
                                         : false; // another platform: Qt knows best
}

QString notASecretFile(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // opening it says why
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("is a folder");
    // FIFOs are allowed, so a pipe or shell process substitution can supply the secret.
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode))
        return QStringLiteral("is not a file");
    return {};
}

QString modeReadableByOthers(const QString &path)
{
    struct stat info = {};
    // Only regular files are judged, so a FIFO never draws the warning.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || (info.st_mode & (S_IRGRP | S_IROTH)) == 0)
        return {};
    // Permission and special bits as four octal digits, e.g. a file with mode 0644 gives "0644".
    return QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

QString documentation()
{
    return QStringLiteral("camera-setting-tool(1)");
}

QString quotedPathHint(const QString &, const QString &)
{
    return {}; // a name may hold a quote
}

} // namespace cli::console
