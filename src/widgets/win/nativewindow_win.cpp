#include "widgets/nativewindow.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

void platform::setToolWindowStyle(QWidget *window)
{
    if (QGuiApplication::platformName() != u"windows")
        return; // the tests' offscreen platform has no native windows
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // The task bar reads the style when the window is shown: set while it is hidden. Qt sets
    // the styles again only when the window's flags change, which ours never do.
    if (!(style & WS_EX_TOOLWINDOW))
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
}

void platform::allowForegroundToAnyProcess()
{
    AllowSetForegroundWindow(ASFW_ANY);
}
