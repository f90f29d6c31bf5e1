#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace peerwise {

// What ReadNumber found at the start of a text.
struct NumberReading
{
    double value = 0.0;
    // How many characters the numeric part takes, leading blanks included; 0 when the text
    // does not begin with a number.
    qsizetype length = 0;
};

// Reads the leading decimal number of a text, the same way in every locale: blanks and tabs,
// an optional sign, digits with an optional point and fraction, an optional exponent that is
// taken only when a digit follows it. Anything after the number is ignored; a text that does
// not begin with a number reads as 0. The value is the correctly rounded double of the decimal
// text, however many digits it has, and the time taken is linear in the text's length.
NumberReading ReadNumber(QStringView text);

// Plain decimal digits, "-" in front when negative: no grouping, no padding, any locale.
QString NumberText(std::int64_t value);
// The same text written at `out`, which must have room for NumberTextRoom characters;
// returns the end of what was written.
inline constexpr int NumberTextRoom = 20;
char16_t *WriteNumberText(char16_t *out, std::int64_t value);

} // namespace peerwise
