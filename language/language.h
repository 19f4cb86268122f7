// The player's language: which of the game's translations the locale asks
// for, and the translators that put it on every text. Needs only Qt Core.
#pragma once

#include <array>
#include <memory>

#include <QString>
#include <QStringList>

class QTranslator;

// The languages the game is translated into, as the suffix of their files.
inline constexpr std::array<const char *, 6> translatedlanguages = {"zh_CN", "zh_TW", "ja", "de", "fr", "es"};

// The languages the environment asks for, most wanted first, read as
// gettext reads them: LANGUAGE (unless the locale is C or POSIX), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set.
QStringList wantedlanguages();

// The game's translation for a list of locale names ("de_AT.UTF-8",
// "zh_HK", "pt"): the suffix of the first that the game speaks, or empty for
// English. Chinese in Traditional characters (Taiwan, Hong Kong, Macau,
// "zh_Hant") is "zh_TW", any other Chinese "zh_CN"; English, C and POSIX
// stop the search at English.
QString translationfor(const QStringList &locales);

// Where the built translations lie: beside the program's build, else where
// they are installed.
QString translationsfolder();

// The translators a program puts on its texts, owned by its main: they live
// as long as the application may ask them, and leave it when they go.
class translations {
public:
    translations();
    ~translations();
    translations(const translations &) = delete;
    translations &operator=(const translations &) = delete;

    // Loads the game's translation for the language and Qt's own (its
    // standard buttons and messages) into the application, replacing any
    // loaded before; an empty language removes them. False when the game's
    // file is missing.
    bool use(const QString &language, const QString &folder = translationsfolder());

    // The language in use: empty for English.
    QString current() const { return language; }

    // The help page for the language in use: "index_de.htm", or "index.htm"
    // for English.
    QString helppagename() const;

private:
    void remove();

    std::unique_ptr<QTranslator> game, qt;
    QString language;
};
