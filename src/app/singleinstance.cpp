#include "app/singleinstance.h"

#include "app/instancechannel.h"
#include "widgets/desktophints.h"

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const QString &name, int timeLimitMs)
{
    if (name.isEmpty() || !platform::isOurServer(name))
        return Claim::Alone;
    // The running start may bring its window to the front only if we, whom the user just
    // started, let it (Windows).
    allowActivationByAnyProcess();
    if (platform::askToShow(name, timeLimitMs))
        return Claim::Running;
    m_listener = platform::listenAt(name, [this] { emit activationRequested(); });
    return m_listener ? Claim::First : Claim::Alone;
}
