#include "progress.h"

#include "dates.h"
#include "fixedwidth.h"
#include "language.h"
#include "numbers.h"
#include "score.h"

#include <QCoreApplication>

#include <algorithm>

namespace peerwise {

Checked<std::vector<ProgressRow>> ProjectProgress(Score score, QDate today)
{
    std::vector<ProgressRow> rows;
    rows.reserve(RankLadder.size());
    for (const RankStep &step : RankLadder) {
        const auto need = Subtract32(step.threshold, score);
        if (!need)
            return need.overflow();
        // A rank the score has reached or passed is not ahead: no row, nothing to work out.
        if (need.value() <= 0)
            continue;
        const auto wholeDays = NarrowTo16(need.value() / PointsPerDay);
        if (!wholeDays)
            return wholeDays.overflow();
        const double exactDays = need.value() / double(PointsPerDay);
        const auto flowers32 = Multiply32(need.value(), FlowersPerPoint);
        if (!flowers32)
            return flowers32.overflow();
        const auto flowers = NarrowTo16(flowers32.value());
        if (!flowers)
            return flowers.overflow();
        auto days = wholeDays;
        if (wholeDays.value() < exactDays) {
            days = Add16(wholeDays.value(), 1);
            if (!days)
                return days.overflow();
        }
        rows.push_back(
            {AddDays(today, days.value()), step.listName, need.value(), flowers.value()});
    }
    return rows;
}

namespace {

// The longest row after its date: two numbers, a list name and the separators.
constexpr qsizetype RowTailRoom = 2 * NumberTextRoom + 16 + 18;
static_assert(std::all_of(RankLadder.begin(), RankLadder.end(),
                          [](const RankStep &step) { return step.listName.size() <= 16; }));

char16_t *write(char16_t *out, QLatin1StringView text)
{
    for (const char c : text)
        *out++ = char16_t(static_cast<unsigned char>(c));
    return out;
}

// A count in a row in the player's language ("40 Pkt.") with its number in the locale's
// digits, as the date beside it is written.
QString inLocaleDigits(QString text, int n)
{
    const QString digits = NumberInLocaleDigits(n);
    const QString plain = QString::number(n);
    if (digits != plain)
        text.replace(plain, digits);
    return text;
}

// A row in the player's language: the order of its parts is the translation's.
QString translatedRow(const ProgressRow &row)
{
    //: A row of the ranks ahead: %1 the day the rank is reached (in the short date format),
    //: %2 the rank's name, %3 the points still needed ("40 pts"), %4 the flowers they cost
    //: ("120 flowers"). The row must fit the details list, 263 pixels in its small font.
    return QCoreApplication::translate("ProgressRow", "%1; %2; %3; %4")
        .arg(DateText(row.reachDate), RankName(row.listName),
             //: The points still needed in a row of the ranks ahead, as short as the language
             //: allows it.
             inLocaleDigits(
                 QCoreApplication::translate("ProgressRow", "%n pts", nullptr, row.pointsNeeded),
                 row.pointsNeeded),
             //: The flowers the points still needed cost, in a row of the ranks ahead.
             inLocaleDigits(QCoreApplication::translate("ProgressRow", "%n flowers", nullptr,
                                                        row.flowersNeeded),
                            row.flowersNeeded));
}

} // namespace

QString FormatProgressRow(const ProgressRow &row)
{
    if (Translated())
        return translatedRow(row);
    // A details run writes twenty of these: one allocation each, no string built twice.
    QString text;
    text.reserve(RowTailRoom + 32);
    AppendDateText(text, row.reachDate);
    char16_t tail[RowTailRoom];
    char16_t *end = write(tail, QLatin1StringView("; "));
    end = write(end, row.listName);
    end = write(end, QLatin1StringView("; "));
    end = WriteNumberText(end, row.pointsNeeded);
    end = write(end, QLatin1StringView(" pts; "));
    end = WriteNumberText(end, row.flowersNeeded);
    end = write(end, QLatin1StringView(" flowers"));
    text.append(QStringView(tail, end - tail));
    return text;
}

} // namespace peerwise
