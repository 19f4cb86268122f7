// Lines of text read in bounded memory, whatever arrives: a line longer than
// its reader's limit is refused as soon as the limit is passed, and its
// reader may then pass over the rest of it to the next line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reads lines of text from a stream in constant memory: a line longer than
// the limit is not read to its end.
class linereader {
public:
    enum result { line, toolong, end };
    linereader(std::FILE *in, std::size_t limit) : in(in), limit(limit) {}
    // The next line into text, without its '\n'. toolong as soon as more
    // than limit bytes arrive without a line end; text then holds those. end
    // at the end of the stream or when reading fails (see ferror).
    result next(std::string &text);
    // After toolong: reads on to the end of that line, keeping nothing, so
    // that next reads the line after it. False when the stream ends (or
    // reading fails) first.
    bool skipline();

private:
    std::FILE *in;
    std::size_t limit;
};
