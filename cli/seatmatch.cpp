/*
 * Plays, records and sums up matches of three or more players. Entrants rotate through the seats
 * game by game, and each block of games shares one random opening. runseatmatch plays games on
 * worker threads, each with its own seatplayers, and takes them back in game order to tally, print
 * and write as JSON records. readseatrecord reads a record back, replays its moves and checks them
 * against the end the record states. The summary turns each entrant's place counts and scores into
 * first-place rates and mean scores with 95% margins.
 */
#include "seatmatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "bounds.h"
#include "matchrecords.h"
#include "player.h"

namespace {

using ojson = nlohmann::ordered_json;

// These names are the record's "end" field. Any ending outside the four named cases is written as
// "unfinished".
const char *endname(ending how)
{
    switch (how) {
    case ending::filled: return "placed";
    case ending::repetition: return "repetition";
    case ending::movelimit: return "move limit";
    case ending::nomoves: return "no moves";
    default: return "unfinished";
    }
}

std::optional<ending> endnamed(const std::string &name)
{
    // Recognises only the four named endings, so "unfinished" yields nullopt and readseatrecord
    // reports it as a mismatch.
    for (const ending e : {ending::filled, ending::repetition, ending::movelimit, ending::nomoves})
        if (name == endname(e))
            return e;
    return std::nullopt;
}

std::string ordinal(int place)
{
    // Places here run from 1 to the player count, at most six.
    const char *suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}

// The opening of a block: random moves drawn for the block alone.
std::vector<piecemove> blockopening(const seatsetup &setup, int block)
{
    // Seeded from the match seed and the block number alone, so every game of a block gets the
    // same opening, and a different seed gives different openings.
    std::seed_seq seq{setup.base.seed, static_cast<std::uint32_t>(block), 2u};
    std::mt19937 gen(seq);
    game g(setup.players, setup.rules());
    const std::unique_ptr<player> random = makeplayer({.heuristic = playerkind::random});
    const std::atomic<bool> never{false};
    // Stops early if the random moves end the game. The stop flag is never raised, so the random
    // player always finishes its choice.
    for (int k = 0; k < setup.openingplies() && !g.result().over(); ++k)
        g.play(random->choose(g, {}, gen, never).move);
    return g.played();
}

} // namespace

gamerules seatsetup::rules() const
{
    // A profile without a move limit takes the match's maxmoves.
    gamerules r = rulesof(profile, players);
    if (r.maxplies == 0)
        r.maxplies = base.maxmoves;
    return r;
}

int seatsetup::openingplies() const
{
    // A negative count means one opening move per player; 4 players get 4.
    return base.openingplies < 0 ? players : base.openingplies;
}

bool seatsetup::samematch(const seatsetup &other) const
{
    // Compares the effective opening length, so -1 and an explicit value equal to the player count
    // match. firstgame is not compared, so runs starting at different games can be parts of one
    // match.
    return players == other.players && entrants == other.entrants && base.maxmoves == other.base.maxmoves &&
           openingplies() == other.openingplies() && base.seed == other.base.seed && profile == other.profile;
}

std::vector<int> seatingof(int players, int number)
{
    // Rotates the seats by one entrant per game. With 4 players, game 6 gives rotation 1 and
    // seating {1, 2, 3, 0}, so seat 0 holds entrant 1. After players games every entrant has sat
    // in every seat.
    const int rotation = (number - 1) % players;
    std::vector<int> seating(static_cast<std::size_t>(players));
    for (int s = 0; s < players; ++s)
        seating[s] = (s + rotation) % players;
    return seating;
}

seatplayers::seatplayers(const seatsetup &setup)
{
    // One engine per entrant, reused for every game this set plays.
    for (const playersettings &s : setup.entrants)
        entrants.push_back(makeplayer(s));
}

seatgame playseatgame(seatplayers &players, const seatsetup &setup, int number)
{
    seatgame result;
    result.number = number;
    result.entrantof = seatingof(setup.players, number);
    result.seat.resize(static_cast<std::size_t>(setup.players));
    result.longest.resize(static_cast<std::size_t>(setup.players));
    // Block numbers start at 1, and a block covers one full rotation: with 3 players, games 1 to 3
    // are block 1 and game 4 starts block 2.
    const std::vector<piecemove> opening = blockopening(setup, (number - 1) / setup.players + 1);
    // A generator of its own for each game, apart from the block's opening generator.
    std::mt19937 gen = gamegenerator(setup.base.seed, number);
    game g(setup.players, setup.rules());
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            // The first opening.size() plies are replayed from the opening and are not counted as
            // the entrants' own moves.
            const int turn = g.plies();
            const int seat = g.currentplayer();
            sidestats &stats = result.seat[seat];
            piecemove m;
            if (turn < static_cast<int>(opening.size())) {
                m = opening[turn];
            } else {
                player &p = *players.entrants[result.entrantof[seat]];
                const auto start = std::chrono::steady_clock::now();
                const choice chosen = p.choose(g, limitsof(p.settings(), gamemillis), gen, players.stop);
                const auto elapsed = std::chrono::steady_clock::now() - start;
                // A search stopped by the shared flag returns no move rather than its partial
                // choice.
                if (chosen.stopped)
                    return std::nullopt;
                m = chosen.move;
                // from < 0 marks a pass. Passes add nothing to moves, nodes or time, but they are
                // counted for opening and chosen moves alike.
                if (m.from >= 0) {
                    ++stats.moves;
                    stats.nodes += chosen.nodes;
                    stats.time += elapsed;
                    result.longest[seat] = std::max(result.longest[seat], milliseconds(elapsed));
                }
            }
            if (m.from < 0)
                ++stats.passes;
            return m;
        },
        [](const game &) {});
    result.end = g.result();
    // No more than the plies actually played.
    result.openingmoves = std::min(static_cast<int>(opening.size()), g.plies());
    result.played = g.played();
    return result;
}

// One entrant per player, each with a count for every place.
seattally::seattally(int players) : of(static_cast<std::size_t>(players))
{
    for (entrant &e : of)
        e.places.assign(static_cast<std::size_t>(players), 0);
}

void seattally::add(const seatgame &g)
{
    ++games;
    // Only games that ended by filling count as finished in play.
    finished += g.end.how == ending::filled;
    const auto scores = placescores(static_cast<int>(of.size()));
    // places lists seats from best to worst, and entrantof turns a seat into its entrant. Summing
    // each score and its square lets the summary compute a mean and a variance without keeping the
    // games.
    for (std::size_t place = 0; place < g.end.places.size(); ++place) {
        const int seat = g.end.places[place];
        entrant &e = of[g.entrantof[seat]];
        ++e.places[place];
        e.score += scores[place];
        e.squares += scores[place] * scores[place];
    }
    for (std::size_t seat = 0; seat < g.seat.size(); ++seat) {
        entrant &e = of[g.entrantof[seat]];
        const sidestats &s = g.seat[seat];
        e.chosen += s.moves;
        e.nodes += s.nodes;
        e.microseconds += std::chrono::round<std::chrono::microseconds>(s.time).count();
        // Checked because a record read back may list fewer longest times than seats.
        if (seat < g.longest.size())
            e.longest = std::max(e.longest, g.longest[seat]);
    }
}

ojson seatrecord(const seatsetup &setup, const seatgame &g)
{
    ojson entrants = ojson::array(), seats = ojson::array(), places = ojson::array(), figures = ojson::array();
    for (const playersettings &p : setup.entrants)
        entrants.push_back(playername(p));
    for (const int e : g.entrantof)
        seats.push_back(playername(setup.entrants[e]));
    for (const int s : g.end.places)
        places.push_back(s);
    for (const sidestats &s : g.seat)
        figures.push_back({{"moves", s.moves},
                           {"passes", s.passes},
                           {"nodes", s.nodes},
                           {"ms", thousandths(milliseconds(s.time))}});
    ojson longest = ojson::array();
    for (const double ms : g.longest)
        longest.push_back(thousandths(ms));
    ojson moves = ojson::array();
    // Passes are written as null, other moves as [from, to]. readseatrecord reads both back.
    for (const piecemove &m : g.played)
        moves.push_back(m.from < 0 ? ojson(nullptr) : ojson::array({m.from, m.to}));
    // An ordered object keeps the keys in this order. "player_count" is the key isseatrecord
    // tests.
    return {{"game", g.number},
            {"player_count", setup.players},
            {"entrants", entrants},
            {"rules", profileof(setup.rules().profile).notation},
            {"max_moves", setup.base.maxmoves},
            {"openings", setup.openingplies()},
            {"seed", setup.base.seed},
            {"seats", seats},
            {"places", places},
            {"end", endname(g.end.how)},
            {"moves", g.played.size()},
            {"opening_moves", g.openingmoves},
            {"seat_figures", figures},
            {"longest_ms", longest},
            {"played", moves}};
}

bool isseatrecord(const nlohmann::json &record)
{
    return record.is_object() && record.contains("player_count");
}

// Returns an empty string when the record is good, otherwise what is wrong. A missing key, a wrong
// type or an index out of range throws from at() or get() and is caught below.
std::string readseatrecord(const nlohmann::json &r, seatsetup &setup, seatgame &g)
{
    try {
        setup.players = r.at("player_count").get<int>();
        // Rejects 2 even where validplayercount accepts it.
        if (!validplayercount(setup.players) || setup.players == 2)
            return "player_count must be 3, 4 or 6";
        setup.entrants.clear();
        for (const auto &name : r.at("entrants")) {
            std::string error;
            const auto p = parseplayer(name.get<std::string>(), error);
            if (!p)
                return error;
            setup.entrants.push_back(*p);
        }
        if (static_cast<int>(setup.entrants.size()) != setup.players)
            return "entrants must name one player a seat";
        const auto profile = parseprofile(r.at("rules").get<std::string>());
        if (!profile)
            return "unknown rules";
        setup.base.maxmoves = r.at("max_moves").get<int>();
        setup.base.openingplies = r.at("openings").get<int>();
        if (setup.base.openingplies < 0)
            return "openings must be a number of moves";
        setup.base.seed = r.at("seed").get<std::uint32_t>();
        g.number = r.at("game").get<int>();
        if (g.number < 1)
            return "game must be a number from 1";
        // The seating is recomputed from the game number, and each seat must carry the name of the
        // entrant that rotation puts there.
        g.entrantof = seatingof(setup.players, g.number);
        for (int s = 0; s < setup.players; ++s)
            if (r.at("seats").at(s).get<std::string>() != playername(setup.entrants[g.entrantof[s]]))
                return "seat " + std::to_string(s) + " is not the seat rotation's";
        g.openingmoves = r.at("opening_moves").get<int>();
        g.seat.assign(static_cast<std::size_t>(setup.players), {});
        for (int s = 0; s < setup.players; ++s) {
            const auto &f = r.at("seat_figures").at(s);
            g.seat[s].moves = f.at("moves").get<int>();
            g.seat[s].passes = f.at("passes").get<int>();
            g.seat[s].nodes = f.at("nodes").get<long long>();
            // Stored milliseconds are turned back into a steady_clock duration.
            g.seat[s].time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double, std::milli>(f.at("ms").get<double>()));
        }
        g.longest.clear();
        for (const auto &ms : r.at("longest_ms"))
            g.longest.push_back(ms.get<double>());
        g.played.clear();
        for (const auto &m : r.at("played")) {
            if (m.is_null())
                g.played.push_back({});
            else
                g.played.push_back({m.at(0).get<int>(), m.at(1).get<int>()});
        }
        // Set before rules() is used, since rules() reads profile.
        setup.profile = *profile;
        // The end and places are derived by replaying the moves, and every move must be legal for
        // the seat to move.
        game replay(setup.players, setup.rules());
        for (const piecemove &m : g.played) {
            if (!replay.legal(m))
                return "move " + std::to_string(replay.plies() + 1) + " is not one seat " +
                       std::to_string(replay.currentplayer()) + " can make";
            replay.play(m);
        }
        g.end = replay.result();
        std::vector<int> places;
        for (const auto &p : r.at("places"))
            places.push_back(p.get<int>());
        const auto end = endnamed(r.at("end").get<std::string>());
        // Both the stated end and the places must agree with the replay.
        if (!end || *end != g.end.how || places != g.end.places)
            return "the game does not end as the record says";
        if (static_cast<int>(g.played.size()) != r.at("moves").get<int>())
            return "moves does not count the moves played";
        return "";
    } catch (const nlohmann::json::exception &e) {
        return std::string("not a record of a game of more than two players: ") + e.what();
    }
}

void writeseatgame(std::FILE *out, const seatsetup &setup, const seatgame &g)
{
    std::fprintf(out, "game %d:", g.number);
    for (std::size_t place = 0; place < g.end.places.size(); ++place) {
        const int seat = g.end.places[place];
        // Entrants are numbered from 1 and seats from 0.
        std::fprintf(out, "%s %s player %d (seat %d)", place ? "," : "", ordinal(static_cast<int>(place) + 1).c_str(),
                     g.entrantof[seat] + 1, seat);
    }
    std::fprintf(out, "; %zu moves, %s", g.played.size(), endname(g.end.how));
    (void)setup;
    std::fprintf(out, "\n");
}

void writeseatsummary(std::FILE *out, const seatsetup &setup, const seattally &t)
{
    const auto scores = placescores(setup.players);
    // The wording of the unfinished games follows whether the rules allow draws.
    std::fprintf(out, "\n%d players, %s rules, %d games: %d finished in play, %d ended by %s\n", setup.players,
                 profileof(setup.rules().profile).notation, t.games, t.finished, t.games - t.finished,
                 setup.rules().draws ? "the move limit or repetition (the rest placed by distance to goal)"
                                     : "the move cap (the rest placed by distance to goal)");
    std::fprintf(out, "place scores:");
    for (const double s : scores)
        std::fprintf(out, " %g", s);
    std::fprintf(out, "\n\nplayer                    ");
    for (int p = 1; p <= setup.players; ++p)
        std::fprintf(out, " %5s", ordinal(p).c_str());
    std::fprintf(out, "   1st rate         score  nodes/move  ms/move  longest ms\n");
    for (std::size_t k = 0; k < t.of.size(); ++k) {
        const seattally::entrant &e = t.of[k];
        const std::string name = std::to_string(k + 1) + " " + playername(setup.entrants[k]);
        std::fprintf(out, "%-26s", name.c_str());
        for (const int n : e.places)
            std::fprintf(out, " %5d", n);
        // With n games: mean place score, sample variance over n - 1 (clamped at 0 against
        // rounding), and a normal 95% margin. The first-place rate uses a binomial margin: 25
        // firsts in 100 games give 25.0+/-8.5%.
        const double n = t.games;
        const double mean = n ? e.score / n : 0;
        const double var = n > 1 ? std::max(0.0, (e.squares - n * mean * mean) / (n - 1)) : 0;
        const double margin = n ? 1.96 * std::sqrt(var / n) : 0;
        const double first = n ? e.places[0] / n : 0;
        const double firstmargin = n ? 1.96 * std::sqrt(first * (1 - first) / n) : 0;
        // Nodes and milliseconds are averaged over the entrant's chosen moves, showing 0 when it
        // chose none.
        std::fprintf(out, "  %4.1f+/-%4.1f%%  %.3f+/-%.3f  %10.1f  %7.2f  %10.1f\n", 100 * first, 100 * firstmargin,
                     mean, margin, e.chosen ? static_cast<double>(e.nodes) / e.chosen : 0.0,
                     e.chosen ? e.microseconds / 1000.0 / e.chosen : 0.0, e.longest);
    }
    std::fprintf(out, "(+/-: 95 %% confidence)\n");
}

// Returns nullopt, with no summary, when a record write fails or carryon says no.
std::optional<seattally> runseatmatch(const seatsetup &setup, int ngames, int jobs, std::FILE *out,
                                      std::FILE *records, const std::function<bool()> &carryon)
{
    std::mutex lock;
    std::condition_variable ready;
    std::map<int, seatgame> done;
    int next = 0;
    bool stopping = false;
    std::vector<std::unique_ptr<seatplayers>> perthread;
    std::vector<std::thread> threads;
    // Jobs are clamped to 1 through ngames; with ngames 0 a single worker starts and finds nothing
    // to claim.
    jobs = std::max(1, std::min(jobs, ngames));
    for (int j = 0; j < jobs; ++j)
        perthread.push_back(std::make_unique<seatplayers>(setup));
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([&, j] {
            for (;;) {
                int n;
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    // Workers claim 0-based game indices under the lock, and no new game is
                    // claimed once stopping is set.
                    if (stopping || next >= ngames)
                        return;
                    n = next++;
                }
                // The index is offset by firstgame to give the game number, which sets the seating
                // and the opening block.
                seatgame g = playseatgame(*perthread[j], setup, setup.base.firstgame + n);
                const std::lock_guard<std::mutex> hold(lock);
                // Keyed by index, so the main thread can take games in order even when they finish
                // out of order.
                done.emplace(n, std::move(g));
                ready.notify_all();
            }
        });
    seattally tally(setup.players);
    bool ok = true;
    for (int n = 0; n < ngames && ok; ++n) {
        seatgame g;
        {
            std::unique_lock<std::mutex> hold(lock);
            // Waits for game n itself, not for whichever game finished first.
            ready.wait(hold, [&] { return done.count(n) > 0; });
            g = std::move(done.at(n));
            done.erase(n);
        }
        tally.add(g);
        if (out)
            writeseatgame(out, setup, g);
        // A negative return from fprintf counts as a failed write.
        if (records && std::fprintf(records, "%s\n", seatrecord(setup, g).dump().c_str()) < 0)
            ok = false;
        if (ok && carryon && !carryon())
            ok = false;
    }
    {
        const std::lock_guard<std::mutex> hold(lock);
        // Stops further claims. On failure the stop flags below also cut short the games in play,
        // and finished games not yet taken are dropped.
        stopping = true;
    }
    if (!ok)
        for (auto &p : perthread)
            p->stop = true;
    for (std::thread &t : threads)
        t.join();
    if (!ok)
        return std::nullopt;
    if (out)
        writeseatsummary(out, setup, tally);
    return tally;
}
