#include "progress.h"

#include "dates.h"
#include "fixedwidth.h"
#include "numbers.h"

namespace peerwise {

Checked<std::vector<ProgressRow>> ProjectProgress(Score score, QDate today)
{
    std::vector<ProgressRow> rows;
    rows.reserve(RankLadder.size());
    for (const RankStep &step : RankLadder) {
        const auto need = Subtract32(step.threshold, score);
        if (!need)
            return need.overflow();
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
        if (need.value() <= 0)
            continue;
        rows.push_back({AddDays(today, days.value()), step.listName, need.value(),
                        flowers.value()});
    }
    return rows;
}

QString FormatProgressRow(const ProgressRow &row)
{
    return DateText(row.reachDate) + QLatin1StringView("; ") + row.listName
           + QLatin1StringView("; ") + NumberText(row.pointsNeeded)
           + QLatin1StringView(" pts; ") + NumberText(row.flowersNeeded)
           + QLatin1StringView(" flowers");
}

} // namespace peerwise
