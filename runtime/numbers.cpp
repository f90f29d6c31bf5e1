#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>

namespace peerwise {

namespace {

// A double is decided by at most 767 significant decimal digits; past them only whether any
// further digit is non-zero matters, which a single trailing 1 stands in for.
constexpr qsizetype KeptDigits = 800;
// Beyond these decimal exponents a double is infinite or zero whatever the digits are.
constexpr std::int64_t ExponentLimit = 400;
// Exponent digits stop counting once the exponent is this large; it is out of range anyway.
constexpr std::int64_t ExponentCap = 1'000'000'000;

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

} // namespace

NumberReading ReadNumber(QStringView text)
{
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    bool negative = false;
    if (pos < size && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    // The significant digits, leading zeros dropped, at most KeptDigits of them.
    std::array<char, KeptDigits + 1> digits{};
    qsizetype kept = 0;
    bool droppedNonZero = false;
    // Decimal exponent of the first kept digit's position: value = 0.d1d2... * 10^pointShift.
    std::int64_t pointShift = 0;
    bool anyDigit = false;

    const auto takeDigit = [&](QChar c, bool beforePoint) {
        anyDigit = true;
        const int d = digitValue(c);
        if (kept == 0 && d == 0) {
            if (!beforePoint)
                --pointShift; // a zero right after the point moves the first digit down
            return;
        }
        if (beforePoint)
            ++pointShift;
        if (kept < KeptDigits)
            digits[kept++] = static_cast<char>('0' + d);
        else if (d != 0)
            droppedNonZero = true;
    };

    while (pos < size && isDigit(text[pos]))
        takeDigit(text[pos++], true);
    if (pos < size && text[pos] == u'.') {
        const qsizetype point = pos++;
        while (pos < size && isDigit(text[pos]))
            takeDigit(text[pos++], false);
        if (!anyDigit)
            pos = point; // a lone point is no number
    }
    if (!anyDigit)
        return {};

    if (pos < size && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype p = pos + 1;
        bool exponentNegative = false;
        if (p < size && (text[p] == u'+' || text[p] == u'-')) {
            exponentNegative = text[p] == u'-';
            ++p;
        }
        if (p < size && isDigit(text[p])) {
            std::int64_t exponent = 0;
            while (p < size && isDigit(text[p])) {
                if (exponent < ExponentCap)
                    exponent = exponent * 10 + digitValue(text[p]);
                ++p;
            }
            pointShift += exponentNegative ? -exponent : exponent;
            pos = p;
        }
    }

    NumberReading reading;
    reading.length = pos;
    const double zero = negative ? -0.0 : 0.0;
    if (kept == 0) {
        reading.value = zero;
        return reading;
    }
    if (pointShift > ExponentLimit) {
        reading.value = negative ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        return reading;
    }
    if (pointShift < -ExponentLimit) {
        reading.value = zero;
        return reading;
    }
    if (droppedNonZero)
        digits[kept++] = '1';

    // "0.<digits>e<shift>": short enough for the standard library's exact conversion.
    std::array<char, KeptDigits + 16> buffer{};
    char *out = buffer.data();
    *out++ = '0';
    *out++ = '.';
    for (qsizetype i = 0; i < kept; ++i)
        *out++ = digits[i];
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), pointShift).ptr;

    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(buffer.data(), out, magnitude);
    if (error == std::errc::result_out_of_range)
        magnitude = pointShift > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    Q_ASSERT(end == out);
    reading.value = negative ? -magnitude : magnitude;
    return reading;
}

QString NumberText(std::int64_t value)
{
    char16_t text[NumberTextRoom];
    return QString::fromUtf16(text, WriteNumberText(text, value) - text);
}

char16_t *WriteNumberText(char16_t *out, std::int64_t value)
{
    char digits[NumberTextRoom];
    const char *end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::copy(static_cast<const char *>(digits), end, out);
}

} // namespace peerwise
