#include "dates.h"

namespace peerwise {

QDate Today()
{
    return QDate::currentDate();
}

QDate AddDays(QDate date, int days)
{
    return date.addDays(days);
}

QString ShortDatePattern(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(pattern.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            quoted = !quoted;
            widened += c;
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            qsizetype run = 0;
            while (i + run < pattern.size() && pattern[i + run] == u'y')
                ++run;
            widened += run == 2 ? QStringLiteral("yyyy") : QString(run, u'y');
            i += run;
            continue;
        }
        widened += c;
        ++i;
    }
    return widened;
}

QString DateText(QDate date)
{
    // Asking the locale for its pattern costs more than formatting the date, and a details
    // run formats twenty dates, so the pattern is kept until the default locale changes.
    static QLocale cachedLocale = QLocale::c();
    static QString cachedPattern = ShortDatePattern(cachedLocale);
    const QLocale locale;
    if (locale != cachedLocale) {
        cachedLocale = locale;
        cachedPattern = ShortDatePattern(locale);
    }
    return locale.toString(date, cachedPattern);
}

} // namespace peerwise
