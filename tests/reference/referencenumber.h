#pragma once

#include <QByteArray>

namespace peerwise {

// The C library's reader of a decimal number, as the "C" locale reads it whatever the test's
// locale: an independent, correctly rounded reference for the program's own reader. One file
// for each platform's C library.
double ReferenceNumber(const QByteArray &text);

} // namespace peerwise
