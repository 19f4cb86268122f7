// Texts of game/ that the programs show translated. game/ uses no Qt: the
// marker only names the translation context, and Qt's translation tools read
// it as QT_TRANSLATE_NOOP (the build passes them -tr-function-alias).
#pragma once

#define CC_TRANSLATE_NOOP(context, text) text
