#pragma once

// The language the program speaks: English as its texts are written, or one of its
// translations, chosen from the desktop's languages in their order of preference.

#include <QString>
#include <QStringList>

class QTranslator;

namespace peerwise {

// The translation a language list asks for: the name of the first of `available` (names as
// "de" or "pt_BR") that one of `languages` (as the toolkit reads them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG: "de-DE", "pt", "zh-Hans-CN", "C") is written in, or an empty name when
// English, or nothing the program has, comes first. A language matches by its name with its
// territory (as the toolkit completes it: "pt" is "pt_BR", "zh" is "zh_CN") or without it.
QString ChooseTranslation(const QStringList &languages, const QStringList &available);

// Loads the program's translation for the desktop's languages from `folder` (files named
// "<prefix>_<name>.qm"). Until the application object has it (InstallTranslations), tr()
// cannot reach it: Translate() can. Without a translation the program speaks English and
// Translated() is false.
void LoadTranslations(const QString &folder, const QString &prefix);
// The same for the given languages, in order of preference, instead of the desktop's.
void LoadTranslations(const QString &folder, const QString &prefix, const QStringList &languages);
// Hands the loaded translation to the application object, once it exists, with the toolkit's
// own for the same language from its translations folder (or the "translations" folder beside
// the program). The toolkit then lays out right to left where the translation says so.
void InstallTranslations();
// Forgets the translations, installed or not: the program speaks English again.
void UnloadTranslations();

// The name of the loaded translation ("de", "pt_BR"), or an empty name for English.
QString TranslationName();
// Whether the texts come from a translation; false while the program speaks English.
bool Translated();

// A number as the translated texts write it: in the locale's digits, with no grouping.
QString NumberInLocaleDigits(int n);

// A text of the program's translation in the given context, as QCoreApplication::translate()
// gives it, but also before the application object exists; the source text when no
// translation has it.
QString Translate(const char *context, const char *source);

} // namespace peerwise
