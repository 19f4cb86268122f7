#include "cli.h"

int main(int argc, char **argv)
{
    return runtool(argc, argv);
}
