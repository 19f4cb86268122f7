#include "gamestate.h"

boardcells initialcells()
{
    boardcells b;
    initialboard(b.data());
    return b;
}
