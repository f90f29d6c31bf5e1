#include "score.h"

#include "fixedwidth.h"
#include "language.h"
#include "numbers.h"

#include <QCoreApplication>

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

QString RefusalText(Verdict verdict)
{
    const QLatin1StringView message = RefusalMessage(verdict);
    if (!Translated() || message.isEmpty())
        return message;
    return QCoreApplication::translate("Score", message.data());
}

QString RankName(QLatin1StringView name)
{
    if (!Translated())
        return name;
    // The names are ASCII, so their Latin-1 is the UTF-8 the translation is looked up by.
    return QCoreApplication::translate("Rank", QByteArray(name.data(), name.size()).constData());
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
    if (!Translated())
        return QLatin1StringView("Status: ") + standing;
    //: The status line after a check: %1 is the rank the score has reached, as "Knight 2".
    //: It must fit 97 pixels with the longest rank name of all.
    return QCoreApplication::translate("Score", "Status: %1")
        .arg(RankName(QLatin1StringView(standing.toLatin1())));
}

} // namespace peerwise
