#pragma once

#include "score.h"

#include <QDate>
#include <QStringList>

namespace peerwise::testing {

// The rows the calculator projects for a score from a day, as the details list shows them;
// "<overflow>" alone where the projection overflows.
QStringList expectedRows(Score score, QDate today);

} // namespace peerwise::testing
