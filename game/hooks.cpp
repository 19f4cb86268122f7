/*
 * Routes a message to the installed box, or else prints it and answers 1.
 */
#include "hooks.h"

#include <cstdio>

gamehooks hooks;

int msgbox(const char *text)
{
    if (hooks.messagebox)
        return hooks.messagebox(text);
    std::fprintf(stderr, "cc: %s\n", text);
    return 1;
}
