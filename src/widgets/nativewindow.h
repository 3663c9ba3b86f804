#pragma once

class QWidget;

// The system's half of the desktop hints (desktophints.h), one file per platform.
namespace platform {

// Windows' own platform: gives the window's native window (created if need be) the
// tool-window style before it is shown, so that the task bar and Alt+Tab leave it out.
// Elsewhere nothing.
void setToolWindowStyle(QWidget *window);

// Windows: lets any process set the foreground window once (AllowSetForegroundWindow), a right
// this process has while the user works in it. Elsewhere nothing.
void allowForegroundToAnyProcess();

} // namespace platform
