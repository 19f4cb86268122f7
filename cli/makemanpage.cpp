// Writes the tool's manual page (roff) to standard output, for the build.
#include <cstdio>

#include "tool.h"

int main()
{
    std::fputs(manpage().c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? exitok : exitfailed;
}
