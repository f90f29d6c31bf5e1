#pragma once

#include "checked.h"
#include "rankladder.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace peerwise {

// The highest score taken: the threshold of the top rank.
inline constexpr Score MaxPoints = RankLadder.back().threshold;

// The two warnings, in English. Each is two sentences, one a line.
inline constexpr QLatin1StringView AboveMaximumMessage{
    QT_TRANSLATE_NOOP("Score", "The maximum points is 2160.\nThis item cannot be processed.")};
inline constexpr QLatin1StringView ZeroScoreMessage{QT_TRANSLATE_NOOP(
    "Score", "The item cannot be processed.\nPlease input a correct numeric format.")};

enum class Verdict { Accepted, AboveMaximum, ZeroScore };

// The typed text as a score: its leading number rounded to the nearest integer, halves to
// even. A value that does not fit 32 bits comes back as the overflow it is.
Checked<Score> ReadScore(QStringView text);

// Accepts 1 to MaxPoints. Anything above, including a value too large for a score at all,
// is AboveMaximum; 0, negatives and values too small for a score are ZeroScore.
Verdict CheckScore(const Checked<Score> &score);

// The message that tells the user why a score was refused; empty for an accepted one.
QLatin1StringView RefusalMessage(Verdict verdict);
// The same in the player's language.
QString RefusalText(Verdict verdict);

// A rank's name (a status text or a list name of the ladder) in the player's language.
QString RankName(QLatin1StringView name);

// The standing after an accepted score: its band's text, or the old standing when no band
// holds the score.
QString UpdateStanding(const QString &standing, Score score);

// "Status: " followed by the standing, in the player's language.
QString MakeStatusLine(const QString &standing);

} // namespace peerwise
