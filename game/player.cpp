/*
 * Implements the computer players behind one interface and reads and writes their text notation. A
 * table of kinds pairs each notation with a factory, and makeplayer builds the row's random,
 * classic or Expert player. Each player's choose turns a game and limits into a choice. Classic
 * and Expert players hand games of more than two players to a multi::search, made on the first
 * such call and kept. parseplayer takes the kind and optional plies from the text before the first
 * comma, then applies each comma word in turn; playername writes a form that parseplayer reads
 * back, leaving out what matches the defaults.
 */
#include "player.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "bounds.h"
#include "expert.h"
#include "multisearch.h"
#include "rules.h"
#include "search.h"

namespace {

// A choice from the Expert's answer, of two players or more: stopped, its
// move is the best one so far.
template <class answer>
choice fromsearch(const answer &r, const std::atomic<bool> &stop)
{
    choice c;
    c.nodes = r.nodes;
    c.depth = r.depth;
    c.score = r.score;
    // The stop flag is read after the search has returned. If it is set, the answer's move goes to
    // sofar and move stays at its default, so a caller that plays c.move never plays a
    // half-finished search's move.
    c.stopped = stop.load(std::memory_order_relaxed);
    if (c.stopped)
        c.sofar = r.move;
    else
        c.move = r.move;
    return c;
}

// "H1 : Random": any legal move, drawn from the game's random numbers.
class randomplayer : public player {
public:
    explicit randomplayer(const playersettings &s) : player(s) {}

    // Ignores limits and stop, because drawing a move costs no search.
    choice choose(const game &g, const searchlimits &, std::mt19937 &random, const std::atomic<bool> &) override
    {
        choice c;
        c.move = randommove(g, random);
        return c;
    }

private:
    // A piece drawn among the side's first ten, then its destinations under
    // the game's rules in index order, each taken with probability 3/10,
    // until one is; {-1, -1} when the side has no legal move.
    static piecemove randommove(const game &g, std::mt19937 &gen)
    {
        // Collects at most ten squares holding the side's letter, in board index order.
        const char *board = g.board289();
        const char side = seatletter(g.players(), g.currentplayer());
        int pieces[10];
        int npieces = 0;
        for (int i = 0; i < boardsize && npieces < 10; ++i)
            if (board[i] == side)
                pieces[npieces++] = i;

        // Drawing only ends on a piece with a destination: make sure there is one.
        char map[boardsize];
        bool anymove = false;
        // findmoves clears map on each call, so each test sees only one piece's destinations; the
        // loop ends at the first piece that has any.
        for (int p = 0; p < npieces && !anymove; ++p) {
            findmoves(board, pieces[p], map, g.rules());
            anymove = std::memchr(map, 1, boardsize) != nullptr;
        }
        if (!anymove)
            return {};

        for (;;) {
            // npieces is at least 1 here, because some piece has a destination. For example, with
            // 10 pieces and gen() returning 23, piece index 3 is drawn.
            const int piece = pieces[gen() % npieces];
            findmoves(board, piece, map, g.rules());
            for (int i = 0; i < boardsize; ++i)
                if (map[i] == 1 && gen() % 10 >= 7)
                    return {piece, i};
        }
    }
};

// "H2 : Vertical" to "H5 : H4 + Back Moves": the classic search over the
// heuristic of its number, exactly the limits' depth deep.
template <int number>
class classicplayer : public player {
public:
    explicit classicplayer(const playersettings &s) : player(s) {}

    choice choose(const game &g, const searchlimits &limits, std::mt19937 &, const std::atomic<bool> &stop) override
    {
        // Classic players search two sides only. With more sides they fall back to a one-ply
        // multi-seat search, built once and reused.
        if (g.players() > 2) {
            // Two-player heuristics: in a larger game the greedy move.
            if (!greedy)
                greedy = std::make_unique<multi::search>(10);
            return fromsearch(greedy->choose(g, {.depth = 1, .forwardonly = settings().optmovegen}, &stop), stop);
        }
        // A positive limits.depth overrides the settings' plies. With plies 3 and depth 5, the
        // search goes 5 deep and reports depth 5; with depth 0 it keeps 3.
        playersettings active = settings();
        if (limits.depth > 0)
            active.plies = limits.depth;
        // The engine is kept between calls, so its per-move state is reset here: the game's rules,
        // the current overflow callback, and counters zeroed so nodes and overflows count this
        // move only.
        engine.usesettings(active);
        engine.rules = g.rules();
        engine.overflowed = overflowed;
        engine.nodes = 0;
        engine.overflows = 0;
        choice c;
        // number is this class's template argument, 1 to 4 for H2 to H5, passed as the heuristic.
        c.move = engine.search(g.board289(), g.currentplayer(), number, stop);
        c.stopped = stop.load(std::memory_order_relaxed);
        c.nodes = engine.nodes;
        c.overflows = engine.overflows;
        c.depth = active.plies;
        return c;
    }

private:
    searcher engine;
    std::unique_ptr<multi::search> greedy;
};

// "H6 : Expert": its own search, deepening within the limits, keeping its
// table from move to move; stopped, it still has the best move of its
// deepest finished depth.
class expertplayer : public player {
public:
    // The evaluation weights reach the two-player engine once, at construction.
    explicit expertplayer(const playersettings &s) : player(s) { engine.eval = s.weights; }

    choice choose(const game &g, const searchlimits &limits, std::mt19937 &, const std::atomic<bool> &stop) override
    {
        if (g.players() > 2) {
            // Made on the first call with more than two players and kept. It takes the same
            // weights as the two-player engine.
            if (!seats) {
                seats = std::make_unique<multi::search>();
                seats->eval = settings().weights;
            }
            // Only a paranoid setting selects paranoid; every other value searches with brs.
            const multi::limits l{.depth = limits.depth,
                                  .nodes = limits.nodes,
                                  .millis = limits.millis,
                                  .how = settings().search == seatsearch::paranoid ? multi::method::paranoid
                                                                                   : multi::method::brs,
                                  .forwardonly = settings().optmovegen};
            return fromsearch(seats->choose(g, l, &stop), stop);
        }
        // The caller's depth, node and time limits pass through unchanged; forwardonly follows the
        // optmovegen flag.
        const expert::limits l{.depth = limits.depth,
                               .nodes = limits.nodes,
                               .millis = limits.millis,
                               .forwardonly = settings().optmovegen};
        return fromsearch(engine.choose(g, l, &stop), stop);
    }

private:
    expert::search engine;
    // Made for the first game of more than two players.
    std::unique_ptr<multi::search> seats;
};

template <class kind>
std::unique_ptr<player> make(const playersettings &s)
{
    return std::make_unique<kind>(s);
}

// A row's index is its setting number. Only H6 has expertwords set, which gates search= and the
// name=N words in parseplayer.
constexpr kindinfo kinds[] = {
    {playerkind::random, "H1", CC_TRANSLATE_NOOP("players", "H1 : Random"), "Random", false, make<randomplayer>},
    {playerkind::vertical, "H2", CC_TRANSLATE_NOOP("players", "H2 : Vertical"), "Vertical", false,
     make<classicplayer<1>>},
    {playerkind::horizontal, "H3", CC_TRANSLATE_NOOP("players", "H3 : H2 + Horizontal"), "VH", false,
     make<classicplayer<2>>},
    {playerkind::split, "H4", CC_TRANSLATE_NOOP("players", "H4 : H3 + Split"), "VHSplit", false,
     make<classicplayer<3>>},
    {playerkind::backmoves, "H5", CC_TRANSLATE_NOOP("players", "H5 : H4 + Back Moves"), "VHSBack", false,
     make<classicplayer<4>>},
    {playerkind::expert, "H6", CC_TRANSLATE_NOOP("players", "H6 : Expert"), "Expert", true, make<expertplayer>},
};

// Each row pairs the notation's on and off words with the playersettings flag they set.
constexpr speedoption options[] = {
    {"opt", "noopt", CC_TRANSLATE_NOOP("players", "Optimize Movegen"), &playersettings::optmovegen},
    {"sort", "nosort", CC_TRANSLATE_NOOP("players", "Sort Moves"), &playersettings::sortmoves},
    {"best", "nobest", CC_TRANSLATE_NOOP("players", "Best Move First"), &playersettings::bestmovefirst},
};

} // namespace

// Counts that validplayercount rejects fail for every kind. Otherwise two players suit every kind,
// and other counts suit only the random player and the Expert.
bool playsplayers(playerkind kind, int players)
{
    if (!validplayercount(players))
        return false;
    return players == 2 || kind == playerkind::random || kind == playerkind::expert;
}

std::span<const speedoption> speedoptions()
{
    return options;
}

std::span<const kindinfo> playerkinds()
{
    return kinds;
}

// Returns the row's index by linear search; that index is the kind's setting.
int settingof(playerkind kind)
{
    const auto k = std::find_if(std::begin(kinds), std::end(kinds), [kind](const kindinfo &i) { return i.kind == kind; });
    return static_cast<int>(k - std::begin(kinds));
}

const kindinfo &kindof(playerkind kind)
{
    return kinds[settingof(kind)];
}

// Settings outside the table's range have no kind.
std::optional<playerkind> kindofsetting(int setting)
{
    if (setting < 0 || setting >= static_cast<int>(std::size(kinds)))
        return std::nullopt;
    return kinds[setting].kind;
}

std::unique_ptr<player> makeplayer(const playersettings &settings)
{
    return kindof(settings.heuristic).make(settings);
}

// A real move is played as is. A missing move is also returned as is (a pass) when the rules have
// no draws or the side cannot move at all. Under draws with a legal move available, the first of
// legalmoves is played instead.
piecemove playable(const game &g, const choice &c)
{
    if (c.move.from >= 0 || !g.rules().draws || !g.canmove(g.currentplayer()))
        return c.move;
    return g.legalmoves().front();
}

// Uses a default-seeded generator and a stop that never fires; a from below 0 in the answer counts
// as a pass.
bool passeshere(player &p, const game &g, const searchlimits &limits)
{
    std::mt19937 random;
    const std::atomic<bool> never{false};
    return p.choose(g, limits, random, never).move.from < 0;
}

// The notation ---------------------------------------------------------------

namespace {

// The Expert's own words, "name=N": its limits per move, and the weights
// of its evaluation, for matches that tune them.
struct expertword {
    // least and most bound the value inclusively for parseplayer; get and set reach the field for
    // playername and parseplayer.
    std::string_view name;
    long long least, most;
    long long (*get)(const playersettings &);
    void (*set)(playersettings &, long long);
};
// member points to a playersettings field; set casts the value to that field's own type.
template <auto member>
constexpr expertword limitword(std::string_view name, long long least, long long most)
{
    return {name, least, most, [](const playersettings &p) -> long long { return p.*member; },
            [](playersettings &p, long long v) {
                p.*member = static_cast<std::remove_reference_t<decltype(p.*member)>>(v);
            }};
}
// Every weight accepts 0 to 1000.
template <int evalweights::*weight>
constexpr expertword weightword(std::string_view name)
{
    return {name, 0, 1000, [](const playersettings &p) -> long long { return p.weights.*weight; },
            [](playersettings &p, long long v) { p.weights.*weight = static_cast<int>(v); }};
}
// playername writes these words in this order.
constexpr expertword expertwords[] = {
    limitword<&playersettings::millis>("ms", 1, 3600000),
    limitword<&playersettings::nodes>("nodes", 1, 1000000000000),
    weightword<&evalweights::distance>("distance"),
    weightword<&evalweights::home>("home"),
    weightword<&evalweights::lag>("lag"),
    weightword<&evalweights::walled>("walled"),
};

// A whole number without a sign from least to most, read as the tool reads
// numbers.
bool wholenumber(std::string_view text, long long least, long long most, long long &value)
{
    // decimal needs a mutable string and strips leading zeros, so "007" becomes "7" before
    // conversion. Text with a sign or a non-digit fails. A value too large for long long makes
    // from_chars report an error, so it fails too.
    std::string digits(text);
    if (digits.empty() || digits[0] == '-' || !decimal(digits).empty())
        return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value >= least && value <= most;
}

} // namespace

std::string decimal(std::string &text)
{
    // A leading '-' stays, and text that is only a sign is an error.
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    if (text.size() == sign || text.find_first_not_of("0123456789", sign) != std::string::npos)
        return "'" + text + "' is not a decimal number";
    // The erase keeps at least the last character. For "-007", the first non-zero after the sign
    // is at 3, so two zeros go and "-7" remains. For "000", find returns npos, the min picks 2,
    // and "0" remains.
    const std::size_t digit = std::min(text.find_first_not_of('0', sign), text.size() - 1);
    text.erase(sign, digit - sign);
    return {};
}

std::optional<playersettings> parseplayer(std::string_view text, std::string &error)
{
    // Every error message quotes the whole text; the nullopt converts to the empty optional.
    const auto fail = [&](std::string_view why) {
        error = "bad player '";
        error += text;
        error += "': ";
        error += why;
        return std::nullopt;
    };
    const std::string form = "expected H1..H" + std::to_string(std::size(kinds)) +
                             ", optionally :PLIES and ,noopt ,nosort ,nobest";
    playersettings p;
    // rest keeps its leading comma, and each pass of the word loop removes one.
    const auto comma = text.find(',');
    std::string_view head = text.substr(0, comma);
    std::string_view rest = comma == std::string_view::npos ? "" : text.substr(comma);

    // The kind: its notation, in either case.
    const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const kindinfo &k) {
        const std::size_t n = std::strlen(k.notation);
        return head.size() >= n && std::equal(head.begin(), head.begin() + n, k.notation, [](char a, char b) {
                   return a == b || (a == 'h' && b == 'H');
               }) && (head.size() == n || head[n] == ':');
    });
    if (kind == std::end(kinds))
        return fail(form);
    p.heuristic = kind->kind;
    head.remove_prefix(std::strlen(kind->notation));
    // Only a colon can follow the notation here, because the match required it. An empty plies
    // part after the colon fails with the form.
    if (!head.empty()) {
        head.remove_prefix(1); // the colon
        long long plies = 0;
        if (head.empty())
            return fail(form);
        if (!wholenumber(head, 1, maxplies, plies))
            return fail("plies must be a whole number from 1 to " + std::to_string(maxplies));
        p.plies = static_cast<int>(plies);
    }

    while (!rest.empty()) {
        rest.remove_prefix(1); // the comma
        const auto next = rest.find(',');
        const std::string_view word = rest.substr(0, next);
        rest = next == std::string_view::npos ? "" : rest.substr(next);
        const auto equals = word.find('=');
        // Checked before the general name=N case, because "search" is not among expertwords.
        if (word.starts_with("search=")) {
            if (!kind->expertwords)
                return fail("only H6 takes search=brs or search=paranoid");
            const std::string_view how = word.substr(equals + 1);
            if (how != "brs" && how != "paranoid")
                return fail("search must be brs or paranoid");
            p.search = how == "paranoid" ? seatsearch::paranoid : seatsearch::brs;
            continue;
        }
        if (equals != std::string_view::npos) {
            const std::string_view name = word.substr(0, equals);
            const auto l = std::find_if(std::begin(expertwords), std::end(expertwords),
                                        [&](const expertword &l) { return name == l.name; });
            // An unknown name and a known one on a kind other than H6 give the same message.
            if (l == std::end(expertwords) || !kind->expertwords)
                return fail("only H6 takes ms=N, nodes=N or an evaluation weight");
            long long value = 0;
            if (!wholenumber(word.substr(equals + 1), l->least, l->most, value))
                return fail(std::string(name) + " must be a whole number from " + std::to_string(l->least) +
                            " to " + std::to_string(l->most));
            l->set(p, value);
            continue;
        }
        const auto w = std::find_if(std::begin(options), std::end(options),
                                    [&](const speedoption &w) { return word == w.on || word == w.off; });
        if (w == std::end(options)) {
            std::string why = "unknown option '";
            why += word;
            why += "' (options are noopt, nosort, nobest; for H6 also ms=N, nodes=N, the weights and "
                   "search=brs or search=paranoid)";
            return fail(why);
        }
        // Words apply left to right, so "H3,noopt,opt" ends with optmovegen set.
        p.*w->flag = word == w->on;
    }
    return p;
}

std::string playername(const playersettings &p)
{
    // A random player's name is its notation alone. Every other kind writes its plies, then the
    // off word of each cleared flag.
    std::string name = kindof(p.heuristic).notation;
    if (p.heuristic == playerkind::random)
        return name;
    name += ':';
    name += std::to_string(p.plies);
    for (const speedoption &w : options) {
        if (!(p.*w.flag)) {
            name += ',';
            name += w.off;
        }
    }
    // An Expert's word only where it differs from the game's own setting.
    for (const expertword &w : expertwords)
        if (w.get(p) != w.get(playersettings{})) {
            name += ',';
            name += w.name;
            name += '=';
            name += std::to_string(w.get(p));
        }
    // brs is not written, so a name without search= reads back with the search method's default.
    if (p.search == seatsearch::paranoid)
        name += ",search=paranoid";
    return name;
}
