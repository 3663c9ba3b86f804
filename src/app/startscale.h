#pragma once

#include <QByteArrayList>
#include <QSize>

#include <optional>

// The system's half of the scale at which the windows fit their screen (main.cpp), one file
// per platform. Qt takes its scale factor only as it starts, so the screen must be known
// before, or the program starts again.
namespace platform {

// The available part of the primary screen (the task bar left out), in the device-independent
// pixels that Qt will give it, when the system tells it before Qt starts (Windows: the
// monitor's work area and its DPI); else nothing (X11: only a connection to the display tells,
// which costs a start as much as Qt's own does).
std::optional<QSize> availableAreaBeforeStart();

// Runs this program again in this process, with arguments (its own, as it was started) and the
// environment as it is now (POSIX: exec). Returns only when it could not, or where the system
// has no such thing (Windows, which needs it not).
void startAgainInPlace(const QByteArrayList &arguments);

} // namespace platform
