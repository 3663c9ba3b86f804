#include "widgets/nativewindow.h"

// X11 keeps a window out of the task bar by its state (desktophints.cpp), and any client may
// ask for the active window.
void platform::setToolWindowStyle(QWidget *) { }

void platform::allowForegroundToAnyProcess() { }
