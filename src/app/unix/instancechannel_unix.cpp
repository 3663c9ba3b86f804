#include "app/instancechannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

namespace {

using platform::InstanceListener;
using platform::kShowRequest;
using platform::kShownAnswer;

// The socket's address for a name, or false when the name is too long for one.
bool addressOf(const QString &name, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(name);
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Waits for events on fd until deadline; false when it passed first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd watched {fd, events, 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, int(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

struct Socket
{
    int fd = -1;
    explicit Socket(int descriptor)
        : fd(descriptor)
    { }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// One later start's connection: its request read, answered, and closed.
class Caller : public QObject
{
public:
    Caller(int fd, const std::function<void()> &show, QObject *parent)
        : QObject(parent)
        , m_socket(fd)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_show(show)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::read);
    }

private:
    void read()
    {
        char bytes[16];
        const ssize_t got = ::read(m_socket.fd, bytes, sizeof bytes);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got > 0)
            m_request.append(bytes, got);
        if (got > 0 && !m_request.contains('\n') && m_request.size() <= qsizetype(sizeof kShowRequest))
            return;
        m_notifier.setEnabled(false);
        if (m_request == kShowRequest) {
            m_show();
            ::send(m_socket.fd, kShownAnswer, sizeof kShownAnswer - 1, MSG_NOSIGNAL);
        }
        deleteLater(); // an end, anything else, or more than a start of ours says
    }

    Socket m_socket;
    QSocketNotifier m_notifier;
    std::function<void()> m_show;
    QByteArray m_request;
};

class SocketListener final : public QObject, public InstanceListener
{
public:
    SocketListener(int fd, const QString &name, std::function<void()> show)
        : m_socket(fd)
        , m_name(name)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_show(std::move(show))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            int caller = -1;
            while ((caller = ::accept4(m_socket.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC))
                   >= 0)
                new Caller(caller, m_show, this);
        });
    }
    ~SocketListener() override { ::unlink(QFile::encodeName(m_name).constData()); }

private:
    Socket m_socket;
    QString m_name;
    QSocketNotifier m_notifier;
    std::function<void()> m_show;
};

} // namespace

bool platform::askToShow(const QString &name, int timeLimitMs)
{
    sockaddr_un address;
    if (!addressOf(name, address))
        return false;
    const QDeadlineTimer deadline(timeLimitMs);
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd < 0)
        return false;
    if (::connect(socket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A full backlog: the running start is slow to accept. Anything else: nobody there.
        int error = 0;
        socklen_t size = sizeof error;
        if ((errno != EAGAIN && errno != EINPROGRESS) || !waitFor(socket.fd, POLLOUT, deadline)
            || ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    if (::send(socket.fd, kShowRequest, sizeof kShowRequest - 1, MSG_NOSIGNAL)
        != ssize_t(sizeof kShowRequest - 1))
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= qsizetype(sizeof kShownAnswer)) {
        if (!waitFor(socket.fd, POLLIN, deadline))
            return false;
        char bytes[16];
        const ssize_t got = ::read(socket.fd, bytes, sizeof bytes);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (got > 0)
            answer.append(bytes, got);
    }
    return answer == kShownAnswer;
}

std::unique_ptr<platform::InstanceListener> platform::listenAt(const QString &name,
                                                               std::function<void()> show)
{
    sockaddr_un address;
    if (!addressOf(name, address))
        return nullptr;
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd < 0)
        return nullptr;
    const auto bound = [&] {
        return ::bind(socket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    };
    // A socket that nobody answered at (the caller asked first) is a crashed run's: taken over.
    if (!bound() && !(errno == EADDRINUSE && isOurServer(name) && ::unlink(address.sun_path) == 0
                      && bound()))
        return nullptr;
    // The user's alone, also where the folder is everybody's (the temporary folder).
    if (::chmod(address.sun_path, 0600) != 0 || ::listen(socket.fd, 8) != 0) {
        ::unlink(address.sun_path);
        return nullptr;
    }
    const int fd = socket.fd;
    socket.fd = -1;
    return std::make_unique<SocketListener>(fd, name, std::move(show));
}
