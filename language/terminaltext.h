// Text for a terminal, as both programs write their --help: the columns a
// text takes (an East Asian wide character two), the terminal's width, and
// text wrapped to it by those columns. Works on UTF-8; needs no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The columns UTF-8 text takes on a terminal: East Asian wide and fullwidth
// characters two, combining marks none, any other character one. Bytes that
// are no UTF-8 take one column each.
std::size_t textcolumns(std::string_view text);

// The width to write help for: COLUMNS when it holds a number, else the
// width of the terminal on standard output, else 80; never less than 20.
std::size_t terminalcolumns();

// Text of several lines fitted to width columns, breaking lines at spaces
// and, in Chinese and Japanese, between two characters where a line may
// break. A paragraph (lines that do not start with a space) that fits is
// kept as written, one that does not is filled again; a line that starts
// with a space (a table, an example) is kept, or when too wide broken with
// its next lines under its text after the first wide gap (a table's second
// column), else under its own start, unless one of its words fits no line
// (an example's command line): such a line is kept whole, as is a word
// wider than a paragraph's line.
std::string fittext(std::string_view text, std::size_t width);

// One entry of a list of options or commands: name (with its leading
// spaces) and its description, which starts at column `column` on the
// name's line, or on the next when the name reaches it, and is broken at
// width. A name wider than width goes on under its fourth column, and its
// description starts below it. On a terminal too narrow for two columns
// the description goes below the name, six columns in. Ends with a line
// end.
std::string listentry(std::string_view name, std::string_view description, std::size_t column,
                      std::size_t width);
