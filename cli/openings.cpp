#include "openings.h"

namespace {

// Each line: the six moves as {from, to} cells, then how the judges that
// chose it played it (see the command that makes it).
const suiteopening suite[] = {
#include "openingsuite.inc"
};

} // namespace

std::span<const suiteopening> openingsuite()
{
    return suite;
}
