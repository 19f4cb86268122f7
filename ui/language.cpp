#include "language.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const QStringList translatedlanguages = {"zh_CN", "zh_TW", "ja", "de", "fr", "es"};

namespace {

// The translators in use; kept here so that they live as long as the
// application may ask them.
std::unique_ptr<QTranslator> gametranslator, qttranslator;
QString language;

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
        if (translatedlanguages.contains(code))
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

bool usetranslation(const QString &wanted, const QString &folder)
{
    if (gametranslator)
        QCoreApplication::removeTranslator(gametranslator.get());
    if (qttranslator)
        QCoreApplication::removeTranslator(qttranslator.get());
    gametranslator.reset();
    qttranslator.reset();
    language.clear();
    // English is the texts as written: nothing is loaded, not even Qt's own
    // English file, so that every text and pixel stays as it is.
    if (wanted.isEmpty())
        return true;
    auto game = std::make_unique<QTranslator>();
    if (!game->load("chinesecheckers_" + wanted, folder))
        return false;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    QCoreApplication::installTranslator(game.get());
    gametranslator = std::move(game);
    qttranslator = std::move(qt);
    language = wanted;
    return true;
}

QString currentlanguage()
{
    return language;
}

QString helppagename()
{
    return language.isEmpty() ? QStringLiteral("index.htm") : "index_" + language + ".htm";
}
