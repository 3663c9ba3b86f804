// Prints the title of the foreground window (Windows' active window, the one that has the
// keyboard) as UTF-8, then "tool window" when the task bar leaves it out (WS_EX_TOOLWINDOW)
// or else "listed"; nothing when there is none. The desktop test asks it.
#include <cstdio>
#include <windows.h>

int main()
{
    wchar_t title[256];
    char text[1024];
    HWND window = GetForegroundWindow();
    if (!window || !GetWindowTextW(window, title, 256))
        return 0;
    if (!WideCharToMultiByte(CP_UTF8, 0, title, -1, text, sizeof text, nullptr, nullptr))
        return 0;
    std::puts(text);
    std::puts(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW ? "tool window" : "listed");
    return 0;
}
