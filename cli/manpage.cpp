// The manual page of chinesecheckers-cli, written from the tool's own parser:
// a command or an option added there is in the page at the next build.
#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli.h"
#include "version.h"

namespace {

// Text as roff shows it: a backslash is \e, a minus sign \-, and a line
// that starts with a dot or a quote is no request.
std::string roff(const std::string &text)
{
    std::string out;
    bool linestart = true;
    for (char c : text) {
        if (linestart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        linestart = c == '\n';
    }
    return out;
}

// A help line as a sentence: a capital first, a full stop last.
std::string sentence(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

// An option's value as a word (PLAYER, INT, FILE) and what the parser
// checks of it beyond that ("INT in [1 - 4]").
void valueof(const CLI::Option *o, std::string &name, std::string &check)
{
    std::string full = o->get_type_name(), part;
    std::vector<std::string> parts;
    std::istringstream in(full);
    while (std::getline(in, part, ':'))
        parts.push_back(part);
    name = parts.empty() ? "VALUE" : parts[0];
    if (name == "TEXT" && parts.size() > 1)
        name = parts[1];
    check.clear();
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i] != name)
            check += (check.empty() ? "" : ", ") + parts[i];
}

// An argument without an option name ("FILE..."), or empty for an option.
std::string positional(const CLI::Option *o)
{
    if (!o->get_lnames().empty() || !o->get_snames().empty())
        return "";
    return o->get_name(true) + (o->get_expected_max() > 1 ? "..." : "");
}

// The synopsis of one command: its required options, the others, then its
// arguments.
std::string synopsis(const CLI::App *c)
{
    std::string out = ".B chinesecheckers\\-cli " + roff(c->get_name()) + "\n";
    std::string arguments;
    for (const CLI::Option *o : c->get_options())
        if (const std::string name = positional(o); !name.empty())
            arguments += ".I " + roff(name) + "\n";
        else if (o->get_required()) {
            std::string name, check;
            valueof(o, name, check);
            out += ".BI " + roff(o->get_name()) + " \" " + roff(name) + "\"\n";
        }
    out += ".RI [ OPTIONS ]\n" + arguments + ".br\n";
    return out;
}

std::string options(const CLI::App *c)
{
    std::string out;
    for (const CLI::Option *o : c->get_options()) {
        out += ".TP\n";
        std::string name, check;
        valueof(o, name, check);
        const std::string names = o->get_name(false, true);
        if (const std::string argument = positional(o); !argument.empty())
            out += ".I " + roff(argument) + "\n";
        else if (o->get_type_name().empty()) // a flag
            out += ".B " + roff(names) + "\n";
        else
            out += ".BI \"" + roff(names) + " \" " + roff(name) + "\n";
        std::string text = sentence(o->get_description());
        if (!check.empty())
            text += " The value: " + check + ".";
        if (o->get_required())
            text += " Required.";
        for (const auto &[label, others] : {std::pair{"Needs", o->get_needs()}, {"Not with", o->get_excludes()}})
            if (!others.empty()) {
                text += std::string(" ") + label + ":";
                for (const CLI::Option *other : others)
                    text += " " + other->get_name();
                text += ".";
            }
        out += roff(text) + "\n";
    }
    return out;
}

// A command's own text, as --help shows it, less the exit statuses that the
// page gives once.
std::string footer(const CLI::App *c)
{
    std::string text = c->get_footer();
    const std::string statuses = std::string("\n\n") + exitstatustext;
    if (const auto at = text.rfind(statuses); at != std::string::npos)
        text.erase(at, statuses.size());
    std::string out;
    std::istringstream in(text);
    std::string line;
    bool verbatim = false;
    // Paragraphs are filled; indented lines (tables, examples) kept as they are.
    while (std::getline(in, line)) {
        const bool indented = !line.empty() && line[0] == ' ';
        if (indented != verbatim)
            out += indented ? ".nf\n" : ".fi\n";
        verbatim = indented;
        out += line.empty() ? ".PP\n" : roff(line) + "\n";
    }
    if (verbatim)
        out += ".fi\n";
    return out;
}

} // namespace

std::string manpage()
{
    CLI::App tool;
    const std::vector<command> commands = maketool(tool);
    std::string page =
        ".TH CHINESECHECKERS-CLI \"6\" \"\" \"chinesecheckers-cli " CC_VERSION "\" \"Games\"\n"
        ".SH NAME\n"
        "chinesecheckers\\-cli \\- the Chinese checkers computer player on the command line\n"
        ".SH SYNOPSIS\n";
    for (const command &c : commands)
        page += synopsis(c.parser);
    page += ".B chinesecheckers\\-cli\n.RB [ \\-\\-help | \\-\\-version ]\n"
            ".SH DESCRIPTION\n" +
            roff(tool.get_description()) +
            "\n.PP\n"
            "Options take their value as\n.B \\-\\-opt value\nor\n.BR \\-\\-opt=value .\n"
            "A player is written as in\n.BR \"match \\-\\-help\" :\n"
            ".B H4:3\nis heuristic H4 at 3 plies,\n.B H5:4,nosort\nturns one speed option off.\n"
            "Each command takes\n.B \\-\\-help\n(also\n.BR \\-h ),\nwhich shows what this page shows of it.\n"
            ".SH COMMANDS\n";
    for (const command &c : commands) {
        page += ".SS " + roff(c.parser->get_name()) + "\n" + roff(sentence(c.parser->get_description())) + "\n";
        page += options(c.parser);
        page += ".PP\n" + footer(c.parser);
    }
    page += ".SH \"EXIT STATUS\"\n" + roff(exitstatustext) + "\n" +
            ".SH EXAMPLES\n"
            "The computer's move at 3 plies for a position in a file, one position a line:\n"
            ".PP\n.nf\n.RS\nchinesecheckers\\-cli best \\-\\-player H4:3 < positions.txt\n.RE\n.fi\n"
            ".PP\n"
            "A hundred games between two searching players, with different openings,\n"
            "on every processor, and the games also as CSV:\n"
            ".PP\n.nf\n.RS\nchinesecheckers\\-cli match \\-\\-p1 H5:3 \\-\\-p2 H4:3 \\-\\-games 100 \\\\\n"
            "    \\-\\-random\\-opening 4 \\-\\-csv games.csv\n.RE\n.fi\n"
            ".PP\n"
            "The search's speed up to 6 plies:\n"
            ".PP\n.nf\n.RS\nchinesecheckers\\-cli bench \\-\\-plies 6\n.RE\n.fi\n"
            ".SH \"SEE ALSO\"\n"
            ".BR chinesecheckers (6)\n";
    return page;
}
