#include "app/startscale.h"

#include <shellscalingapi.h>
#include <windows.h>

std::optional<QSize> platform::availableAreaBeforeStart()
{
    // The program is aware of each monitor's DPI from its manifest on, so the work area comes
    // in the monitor's pixels, which Qt divides by the monitor's DPI over 96.
    const HMONITOR monitor = MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!GetMonitorInfoW(monitor, &info)
        || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0
        || dpiY == 0)
        return std::nullopt;
    const RECT &work = info.rcWork;
    return QSize(int((work.right - work.left) * 96 / dpiX), int((work.bottom - work.top) * 96 / dpiY));
}

void platform::startAgainInPlace(const QByteArrayList &) { }
