#pragma once

#include <QString>

#include <functional>
#include <memory>

// The system's half of the one running window program (singleinstance.h), one file per
// platform: a local socket on POSIX systems, a named pipe on Windows, made with the system's
// own calls. (Qt's local server would do the same, but its library brings Kerberos and a
// proxy library with it, which every start, the command line's too, would load.)
namespace platform {

// What a later start says, and what the running one answers once it has shown its window.
inline constexpr char kShowRequest[] = "show\n";
inline constexpr char kShownAnswer[] = "shown\n";

// The name of the local server of this user's desktop session, or an empty text when there is
// no place to name it safely. POSIX: a socket in the user's runtime folder when it is the
// user's own, otherwise in the temporary folder under the user's id; the display in both.
// Windows: a pipe named after the user and the session (pipes are seen by every session).
QString instanceServerName();

// Whether a server of that name may be trusted to be ours: its socket (POSIX) is owned by
// this user, or there is none. Windows' pipe of the user's own name and session is.
bool isOurServer(const QString &name);

// Asks the server at name to show its window: true once it answered that it does, within
// timeLimitMs.
bool askToShow(const QString &name, int timeLimitMs);

// A server that listens for later starts, until it is destroyed.
class InstanceListener
{
public:
    virtual ~InstanceListener() = default;
};

// Listens at name and runs show, on the calling thread (which runs Qt's event loop), for each
// later start that asks; a name that a crashed run left (no one answers there) is taken over.
// Nothing when the name cannot be listened at.
std::unique_ptr<InstanceListener> listenAt(const QString &name, std::function<void()> show);

} // namespace platform
