#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace peerwise {

namespace {

// The toolkit lays the windows out right to left where a translation answers "RTL" here, as
// its own translations of right-to-left languages do; the program's answer it too, so that
// the windows mirror without them.
[[maybe_unused]] constexpr struct
{
    const char *source;
    const char *comment;
} LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

struct Loaded
{
    QString name;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> toolkit;
    bool installed = false;
};

Loaded &loaded()
{
    static Loaded translations;
    return translations;
}

// Whether the desktop's language settings name English or no language at all, read as the
// toolkit reads them: LANGUAGE first, then the first of LC_ALL, LC_MESSAGES and LANG that is set.
// Most starts stop here, before the toolkit works out the system's locale.
bool desktopSpeaksEnglish()
{
    if (!qEnvironmentVariableIsEmpty("LANGUAGE"))
        return false;
    QByteArray name = qgetenv("LC_ALL");
    if (name.isEmpty())
        name = qgetenv("LC_MESSAGES");
    if (name.isEmpty())
        name = qgetenv("LANG");
    const auto is = [&name](const char *language) {
        const qsizetype size = qsizetype(qstrlen(language));
        return name.startsWith(language)
               && (name.size() == size || name.at(size) == '_' || name.at(size) == '.'
                   || name.at(size) == '@');
    };
    return name.isEmpty() || is("C") || is("POSIX") || is("en");
}

} // namespace

QString ChooseTranslation(const QStringList &languages, const QStringList &available)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        // "C" and the names the toolkit does not know read as C: English.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        const QString full = locale.name();
        if (available.contains(full))
            return full;
        const QString bare = full.section(u'_', 0, 0);
        // A bare name only where the list names the language alone: "pt_PT" is not "pt_BR",
        // nor "zh_TW" "zh_CN".
        if (available.contains(bare))
            return bare;
    }
    return {};
}

void LoadTranslations(const QString &folder, const QString &prefix)
{
    LoadTranslations(folder, prefix,
                     desktopSpeaksEnglish() ? QStringList() : QLocale::system().uiLanguages());
}

void LoadTranslations(const QString &folder, const QString &prefix, const QStringList &languages)
{
    UnloadTranslations();
    if (languages.isEmpty())
        return;
    const QString start = prefix + u'_';
    QStringList available;
    for (const QString &file : QDir(folder).entryList({start + QLatin1StringView("*.qm")}))
        available << file.mid(start.size()).chopped(3);
    const QString name = ChooseTranslation(languages, available);
    if (name.isEmpty())
        return;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(start + name, folder))
        return;
    Loaded &translations = loaded();
    translations.name = name;
    translations.program = std::move(program);
}

void InstallTranslations()
{
    Loaded &translations = loaded();
    if (!translations.program || translations.installed)
        return;
    // The toolkit's words (the edit menu, the message box's button) in the same language,
    // from the system's translations of the toolkit or, where the toolkit was put beside the
    // program (on Windows), from the folder beside it; without them those stay English.
    auto toolkit = std::make_unique<QTranslator>();
    const QString file = QLatin1StringView("qtbase_") + translations.name;
    if (toolkit->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || toolkit->load(file, QCoreApplication::applicationDirPath()
                                   + QLatin1StringView("/translations")))
        translations.toolkit = std::move(toolkit);
    // The last installed is asked first: the program's own words come before the toolkit's.
    if (translations.toolkit)
        QCoreApplication::installTranslator(translations.toolkit.get());
    QCoreApplication::installTranslator(translations.program.get());
    translations.installed = true;
}

void UnloadTranslations()
{
    Loaded &translations = loaded();
    if (translations.installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(translations.program.get());
        if (translations.toolkit)
            QCoreApplication::removeTranslator(translations.toolkit.get());
    }
    translations = Loaded{};
}

QString TranslationName()
{
    return loaded().name;
}

bool Translated()
{
    return loaded().program != nullptr;
}

QString NumberInLocaleDigits(int n)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

QString Translate(const char *context, const char *source)
{
    const Loaded &translations = loaded();
    if (translations.program) {
        const QString text = translations.program->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace peerwise
