// Help text fitted to a terminal: the columns a text takes, paragraphs
// refilled, lines broken at spaces or between Chinese and Japanese
// characters where a line may break, and the entries of an option list.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "terminaltext.h"

namespace {

// Each case pairs a text with the terminal columns textcolumns should count for it. A wide
// character counts two and a combining accent adds none, so e plus accent then té is 3. A byte
// that is not part of a whole UTF-8 character counts one, so the first two bytes of a three-byte
// character count 2.
TEST(terminaltext, Columns)
{
    const struct {
        const char *text;
        std::size_t columns;
    } cases[] = {
        {"abc", 3},
        {"", 0},
        {"日本語", 6},
        {"（例: xcb）", 11},           // fullwidth brackets take two
        {"玩家 1", 6},
        {"\xc3\xa9t\xc3\xa9", 3},      // é composed
        {"e\xcc\x81t\xc3\xa9", 3},     // é as e and a combining accent
        {"\xff\xfe", 2},               // bytes that are no UTF-8: one each
        {"\xe6\x97", 2},               // a character cut short
    };
    // The text is printed after a failure, so the failing case can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(textcolumns(c.text), c.columns) << c.text;
}

// fittext refills a paragraph only when a line is wider than width. Take "aaa bbb ccc\nddd" at
// width 7: "aaa bbb" fills exactly 7 columns, so ccc starts the next line and joins ddd with a
// space. With two columns a kana, a 10-column line holds five, as in "日本語の文".
TEST(terminaltext, FittedText)
{
    const struct {
        const char *what, *text;
        std::size_t width;
        const char *fitted;
    } cases[] = {
        {"a paragraph that fits keeps its lines", "one two\nthree four", 10, "one two\nthree four"},
        {"one that does not is filled again", "aaa bbb ccc\nddd", 7, "aaa bbb\nccc ddd"},
        {"paragraphs stay apart", "aaa bbb ccc\n\nddd eee", 7, "aaa bbb\nccc\n\nddd eee"},
        {"a word wider than the line stays whole", "aaaaaaaaaa bb", 6, "aaaaaaaaaa\nbb"},
        {"Japanese joins without a space and breaks between characters", "日本語の文章です。\nつづき", 10,
         "日本語の文\n章です。つ\nづき"},
        {"a full stop never starts a line", "ああああ。", 8, "あああ\nあ。"},
        {"an opening bracket never ends one", "あいう（えお）", 9, "あいう\n（えお）"},
        {"a wide character next to a Latin word joins with a space", "スペースか Enter\nでカーソル", 12,
         "スペースか\nEnter でカー\nソル"},
        {"Latin text next to wide text breaks there", "xcb、wayland、offscreen", 12, "xcb、\nwayland、\noffscreen"},
        {"a table's row goes on under its second column", "  ,ms=N     at most N milliseconds per move", 30,
         "  ,ms=N     at most N\n            milliseconds per\n            move"},
        {"an indented line without a table goes on under its start", "    one two three four", 14,
         "    one two\n    three four"},
        {"a command with a word too wide is kept whole", "  echo 'o 0000000000000000000000000000' | \\", 30,
         "  echo 'o 0000000000000000000000000000' | \\"},
        {"the gaps a line breaks at go, the others stay", "  H1   H4:3   H2:1", 16, "  H1   H4:3\n       H2:1"},
        {"a trailing line end stays", "aaa bbb\n", 3, "aaa\nbbb\n"},
    };
    // The case's description follows a failure, so a wrong refill names its rule.
    for (const auto &c : cases)
        EXPECT_EQ(fittext(c.text, c.width), c.fitted) << c.what;
}

// listentry pads the name out to column and puts the description beside it. For example "  --json"
// is 8 columns, so four spaces bring "print JSON" to column 12. A name that reaches column puts
// the description on the next line. A column too wide for width puts it below, six in.
TEST(terminaltext, ListEntries)
{
    const struct {
        const char *what, *name, *description;
        std::size_t column, width;
        const char *entry;
    } cases[] = {
        {"a short name: the description beside it", "  --json", "print JSON", 12, 40, "  --json    print JSON\n"},
        {"lined up by columns, not bytes", "  --style <风格>", "Qt 风格", 18, 50, "  --style <风格>  Qt 风格\n"},
        {"a name that reaches the column: the description below", "  --random-opening", "K moves", 12, 40,
         "  --random-opening\n            K moves\n"},
        {"a long description broken under its column", "  --jobs J", "play J games at a time, on J threads", 12, 40,
         "  --jobs J  play J games at a time, on J\n            threads\n"},
        {"a line end in the description", "  -x", "one\ntwo", 8, 40, "  -x    one\n        two\n"},
        {"a name wider than the line goes on under column 4", "  --player PLAYER Excludes: --heuristic --plies",
         "the player", 12, 40, "  --player PLAYER Excludes: --heuristic\n    --plies\n            the player\n"},
        {"too narrow for two columns: the description below, six in", "  --seed UINT", "seed of all random moves",
         30, 40, "  --seed UINT\n      seed of all random moves\n"},
        {"no description", "  --json", "", 12, 40, "  --json\n"},
    };
    // The entry is compared whole, including its closing line end.
    for (const auto &c : cases)
        EXPECT_EQ(listentry(c.name, c.description, c.column, c.width), c.entry) << c.what;
}

// Unset, terminalcolumns gives a default. Between 20 and 132 the number is taken as given, and "5"
// rises to 20. Text, negatives, zero and an empty value fall back to the default.
TEST(terminaltext, WidthFromColumns)
{
    ::unsetenv("COLUMNS");
    // The default is read first, so the bad values are checked against whatever it is on this
    // machine rather than a fixed number.
    const std::size_t unset = terminalcolumns();
    const struct {
        const char *columns;
        std::size_t width;
    } cases[] = {{"50", 50}, {"132", 132}, {"5", 20}, {"abc", unset}, {"-50", unset}, {"0", unset}, {"", unset}};
    // The third argument of setenv lets each case replace the previous value. COLUMNS is removed
    // after the loop so later tests see it unset.
    for (const auto &c : cases) {
        ::setenv("COLUMNS", c.columns, 1);
        EXPECT_EQ(terminalcolumns(), c.width) << "COLUMNS=" << c.columns;
    }
    ::unsetenv("COLUMNS");
}

} // namespace
