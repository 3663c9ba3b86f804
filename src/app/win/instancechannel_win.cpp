#include "app/instancechannel.h"
#include "netcfg/win/winfiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <sddl.h>
#include <thread>
#include <windows.h>

namespace {

std::wstring pipePath(const QString &name)
{
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

// Reads from pipe until a line has come or deadline passed, without a read that could wait
// longer: the bytes read.
QByteArray lineWithin(HANDLE pipe, const QDeadlineTimer &deadline, qsizetype most)
{
    QByteArray line;
    while (!line.contains('\n') && line.size() <= most) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
            break; // the other end has gone
        if (available == 0) {
            if (deadline.hasExpired())
                break;
            Sleep(10);
            continue;
        }
        char bytes[16];
        DWORD got = 0;
        if (!ReadFile(pipe, bytes, std::min<DWORD>(available, DWORD(sizeof bytes)), &got, nullptr))
            break;
        line.append(bytes, qsizetype(got));
    }
    return line;
}

// What the pipe's thread shares with the window's: where to ask for the window, while there
// is one.
struct Shared
{
    std::mutex mutex;
    QObject *receiver = nullptr;
    std::function<void()> show;
};

class PipeListener final : public platform::InstanceListener
{
public:
    PipeListener(win::Handle &&pipe, std::function<void()> show)
        : m_shared(std::make_shared<Shared>())
    {
        m_shared->receiver = &m_receiver;
        m_shared->show = std::move(show);
        // The thread waits for callers in ConnectNamedPipe, which nothing but a caller ends:
        // it is left to the process's end, and only reaches the window while it is there.
        std::thread([shared = m_shared, pipe = pipe.h] {
            for (;;) {
                if (!ConnectNamedPipe(pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED)
                    Sleep(100);
                const QByteArray request
                    = lineWithin(pipe, QDeadlineTimer(2000), qsizetype(sizeof platform::kShowRequest));
                if (request == platform::kShowRequest) {
                    const std::lock_guard<std::mutex> lock(shared->mutex);
                    if (shared->receiver)
                        QMetaObject::invokeMethod(
                            shared->receiver, [shared] { shared->show(); }, Qt::QueuedConnection);
                    DWORD written = 0;
                    WriteFile(pipe, platform::kShownAnswer, DWORD(sizeof platform::kShownAnswer - 1),
                              &written, nullptr);
                    FlushFileBuffers(pipe);
                }
                DisconnectNamedPipe(pipe);
            }
        }).detach();
        pipe.h = INVALID_HANDLE_VALUE; // the thread's now
    }
    ~PipeListener() override
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->receiver = nullptr; // m_receiver's queued calls go with it
    }

private:
    QObject m_receiver; // on the window's thread: where the pipe's thread posts show
    std::shared_ptr<Shared> m_shared;
};

} // namespace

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
    // The name carries the user's name and session, and its access list lets only this user
    // in (listenAt).
    return true;
}

bool platform::askToShow(const QString &name, int timeLimitMs)
{
    const std::wstring path = pipePath(name);
    const QDeadlineTimer deadline(timeLimitMs);
    win::Handle pipe;
    for (;;) {
        pipe.h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             0, nullptr);
        if (pipe.isOpen())
            break;
        // Busy: the running start answers another; wait for it, within the limit.
        if (GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired()
            || !WaitNamedPipeW(path.c_str(), DWORD(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    DWORD written = 0;
    if (!WriteFile(pipe.h, kShowRequest, DWORD(sizeof kShowRequest - 1), &written, nullptr)
        || written != sizeof kShowRequest - 1)
        return false;
    return lineWithin(pipe.h, deadline, qsizetype(sizeof kShownAnswer)) == kShownAnswer;
}

std::unique_ptr<platform::InstanceListener> platform::listenAt(const QString &name,
                                                               std::function<void()> show)
{
    // Only this user may open the pipe. The first instance of its name, or none: a pipe ends
    // with its process, so one that exists is a live start's that did not answer.
    const QString sid = win::currentUserSid();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (sid.isEmpty()
        || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<LPCWSTR>(QStringLiteral("D:P(A;;GA;;;%1)").arg(sid).utf16()),
            SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    SECURITY_ATTRIBUTES attributes {sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    win::Handle pipe(CreateNamedPipeW(
        pipePath(name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64, 64, 0,
        &attributes));
    LocalFree(descriptor);
    if (!pipe.isOpen())
        return nullptr;
    return std::make_unique<PipeListener>(std::move(pipe), std::move(show));
}
