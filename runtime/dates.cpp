#include "dates.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

namespace {

// A short date pattern taken apart once, so that a run of dates is written without reading
// the pattern again for each. Patterns with names of months or days, or locales whose digits
// are not ASCII, are left to the locale itself.
class DatePattern
{
public:
    explicit DatePattern(const QLocale &locale)
        : m_locale(locale), m_pattern(ShortDatePattern(locale))
    {
        m_simple = locale.zeroDigit() == QLatin1StringView("0") && parse();
    }

    bool isFor(const QLocale &locale) const { return locale == m_locale; }

    void append(QString &out, QDate date) const
    {
        int year = 0;
        int month = 0;
        int day = 0;
        date.getDate(&year, &month, &day);
        if (!m_simple || !date.isValid() || year < 1000 || year > 9999) {
            out += m_locale.toString(date, m_pattern);
            return;
        }
        // Written into a buffer on the stack and added to `out` in one go.
        char16_t text[MaxSimpleLength];
        char16_t *end = text;
        for (const Piece &piece : m_pieces) {
            switch (piece.field) {
            case Field::Literal:
                end = std::copy(piece.literal.utf16(), piece.literal.utf16() + piece.literal.size(),
                                end);
                break;
            case Field::Day:
                end = writeNumber(end, day, piece.width);
                break;
            case Field::Month:
                end = writeNumber(end, month, piece.width);
                break;
            case Field::Year:
                end = writeNumber(end, year, 4);
                break;
            }
        }
        out.append(QStringView(text, end - text));
    }

private:
    enum class Field { Literal, Day, Month, Year };
    struct Piece
    {
        Field field;
        int width = 0;
        QString literal;
    };

    // A simple pattern's text is never longer than this: its literals are held to a length
    // that leaves room for every number at four digits.
    static constexpr qsizetype MaxSimpleLength = 64;
    static constexpr qsizetype MaxPieces = 12;

    // At least `width` digits of a value from 0 to 9999.
    static char16_t *writeNumber(char16_t *out, int value, int width)
    {
        char16_t digits[4];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0 && count < 4);
        for (int i = count; i < width; ++i)
            *out++ = u'0';
        while (count > 0)
            *out++ = digits[--count];
        return out;
    }

    // True when the pattern holds only numeric days (d, dd), months (M, MM), four-digit
    // years and literal text.
    bool parse()
    {
        QString literal;
        const auto flush = [&] {
            if (!literal.isEmpty())
                m_pieces.push_back({Field::Literal, 0, std::exchange(literal, QString())});
        };
        for (qsizetype i = 0; i < m_pattern.size();) {
            const QChar c = m_pattern[i];
            if (c == u'\'') {
                // Quoted text; a doubled quote stands for the quote itself.
                if (i + 1 < m_pattern.size() && m_pattern[i + 1] == u'\'') {
                    literal += c;
                    i += 2;
                    continue;
                }
                const qsizetype close = m_pattern.indexOf(u'\'', i + 1);
                if (close < 0)
                    return false;
                literal += m_pattern.mid(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            if (!c.isLetter()) {
                literal += c;
                ++i;
                continue;
            }
            qsizetype run = 1;
            while (i + run < m_pattern.size() && m_pattern[i + run] == c)
                ++run;
            flush();
            if (c == u'd' && run <= 2)
                m_pieces.push_back({Field::Day, int(run), {}});
            else if (c == u'M' && run <= 2)
                m_pieces.push_back({Field::Month, int(run), {}});
            else if (c == u'y' && run == 4)
                m_pieces.push_back({Field::Year, 4, {}});
            else
                return false;
            i += run;
        }
        flush();
        qsizetype length = 0;
        for (const Piece &piece : m_pieces)
            length += piece.field == Field::Literal ? piece.literal.size() : 4;
        return m_pieces.size() <= MaxPieces && length <= MaxSimpleLength;
    }

    QLocale m_locale;
    QString m_pattern;
    bool m_simple = false;
    std::vector<Piece> m_pieces;
};

// The pattern of the default locale, kept until the default locale changes.
const DatePattern &defaultPattern()
{
    static std::optional<DatePattern> pattern;
    const QLocale locale;
    if (!pattern || !pattern->isFor(locale))
        pattern.emplace(locale);
    return *pattern;
}

} // namespace

QString DateText(QDate date)
{
    QString text;
    AppendDateText(text, date);
    return text;
}

void AppendDateText(QString &out, QDate date)
{
    defaultPattern().append(out, date);
}

} // namespace peerwise
