#pragma once

#include "score.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace peerwise::testing {

// The two warnings a refused score brings, as the user reads them.
inline const QString AboveMaximum = QStringLiteral(
    "The maximum points is 2160.\nThis item cannot be processed.");
inline const QString ZeroScore = QStringLiteral(
    "The item cannot be processed.\nPlease input a correct numeric format.");

// The rows the calculator projects for a score from a day, as the details list shows them;
// "<overflow>" alone where the projection overflows.
QStringList expectedRows(Score score, QDate today);

} // namespace peerwise::testing
