#include "app/instancename.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A display's name as a part of a file name (":1", "wayland-0").
QString sessionPart()
{
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    for (QChar &c : display)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    return display.isEmpty() ? QStringLiteral("none") : display;
}

bool ownedByUs(const QString &path, mode_t type)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
        && (status.st_mode & S_IFMT) == type && status.st_uid == ::getuid();
}

} // namespace

QString platform::instanceServerName()
{
    // The runtime folder is the user's alone (mode 0700) and ends with the session.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && ownedByUs(runtime, S_IFDIR))
        return runtime + QStringLiteral("/camera-setting-tool-") + sessionPart();
    // The temporary folder is everybody's: the user's id in the name, and isOurServer()
    // before a socket there is trusted.
    return QDir::tempPath() + QStringLiteral("/camera-setting-tool-%1-").arg(::getuid())
        + sessionPart();
}

bool platform::isOurServer(const QString &name)
{
    return !QFileInfo::exists(name) || ownedByUs(name, S_IFSOCK);
}
