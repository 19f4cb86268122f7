#include <clocale>
#include <optional>

#include <QCoreApplication>

#include "language.h"
#include "tool.h"

int main(int argc, char **argv)
{
    // The help speaks the language the environment asks for, as the game
    // does. Qt's translators belong to an application object: one of Qt Core
    // alone, which needs no display, named as the tool and given none of its
    // arguments. English loads nothing.
    int coreargc = 1;
    char name[] = "chinesecheckers-cli";
    char *coreargv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    translations language;
    if (const QString wanted = translationfor(wantedlanguages()); !wanted.isEmpty()) {
        application.emplace(coreargc, coreargv);
        // Qt takes the C library's locale from the environment; the tool's
        // numbers, machine-readable output and error messages stay as the
        // "C" locale writes them.
        std::setlocale(LC_ALL, "C");
        language.use(wanted);
    }
    return runtool(argc, argv);
}
