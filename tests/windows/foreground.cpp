// Prints the title of the foreground window (Windows' active window, the one that has the
// keyboard) as UTF-8, and nothing when there is none: the desktop test asks it.
#include <windows.h>

#include <cstdio>

int main()
{
    wchar_t title[256];
    char text[1024];
    HWND window = GetForegroundWindow();
    if (!window || !GetWindowTextW(window, title, 256))
        return 0;
    if (WideCharToMultiByte(CP_UTF8, 0, title, -1, text, sizeof text, nullptr, nullptr))
        std::puts(text);
    return 0;
}
