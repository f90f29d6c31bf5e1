/*
 * Turns typed text into a score, judges it and words the outcome. An overflow from ReadScore
 * travels unopened to CheckScore, which picks the verdict for it.
 */
#include "score.h"

#include "fixedwidth.h"
#include "numbers.h"

namespace peerwise {

Checked<Score> ReadScore(QStringView text)
{
    return RoundToInt32(ReadNumber(text).value);
}

Verdict CheckScore(const Checked<Score> &score)
{
    // Tested first because an overflow holds no score for the comparisons below.
    if (!score.ok())
        return score.overflow() == Overflow::AboveRange ? Verdict::AboveMaximum
                                                        : Verdict::ZeroScore;
    if (score.value() > MaxPoints)
        return Verdict::AboveMaximum;
    if (score.value() < 1)
        return Verdict::ZeroScore;
    return Verdict::Accepted;
}

QLatin1StringView RefusalMessage(Verdict verdict)
{
    switch (verdict) {
    case Verdict::AboveMaximum:
        return AboveMaximumMessage;
    case Verdict::ZeroScore:
        return ZeroScoreMessage;
    case Verdict::Accepted:
        break;
    }
    return {};
}

QString UpdateStanding(const QString &standing, Score score)
{
    // A score of 100 finds "Knight 1" (86 to 139); a negative one finds nothing and keeps the old
    // text.
    const auto found = LookUpStanding(score);
    return found ? QString(*found) : standing;
}

QString MakeStatusLine(const QString &standing)
{
    return QLatin1StringView("Status: ") + standing;
}

} // namespace peerwise
