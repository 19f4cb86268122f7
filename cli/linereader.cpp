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
