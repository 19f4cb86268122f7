#include "stdstreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool holdstandardstreams()
{
    bool outputclosed = false;
    // In order: open() takes the lowest free descriptor, the closed one.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        outputclosed |= fd == 1;
        const int held = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
    return outputclosed;
}
