#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class InstanceListener;
}

// One window program per user session: a later start asks the running one to show its window
// and ends. Through a local server (a socket on POSIX systems, a named pipe on Windows) of the
// session's own name (instancechannel.h).
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First, // this start runs the windows and now listens for later ones
        Running, // another start runs them and was asked to show its window: end this one
        Alone, // no server could be named or made: this start runs without one
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Asks a running start to show its window, or else listens under the name. A name that a
    // crashed run left behind (no one answers there) is taken over; a start that does not
    // answer within the time limit counts as none.
    Claim claim(const QString &name, int timeLimitMs = kTimeLimitMs);

    static constexpr int kTimeLimitMs = 3000;

signals:
    // A later start asked for the window.
    void activationRequested();

private:
    std::unique_ptr<platform::InstanceListener> m_listener;
};
