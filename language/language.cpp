#include "language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool isclocale(const QString &name)
{
    return name == "C" || name.startsWith("C.") || name == "POSIX";
}

} // namespace

QStringList wantedlanguages()
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    QStringList wanted;
    // gettext's rule: the list in LANGUAGE counts only for a real locale.
    if (!locale.isEmpty() && !isclocale(locale))
        wanted = qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts);
    if (!locale.isEmpty())
        wanted << locale;
    return wanted;
}

QString translationfor(const QStringList &locales)
{
    for (QString name : locales) {
        if (isclocale(name))
            return {};
        // "de_AT.UTF-8@euro": the codeset and the modifier say nothing of
        // the language.
        name = name.section('@', 0, 0).section('.', 0, 0);
        const QLocale locale(name);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        if (locale.language() == QLocale::English)
            return {};
        if (locale.language() == QLocale::Chinese) {
            // QLocale fills in the script a region writes in: zh_HK is
            // Traditional, zh_SG Simplified; "zh" alone is Simplified.
            return locale.script() == QLocale::TraditionalHanScript ? "zh_TW" : "zh_CN";
        }
        const QString code = QLocale::languageToCode(locale.language());
        if (std::find(translatedlanguages.begin(), translatedlanguages.end(), code) != translatedlanguages.end())
            return code;
    }
    return {};
}

QString translationsfolder()
{
    // The build writes the translations to translations/ at the top of the
    // build tree, one folder above the programs' own.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString built = program.canonicalFilePath().isEmpty()
                              ? QString()
                              : QFileInfo(program.canonicalFilePath()).dir().filePath("../translations");
    if (!built.isEmpty() && QFileInfo(built + "/chinesecheckers_de.qm").exists())
        return QDir::cleanPath(built);
    return QStringLiteral(CC_TRANSLATIONSDIR);
}

translations::translations() = default;

translations::~translations()
{
    remove();
}

// An application that has gone took its list of translators with it.
void translations::remove()
{
    if (QCoreApplication::instance()) {
        if (game)
            QCoreApplication::removeTranslator(game.get());
        if (qt)
            QCoreApplication::removeTranslator(qt.get());
    }
    game.reset();
    qt.reset();
    language.clear();
}

bool translations::use(const QString &wanted, const QString &folder)
{
    remove();
    // English is the texts as written: nothing is loaded, not even Qt's own
    // English file, so that every text and pixel stays as it is.
    if (wanted.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load("chinesecheckers_" + wanted, folder))
        return false;
    auto qtown = std::make_unique<QTranslator>();
    if (qtown->load("qtbase_" + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtown.get());
    QCoreApplication::installTranslator(own.get());
    game = std::move(own);
    qt = std::move(qtown);
    language = wanted;
    return true;
}

QString translations::helppagename() const
{
    return language.isEmpty() ? QStringLiteral("index.htm") : "index_" + language + ".htm";
}
