#pragma once

#include "checked.h"
#include "rankladder.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <vector>

namespace peerwise {

inline constexpr std::int32_t PointsPerDay = 12;
inline constexpr std::int32_t FlowersPerPoint = 3;

// One rank still ahead: when it is reached at PointsPerDay, and what is missing until then.
struct ProgressRow
{
    QDate reachDate;
    QLatin1StringView listName;
    std::int32_t pointsNeeded = 0;
    std::int16_t flowersNeeded = 0;

    bool operator==(const ProgressRow &) const = default;
};

// The ranks ahead of the score, in ladder order, each with the day it is reached counting
// from today. A rank the score has reached or passed gets no row. Fails only for scores far
// below zero, whose needs no longer fit their fixed widths; never for a score from 1 to
// MaxPoints.
Checked<std::vector<ProgressRow>> ProjectProgress(Score score, QDate today);

// "<date>; <name>; <points> pts; <flowers> flowers", the date in the user's short format.
QString FormatProgressRow(const ProgressRow &row);

} // namespace peerwise
