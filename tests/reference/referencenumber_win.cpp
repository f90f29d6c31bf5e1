#include "referencenumber.h"

#include <cstdlib>

namespace peerwise {

// mingw-w64's own reader (from gdtoa, correctly rounded), not the system's msvcrt, whose reader
// rounds some numbers wrongly. The test never sets the C library's locale, so it is "C".
double ReferenceNumber(const QByteArray &text)
{
    return __mingw_strtod(text.constData(), nullptr);
}

} // namespace peerwise
