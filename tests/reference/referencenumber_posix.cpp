/*
 * Keeps one "C" locale object, made at the first call, and reads through strtod_l.
 */
#include "referencenumber.h"

#include <cstdlib>
#include <locale.h>

namespace peerwise {

double ReferenceNumber(const QByteArray &text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.constData(), nullptr, cLocale);
}

} // namespace peerwise
