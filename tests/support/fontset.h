#pragma once

// The font sets the widget tests also run under (tests/fonts/<set>.conf): CTest names the set
// in PEERWISE_FONT_SET and gives its fontconfig file in FONTCONFIG_FILE, so that the toolkit
// sees that set's fonts and no others, whatever the machine has.

#include <QFont>
#include <QList>

namespace peerwise::testing {

// Fails the test function, saying what is wrong, unless the fonts in use are the set named:
// only its families are known to the toolkit, the application's font is its sans-serif one,
// each of `shown` resolves to one of its families, and the texts of the scripts it covers are
// drawn each in the family it has for them, with no glyph missing. Checks nothing when no set
// is named: the machine's own fonts are in use.
void verifyFontSet(const QList<QFont> &shown = {});

} // namespace peerwise::testing
