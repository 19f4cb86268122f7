#include "linereader.h"

linereader::result linereader::next(std::string &text)
{
    text.clear();
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF)
            return text.empty() ? end : line;
        if (c == '\n')
            return line;
        if (text.size() == limit)
            return toolong;
        text.push_back(static_cast<char>(c));
    }
}

bool linereader::skipline()
{
    // A byte at a time without the stream's lock: a line may be long.
    for (int c; (c = getc_unlocked(in)) != EOF;)
        if (c == '\n')
            return true;
    return false;
}
