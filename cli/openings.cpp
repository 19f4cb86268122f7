#include "openings.h"

namespace {

// Each line: the six moves as {from, to} cells, then how the judges that
// chose it played it. Made by `chinesecheckers-cli openings` with its
// defaults, which kept these 50 of the first 101 random openings.
const suiteopening suite[] = {
#include "openingsuite.inc"
};

} // namespace

std::span<const suiteopening> openingsuite()
{
    return suite;
}
