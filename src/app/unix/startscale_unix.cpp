/*
 * Reports no usable screen area before start on this platform, and restarts the program in place
 * by executing its own binary through /proc/self/exe with the given arguments.
 */
#include "app/startscale.h"

#include <unistd.h>
#include <vector>

std::optional<QSize> platform::availableAreaBeforeStart()
{
    return std::nullopt;
}

void platform::startAgainInPlace(const QByteArrayList &arguments)
{
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    // execv requires the argument array to end with a null pointer.
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
}
