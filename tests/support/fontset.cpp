/*
 * Checks that text is shown in one named set of fonts and no others. The set's name comes from the
 * environment and picks an entry in a fixed table, which says how its families begin, which one is
 * the sans-serif and what each sample text may be drawn in. The check then goes from the families
 * the font database lists, through the application's font and the caller's fonts, to the families
 * a real text layout ends up using. Each step leaves the function at the first failure, and all
 * but the lookup of the name add the same hint about setting the fonts up.
 */
#include "fontset.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace peerwise::testing {

namespace {

struct Sample
{
    QString text;
    // The families it may be drawn in, whole.
    QRegularExpression family;
};

struct FontSet
{
    // Compared exactly with PEERWISE_FONT_SET, and used in the hint as the name of the set's .conf
    // file.
    QString name;
    // What every family the toolkit knows begins with.
    QStringList families;
    // The sans-serif family, the application's font.
    QString sans;
    // A script without a sample here is not checked for the set: "liberation" has the Latin text
    // alone.
    std::vector<Sample> samples;
    // What installs the set's fonts.
    QString packages;
    // Families that begin as the set's but are left out of it.
    QStringList leftOut = {};
};

QRegularExpression whole(const QString &pattern)
{
    // Unanchored, "Noto Sans" would also match within "Noto Sans Hebrew". The anchored pattern
    // groups what it wraps, so both ends hold for each side of an alternative such as "Liberation
    // Sans|Noto Sans Hebrew".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const std::vector<FontSet> &fontSets()
{
    const QString latin = QStringLiteral("Current score: 100");
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd");
    const QString arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627");
    // Han, hiragana and Hangul, two characters of each, so a font that lacks one of the three
    // scripts is noticed.
    const QString cjk = QStringLiteral("\u4e2d\u6587\u304b\u306a\ud55c\uad6d");
    const QString emoji = QStringLiteral("\U0001F600");
    // Built once and kept until the program ends, so a pointer to one of its entries stays valid.
    static const std::vector<FontSet> sets{
        {QStringLiteral("liberation"),
         {QStringLiteral("Liberation ")},
         QStringLiteral("Liberation Sans"),
         {{latin, whole(QStringLiteral("Liberation Sans"))}},
         QStringLiteral("fonts-liberation")},
        {QStringLiteral("dejavu"),
         {QStringLiteral("DejaVu ")},
         QStringLiteral("DejaVu Sans"),
         {{latin, whole(QStringLiteral("DejaVu Sans"))},
          {hebrew, whole(QStringLiteral("DejaVu Sans"))},
          {arabic, whole(QStringLiteral("DejaVu Sans"))}},
         QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("noto"),
         {QStringLiteral("Noto ")},
         QStringLiteral("Noto Sans"),
         {{latin, whole(QStringLiteral("Noto Sans"))},
          {hebrew, whole(QStringLiteral("Noto Sans Hebrew"))},
          {arabic, whole(QStringLiteral("Noto .*Arabic"))},
          {cjk, whole(QStringLiteral("Noto Sans CJK .*"))}},
         QStringLiteral("fonts-noto-core fonts-noto-cjk"),
         {QStringLiteral("Noto Color Emoji")}},
        {QStringLiteral("languages"),
         {QStringLiteral("Liberation "), QStringLiteral("Noto "), QStringLiteral("DejaVu ")},
         QStringLiteral("Liberation Sans"),
         {{latin, whole(QStringLiteral("Liberation Sans"))},
          {hebrew, whole(QStringLiteral("Liberation Sans|Noto Sans Hebrew"))},
          {arabic, whole(QStringLiteral("Noto .*Arabic"))},
          {cjk, whole(QStringLiteral("Noto Sans CJK .*"))}},
         QStringLiteral("fonts-liberation fonts-dejavu-core fonts-noto-core fonts-noto-cjk"),
         {QStringLiteral("Noto Color Emoji")}},
        {QStringLiteral("emoji"),
         {QStringLiteral("Liberation "), QStringLiteral("Noto Color Emoji")},
         QStringLiteral("Liberation Sans"),
         {{latin, whole(QStringLiteral("Liberation Sans"))},
          {emoji, whole(QStringLiteral("Noto Color Emoji"))}},
         QStringLiteral("fonts-liberation fonts-noto-color-emoji")},
    };
    return sets;
}

bool inSet(const FontSet &set, const QString &family)
{
    // Has to come before the prefixes: "Noto Color Emoji" begins with "Noto " and would be
    // accepted by the loop below.
    if (set.leftOut.contains(family))
        return false;
    for (const QString &start : set.families) {
        if (family.startsWith(start))
            return true;
    }
    return false;
}

// The families a text is drawn in, in the application's font; "(none)" for a missing glyph.
QStringList drawnIn(const QString &text)
{
    // The layout replaces the font wherever it lacks a character, and each replacement shows up as
    // a glyph run of its own. There are no runs to read until a line has been created.
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QString family = run.rawFont().familyName();
        // Glyph 0 is a font's missing-glyph mark. One of them turns the whole run into "(none)",
        // which none of the samples' patterns match.
        if (run.glyphIndexes().contains(0))
            family = QStringLiteral("(none)");
        if (!families.contains(family))
            families << family;
    }
    return families;
}

} // namespace

void verifyFontSet(const QList<QFont> &shown)
{
    const QString name = qEnvironmentVariable("PEERWISE_FONT_SET");
    if (name.isEmpty())
        return;
    const FontSet *set = nullptr;
    for (const FontSet &candidate : fontSets()) {
        if (candidate.name == name)
            set = &candidate;
    }
    // Must stay ahead of the hint below, which reads the set through this pointer.
    QVERIFY2(set, qPrintable(QStringLiteral("no font set is called \"%1\"").arg(name)));
    const QString help = QStringLiteral(" (the font set \"%1\": FONTCONFIG_FILE should be its "
                                        "tests/fonts/%1.conf from the build, and %2 installed; "
                                        "tools/setup-deps installs them)")
                             .arg(name, set->packages);

    // The toolkit's own names for the generic families stand for the set's.
    const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                              QStringLiteral("Monospace")};
    QStringList others;
    // Kept apart from the list of strays: if the toolkit saw no fonts at all, that list would be
    // empty and its check would pass.
    bool sansKnown = false;
    for (const QString &family : QFontDatabase::families()) {
        sansKnown |= family == set->sans;
        if (!generic.contains(family) && !inSet(*set, family))
            others << family;
    }
    QVERIFY2(sansKnown, qPrintable(set->sans + QStringLiteral(" is missing") + help));
    // Names six strays at most. With 9 the message gives the count 9, six names and ", ..."; with
    // 6 it gives all of them and no dots. The minimum also keeps first() within the list.
    const qsizetype named = std::min<qsizetype>(others.size(), 6);
    QVERIFY2(others.isEmpty(),
             qPrintable(QStringLiteral("%1 families of no set are seen: %2%3")
                            .arg(others.size())
                            .arg(others.first(named).join(u", "),
                                 others.size() > named ? QStringLiteral(", ...") : QString())
                        + help));

    // QFontInfo tells the family really matched, where QFont::family() would only repeat the one
    // asked for.
    const QString family = QFontInfo(QGuiApplication::font()).family();
    QVERIFY2(
        family == set->sans,
        qPrintable(QStringLiteral("the application's font is %1, not %2").arg(family, set->sans)
                   + help));
    // Looser than the check above: any family of the set will do, so "DejaVu Sans" passes in
    // "languages".
    for (const QFont &font : shown) {
        const QString resolved = QFontInfo(font).family();
        QVERIFY2(
            inSet(*set, resolved),
            qPrintable(QStringLiteral("%1 is shown in %2").arg(font.family(), resolved) + help));
    }
    for (const Sample &sample : set->samples) {
        const QStringList families = drawnIn(sample.text);
        // all_of is true for an empty list, so a text that gave no glyph runs has to be refused
        // separately. Otherwise one run in a wrong family is enough to fail the sample.
        const bool right = !families.isEmpty()
                           && std::all_of(families.cbegin(), families.cend(),
                                          [&sample](const QString &drawn) {
                                              return sample.family.match(drawn).hasMatch();
                                          });
        QVERIFY2(right,
                 qPrintable(QStringLiteral("\"%1\" is drawn in %2, not in %3")
                                .arg(sample.text, families.join(u", "), sample.family.pattern())
                            + help));
    }
}

} // namespace peerwise::testing
