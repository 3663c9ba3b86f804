#pragma once

#include <QString>

// The system's half of the one running window program (singleinstance.h), one file per
// platform.
namespace platform {

// The name of the local server of this user's desktop session, or an empty text when there is
// no place to name it safely. POSIX: a socket in the user's runtime folder when it is the
// user's own, otherwise in the temporary folder under the user's id; the display in both.
// Windows: a pipe named after the user and the session (pipes are seen by every session).
QString instanceServerName();

// Whether a server of that name may be trusted to be ours: its socket (POSIX) is owned by
// this user. Windows' pipe of the user's own name and session is.
bool isOurServer(const QString &name);

} // namespace platform
