/*
 * Projects the score from the given day and formats each resulting row in order, or returns a
 * one-line marker instead.
 */
#include "expectedtexts.h"

#include "progress.h"

namespace peerwise::testing {

QStringList expectedRows(Score score, QDate today)
{
    const auto rows = ProjectProgress(score, today);
    if (!rows)
        return {QStringLiteral("<overflow>")};
    QStringList texts;
    for (const ProgressRow &row : rows.value())
        texts << FormatProgressRow(row);
    return texts;
}

} // namespace peerwise::testing
