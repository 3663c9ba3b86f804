#include "app/singleinstance.h"

#include "app/instancename.h"
#include "widgets/desktophints.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// What a later start says, and what the running one answers once it has shown its window.
constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";

// True when a running start answered that it shows its window.
bool askRunning(const QString &name, int timeLimitMs)
{
    if (!platform::isOurServer(name))
        return false;
    const QDeadlineTimer deadline(timeLimitMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    // The running start may bring its window to the front only if we, whom the user just
    // started, let it (Windows).
    allowActivationByAnyProcess();
    socket.write(kShow);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == kShown;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const QString &name, int timeLimitMs)
{
    if (name.isEmpty())
        return Claim::Alone;
    if (askRunning(name, timeLimitMs))
        return Claim::Running;
    if (!platform::isOurServer(name))
        return Claim::Alone;
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server->listen(name);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered there: a socket that a crashed run left (a pipe ends with its
        // process), or a start that hangs. Take the name over.
        QLocalServer::removeServer(name);
        listening = server->listen(name);
    }
    if (!listening) {
        delete server;
        return Claim::Alone;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    return Claim::First;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > qsizetype(sizeof kShow))
                    socket->disconnectFromServer(); // no start of ours says that much
                return;
            }
            if (socket->readLine() == kShow) {
                emit activationRequested();
                socket->write(kShown);
            }
            socket->disconnectFromServer();
        });
    }
}
