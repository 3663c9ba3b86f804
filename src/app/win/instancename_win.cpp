#include "app/instancename.h"

#include <iterator>
#include <windows.h>

QString platform::instanceServerName()
{
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return {};
    wchar_t user[256 + 1] = {};
    DWORD length = DWORD(std::size(user));
    if (!GetUserNameW(user, &length) || length < 2)
        return {};
    // The pipe's name may hold any character but the backslash.
    QString name = QString::fromWCharArray(user, int(length) - 1);
    name.replace(u'\\', u'_');
    return QStringLiteral("camera-setting-tool-%1-").arg(session) + name;
}

bool platform::isOurServer(const QString &)
{
    // The name carries the user's name and session, and the server lets only this user's
    // processes in (QLocalServer::UserAccessOption).
    return true;
}
