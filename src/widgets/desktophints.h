#pragma once

#include <Qt>

class QSize;
class QWidget;

// How a borderless window of ours stays out of the task bar and the window switcher.
//
// Our windows are dialog windows of the application, on every system, and take the keyboard
// when they appear. Not Qt's tool windows: Windows shows those without activating them
// (SW_SHOWNOACTIVATE), so that neither the launcher at start nor a setup window opened from it
// would have the keyboard; and on X11 a tool window is only a "utility" window, which task
// bars list all the same. On Windows the native window gets the tool-window style
// (WS_EX_TOOLWINDOW) itself, which leaves it out of the task bar and Alt+Tab and still lets it
// be activated; on X11 it carries _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER. Not
// ordinary windows: a window manager may take an ordinary window that skips the task bar for a
// helper that it gives no focus, neither when it appears nor when a dialog over it closes (openbox
// does). Nor tool windows: Qt raises an X11 tool window just before it maps it, and the window
// system's answer to that misleads Qt about the window's place (see FramelessWindow::setVisible).
Qt::WindowFlags unlistedWindowFlags();

// Marks the window's native window as one to leave out of the task bar and the pager. Call it
// before every mapping: a window manager drops the state of a window that is withdrawn.
// Creates the native window if it does not exist yet (X11 and Windows' own platform). Does
// nothing elsewhere.
void keepOutOfTaskBar(QWidget *window);

// Gives the shown window the keyboard: active, restored if it was minimised, and raised
// over the others when it is already on screen. A window shown by Qt is not always activated by the
// window system (a window manager may leave a new window unfocused, and a window that is already
// shown is not activated again), so every window of ours asks for it once it is shown. On Windows
// the process must be allowed to set the foreground window: one that the user just started or
// clicked is, and a second start allows the running one (allowActivationByAnyProcess).
void takeKeyboard(QWidget *window);

// Lets another process of ours bring its window to the front: on Windows only the process the
// user is working in may set the foreground window, and it may pass that right on. Does
// nothing elsewhere.
void allowActivationByAnyProcess();

// The largest scale, at most 1, at which a window of this size fits into the available part
// of a screen (both in device-independent pixels at the scale in force), rounded down to a
// hundredth so that the window's pixels, rounded up, still fit; 1 for an empty area.
double fittingScale(const QSize &window, const QSize &available);
