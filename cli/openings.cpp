#include "openings.h"

#include <random>
#include <set>
#include <string>

#include "board.h"
#include "elo.h"
#include "matchplay.h"
#include "rules.h"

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

std::vector<judgedopening> makeopenings(int count, int plies, std::uint32_t seed,
                                        const std::vector<playersettings> &judges, int maxmoves,
                                        int maxcandidates, const std::function<void(int, int)> &progress)
{
    const gamerules rules{.maxplies = maxmoves};
    // A candidate has its plies whatever the judges' move limit.
    gamerules candidaterules = rules;
    candidaterules.maxplies = 0;
    std::vector<judgedopening> kept;
    std::set<std::string> positions;
    for (int tried = 1; tried <= maxcandidates && static_cast<int>(kept.size()) < count; ++tried) {
        std::mt19937 gen = gamegenerator(seed, tried);
        const game opening = randomopening(candidaterules, plies, gen);
        judgedopening o{.moves = opening.played()};
        const std::string position(opening.board289(), boardsize);
        if (opening.plies() == plies && !gameover(opening.board289()) && !positions.contains(position)) {
            for (const playersettings &judge : judges) {
                const playersettings both[2] = {judge, judge};
                const gameresult g = playgame(both, rules, o.moves, gen);
                (g.winner == 0 ? o.firstwins : g.winner == 1 ? o.secondwins : o.unfinished)++;
            }
            const double score = scoreof(o.firstwins, o.secondwins, o.unfinished);
            if (score * 3 >= 1 && score * 3 <= 2) {
                positions.insert(position);
                kept.push_back(std::move(o));
            }
        }
        if (progress)
            progress(tried, static_cast<int>(kept.size()));
    }
    return kept;
}
