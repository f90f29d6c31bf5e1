#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace peerwise {

// The local calendar date now.
QDate Today();

// The date the given number of days later (earlier when negative), by the calendar.
QDate AddDays(QDate date, int days);

// The locale's short date pattern with a two-digit year widened to four digits.
QString ShortDatePattern(const QLocale &locale);

// A date in the short date format of the default locale (the user's, unless a program or a
// test has set another), always with the full year.
QString DateText(QDate date);
// The same text, added to the end of `out`.
void AppendDateText(QString &out, QDate date);

} // namespace peerwise
