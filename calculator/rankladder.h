#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>

namespace peerwise {

// A social-points score.
using Score = std::int32_t;

// The lowest rank: it starts at 0 points and is never listed among the ranks ahead.
struct BaseRank
{
    std::int16_t threshold;
    QLatin1StringView statusText;
};

// A rank above the base: where it begins, its name in the details rows, and the standing
// text shown for a score in its band.
struct RankStep
{
    std::int16_t threshold;
    QLatin1StringView listName;
    QLatin1StringView statusText;
};

inline constexpr BaseRank BaseRankEntry{0,
                                        QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Citizen 1"))};

// The ranks above the base in ascending order of threshold. Step 3's standing text really is
// "knight 2", lower case, while its row name is "Knight 2": both are shown to players as is.
// The names are English; the windows show them in the player's language (RankName).
inline constexpr std::array<RankStep, 20> RankLadder{{
    {13, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Citizen 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Citizen 2"))},
    {43, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Citizen 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Citizen 3"))},
    {86, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Knight 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Knight 1"))},
    {140, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Knight 2")),
     //: The standing of a score from 140 to 204, which the game writes in lower case; in a
     //: language without letter case, the same as "Knight 2".
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "knight 2"))},
    {205, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Knight 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Knight 3"))},
    {280, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 1"))},
    {363, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 2"))},
    {456, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Baron 3"))},
    {557, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 1"))},
    {666, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 2"))},
    {783, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Viscount 3"))},
    {908, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 1"))},
    {1040, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 2"))},
    {1179, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Earl 3"))},
    {1325, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 1"))},
    {1479, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 2"))},
    {1639, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Marquis 3"))},
    {1806, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 1")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 1"))},
    {1980, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 2")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 2"))},
    {2160, QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 3")),
     QLatin1StringView(QT_TRANSLATE_NOOP("Rank", "Duke 3"))},
}};

// The standing text of the band holding the score; none for a negative score.
constexpr std::optional<QLatin1StringView> LookUpStanding(Score score)
{
    for (auto step = RankLadder.rbegin(); step != RankLadder.rend(); ++step) {
        if (score >= step->threshold)
            return step->statusText;
    }
    if (score >= BaseRankEntry.threshold)
        return BaseRankEntry.statusText;
    return std::nullopt;
}

} // namespace peerwise
