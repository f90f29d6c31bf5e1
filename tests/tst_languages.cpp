// The program in each of its languages: every text translated, whole sentences in the order the
// translation gives them, every caption, status line, details row and warning showing whole in
// the fixed windows, the access keys distinct, the toolkit's own words in the same language,
// and the windows mirrored where the language reads right to left. CMake runs it under the
// fonts the languages are drawn in (tests/fonts/languages.conf) at the screen's own scale and
// at one and a half and twice that.

#include "keys.h"
#include "modalbox.h"
#include "textfit.h"
#include "windowfixture.h"

#include "dates.h"
#include "frmabout.h"
#include "frmthisform.h"
#include "language.h"
#include "score.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <limits>
#include <optional>
#include <set>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// The program's languages, as the build lists them.
QStringList languages()
{
    return QStringLiteral(PEERWISE_LANGUAGES).split(u' ');
}

bool readsRightToLeft(const QString &language)
{
    return language == u"ar" || language == u"he";
}

QString inLanguage(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The layout rectangle a control of the given twips has in its parent, mirrored where the
// language reads right to left.
QRect placed(const QWidget *parent, QRect twips, bool mirrored)
{
    if (mirrored)
        twips.moveLeft(parent->width() - twips.left() - twips.width());
    return twips;
}

// How many pixels across a caption leaves of its room, in the widest font its style may draw it
// in, as the fit check lays it out.
int spareAcross(const QWidget *control, const QString &text)
{
    const std::optional<CaptionRoom> c = captionRoom(control, text);
    if (!c)
        return 0;
    QList<QFont> fonts{c->font};
    fonts << c->otherFonts;
    int spare = c->reach.width();
    for (const QFont &font : fonts) {
        const QRectF laidOut = QFontMetricsF(font, control)
                                   .boundingRect(QRectF(c->room), c->flags, text);
        spare = qMin(spare, c->reach.width() - qCeil(laidOut.width()));
    }
    return spare;
}

// The tightest of a language's fits, said once its rows are done.
struct Tightest
{
    QString what;
    int spare = std::numeric_limits<int>::max();

    void note(const QString &text, const QWidget *control, int pixels)
    {
        if (pixels < spare) {
            spare = pixels;
            what = QStringLiteral("\"%1\" in %2").arg(text, control->objectName());
        }
    }
    void noteCaptions(const QWidget *window)
    {
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            const QString caption = captionOf(control);
            if (!caption.isEmpty() && !control->objectName().startsWith(u"qt_")
                && captionRoom(control, caption))
                note(caption, control, spareAcross(control, caption));
        }
    }
    void say(const char *where) const
    {
        qInfo("%s %s: tightest fit %s, %d px to spare", QTest::currentDataTag(), where,
              qPrintable(what), spare);
    }
};

} // namespace

class TestLanguages : public WindowTest
{
    Q_OBJECT

private slots:
    void chooseTranslation_data();
    void chooseTranslation();
    void englishFirstKeepsTheProgramEnglish();

    void mainWindowSpeaksTheLanguageAndFits_data() { addLanguageRows(); }
    void mainWindowSpeaksTheLanguageAndFits();
    void statusLinesFitAtEveryRank_data() { addLanguageRows(); }
    void statusLinesFitAtEveryRank();
    void detailRowsFit_data() { addLanguageRows(); }
    void detailRowsFit();
    void warningsAreTwoTranslatedLines_data() { addLanguageRows(); }
    void warningsAreTwoTranslatedLines();
    void aboutWindowFits_data() { addLanguageRows(); }
    void aboutWindowFits();
    void accessKeysAreDistinctAndPressTheirButton_data() { addLanguageRows(); }
    void accessKeysAreDistinctAndPressTheirButton();
    void windowsMirrorWhereTheLanguageReadsRightToLeft_data() { addLanguageRows(); }
    void windowsMirrorWhereTheLanguageReadsRightToLeft();

    void cleanup();

private:
    void addLanguageRows();
    // Speaks the row's language, as the program does when the desktop asks for it.
    bool speak(const QString &language);
};

void TestLanguages::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

bool TestLanguages::speak(const QString &language)
{
    LoadTranslations(QStringLiteral(":/i18n"), QStringLiteral("peerwise"), {language});
    InstallTranslations();
    QLocale::setDefault(QLocale(language));
    return Translated() && TranslationName() == language
           && QApplication::isRightToLeft() == readsRightToLeft(language);
}

void TestLanguages::cleanup()
{
    WindowTest::cleanup();
    UnloadTranslations();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLanguages::chooseTranslation_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");

    // clang-format off
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German takes German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese alone is Brazil's") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Portugal's Portuguese is lacking") << QStringList{"pt-PT"} << "";
    QTest::newRow("Chinese in simplified script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("traditional Chinese is lacking, Japanese next")
        << QStringList{"zh-TW", "zh-Hant-TW", "ja"} << "ja";
    QTest::newRow("a lacking language, then German") << QStringList{"nl-NL", "nl", "de"} << "de";
    QTest::newRow("only lacking languages: English") << QStringList{"nl-NL", "sv"} << "";
    QTest::newRow("English before German: English") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale is English") << QStringList{"C"} << "";
    QTest::newRow("no languages at all") << QStringList{} << "";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
    QTest::newRow("Hebrew") << QStringList{"he-IL"} << "he";
    // clang-format on
}

void TestLanguages::chooseTranslation()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);

    const QStringList available{"de", "fr", "pt_BR", "zh_CN", "ja", "ar", "he"};
    QCOMPARE(ChooseTranslation(desktop, available), chosen);
}

void TestLanguages::englishFirstKeepsTheProgramEnglish()
{
    LoadTranslations(QStringLiteral(":/i18n"), QStringLiteral("peerwise"),
                     {QStringLiteral("en-US"), QStringLiteral("de")});
    InstallTranslations();
    QVERIFY(!Translated());
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());
    QCOMPARE(c.label1->text(), QStringLiteral("Current score:"));
    QCOMPARE(c.cmbOk->text(), QStringLiteral("&Check"));
    // Nor are the toolkit's words another language's: no half-translated menu.
    QCOMPARE(inLanguage("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

void TestLanguages::mainWindowSpeaksTheLanguageAndFits()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    // Every caption is the translation's, none is left in English. ("Status:" may be the
    // language's own word too.)
    const QList<std::pair<QString, QString>> captions{
        {c.fraContainer->title(), QStringLiteral("Social points")},
        {c.fraSocStanding->title(), QStringLiteral("Social standing")},
        {c.label1->text(), QStringLiteral("Current score:")},
        {c.optViewDetails->text(), QStringLiteral("Show details")},
        {c.cmbOk->text(), QStringLiteral("&Check")},
        {c.cmbReset->text(), QStringLiteral("&Reset")},
        {c.cmbExit->text(), QStringLiteral("E&xit")},
        {c.cmdAbout->text(), QStringLiteral("&About")},
        {c.lstResult->accessibleName(), QStringLiteral("Ranks ahead")}};
    for (const auto &[shown, english] : captions) {
        QVERIFY2(!shown.isEmpty() && shown != english,
                 qPrintable(QStringLiteral("\"%1\" is not translated").arg(english)));
    }
    QCOMPARE(c.label1->text(), inLanguage("frmThisForm", "Current score:"));
    // The score box is read out with its label's text; a button without its access key.
    QCOMPARE(c.txtCurrentScore->accessibleName(), c.label1->text());
    for (const QPushButton *button : c.buttons()) {
        QVERIFY2(!button->accessibleName().contains(u'&')
                     && !button->accessibleName().contains(QLatin1StringView("()")),
                 qPrintable(button->accessibleName()));
    }
    // The toolkit's own words (the score box's menu) are in the same language.
    QVERIFY(inLanguage("QLineEdit", "&Undo") != QLatin1StringView("&Undo"));

    QCOMPARE(c.window->size(), TwipsSize(4215, 4395));
    const QStringList problems = fitProblems(c.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    Tightest tightest;
    tightest.noteCaptions(c.window);
    tightest.say("main window");
}

void TestLanguages::statusLinesFitAtEveryRank()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    // The lowest score of every band, through the real Check button.
    QList<Score> scores{1};
    for (const RankStep &step : RankLadder)
        scores << step.threshold;
    QStringList problems;
    std::set<QString> shown;
    Tightest tightest;
    for (const Score score : scores) {
        c.txtCurrentScore->setText(QString::number(score));
        QTest::mouseClick(c.cmbOk, Qt::LeftButton);
        const QLatin1StringView rank = *LookUpStanding(score);
        const QString expected = inLanguage("Score", "Status: %1")
                                     .arg(inLanguage("Rank", rank.data()));
        QCOMPARE(c.lblDisplayStanding->text(), expected);
        shown.insert(expected);
        const QString problem = textFitProblem(c.lblDisplayStanding, expected);
        if (!problem.isEmpty())
            problems << QStringLiteral("score %1: ").arg(score) + problem;
        tightest.note(expected, c.lblDisplayStanding, spareAcross(c.lblDisplayStanding, expected));
    }
    tightest.say("status lines");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Every rank has a name of its own ("knight 2" may share "Knight 2"'s).
    QVERIFY(shown.size() >= 20);
}

void TestLanguages::detailRowsFit()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    // Two-digit days and months and the highest numbers: the widest rows there are.
    frmThisForm::instance().setToday([] { return QDate(2024, 10, 28); });
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    c.txtCurrentScore->setText(QStringLiteral("1"));
    clickIndicator(c.optViewDetails);
    QTest::mouseClick(c.cmbOk, Qt::LeftButton);
    QCOMPARE(c.lstResult->count(), 20);

    const QFontMetrics metrics(c.lstResult->font());
    const int shownWidth = c.lstResult->viewport()->width();
    QStringList problems;
    Tightest tightest;
    for (int i = 0; i < c.lstResult->count(); ++i) {
        const QString text = c.lstResult->item(i)->text();
        // The translation's own order, with the locale's date and the rank's name in it.
        const RankStep &step = RankLadder[std::size_t(i)];
        QVERIFY2(text.contains(inLanguage("Rank", step.listName.data())), qPrintable(text));
        QVERIFY2(text.contains(
                     QLocale().toString(QDate(2024, 10, 28).addDays((step.threshold - 1 + 11) / 12),
                                        ShortDatePattern(QLocale()))),
                 qPrintable(text));
        const int width = metrics.horizontalAdvance(text);
        tightest.note(text, c.lstResult, shownWidth - width);
        if (width > shownWidth)
            problems << QStringLiteral("row \"%1\" is %2 wide where the list shows %3")
                            .arg(text)
                            .arg(width)
                            .arg(shownWidth);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(!c.lstResult->horizontalScrollBar()->isVisible());
    tightest.say("details rows");
}

void TestLanguages::warningsAreTwoTranslatedLines()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    for (const Verdict verdict : {Verdict::AboveMaximum, Verdict::ZeroScore}) {
        const QString text = RefusalText(verdict);
        QVERIFY(text != RefusalMessage(verdict));
        QCOMPARE(text, inLanguage("Score", RefusalMessage(verdict).data()));
        // Two sentences, one a line: nothing before, between or after them but the line feed.
        QCOMPARE(text.count(u'\n'), 1);
        QVERIFY(!text.startsWith(u'\n') && !text.endsWith(u'\n'));
        QCOMPARE(text.trimmed(), text);

        c.txtCurrentScore->setText(verdict == Verdict::ZeroScore ? QStringLiteral("0")
                                                                 : QStringLiteral("2161"));
        clickExpectingWarning(c.cmbOk, text);
        QVERIFY(reactivate(c.window));
    }

    // The box's text shows whole: it is as wide as its longer line needs.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Peerwise v2.1"),
                    RefusalText(Verdict::ZeroScore), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(textFitProblem(label, label->text()), QString());
    auto *ok = box.button(QMessageBox::Ok);
    QVERIFY(ok);
    QCOMPARE(ok->text(), inLanguage("QPlatformTheme", "OK"));
}

void TestLanguages::aboutWindowFits()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    QWidget *about = showForm(frmAbout::instance());
    QVERIFY(about);
    const AboutControls a = aboutControls();
    QVERIFY(a.complete());
    QCOMPARE(about->size(), TwipsSize(5070, 1620));
    QVERIFY(a.cmdContinue->text() != QLatin1StringView("&Continue"));
    QCOMPARE(a.label2->text(), inLanguage("frmAbout", "Version %1").arg(QStringLiteral("1.00")));
    QCOMPARE(a.label1->text(), QStringLiteral("Peerwise v2.1"));
    QVERIFY(about->windowTitle().contains(QLatin1StringView("Peerwise v2.1")));
    const QStringList problems = fitProblems(about);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    Tightest tightest;
    tightest.noteCaptions(about);
    tightest.say("About window");
}

void TestLanguages::accessKeysAreDistinctAndPressTheirButton()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    QSet<QKeySequence> keys;
    for (const QPushButton *button : c.buttons()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QVERIFY2(!key.isEmpty(), qPrintable(button->text() + QStringLiteral(" has no access key")));
        keys.insert(key);
    }
    QCOMPARE(keys.size(), 4);

    // Alt with Reset's key resets the window, as a click does.
    c.txtCurrentScore->setText(QStringLiteral("100"));
    const QKeySequence reset = QKeySequence::mnemonic(c.cmbReset->text());
    // The key of a letter beyond ASCII (Cyrillic, say) comes with its text, as a keyboard
    // sends it.
    const Qt::Key key = Qt::Key(reset[0].key());
    const QString text = QString(QChar(char16_t(key))).toLower();
    QTest::sendKeyEvent(QTest::Press, c.window, key, text, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, c.window, key, text, Qt::AltModifier);
    QCOMPARE(c.txtCurrentScore->text(), QString());

    QWidget *about = showForm(frmAbout::instance());
    QVERIFY(about);
    const AboutControls a = aboutControls();
    QVERIFY(a.complete());
    const QKeySequence onContinue = QKeySequence::mnemonic(a.cmdContinue->text());
    const QKeySequence onExit = QKeySequence::mnemonic(a.cmdExit->text());
    QVERIFY(!onContinue.isEmpty() && !onExit.isEmpty() && onContinue != onExit);
}

void TestLanguages::windowsMirrorWhereTheLanguageReadsRightToLeft()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());
    const bool mirrored = readsRightToLeft(language);
    QCOMPARE(c.window->isRightToLeft(), mirrored);

    // Each control where the layout puts it, measured from the right where the language
    // reads from the right.
    const QList<std::pair<const QWidget *, QRect>> layout{
        {c.fraContainer, TwipsRect(120, 120, 3975, 1695)},
        {c.fraSocStanding, TwipsRect(120, 240, 3735, 1335)},
        {c.label1, TwipsRect(240, 360, 1095, 255)},
        {c.txtCurrentScore, TwipsRect(2040, 240, 1455, 375)},
        {c.optViewDetails, TwipsRect(240, 720, 1335, 375)},
        {c.lblDisplayStanding, TwipsRect(1920, 840, 1455, 255)},
        {c.lstResult, TwipsRect(120, 1920, 3975, 1290)},
        {c.cmbOk, TwipsRect(240, 3360, 1815, 375)},
        {c.cmbReset, TwipsRect(2160, 3360, 1815, 375)},
        {c.cmbExit, TwipsRect(240, 3840, 1815, 375)},
        {c.cmdAbout, TwipsRect(2160, 3840, 1815, 375)}};
    for (const auto &[control, twips] : layout)
        QCOMPARE(control->geometry(), placed(control->parentWidget(), twips, mirrored));
    // Texts start where the language starts a line: the score box and the list too.
    QCOMPARE(c.txtCurrentScore->isRightToLeft(), mirrored);
    QCOMPARE(c.lstResult->isRightToLeft(), mirrored);
    QCOMPARE(QStyle::visualAlignment(c.lblDisplayStanding->layoutDirection(),
                                     c.lblDisplayStanding->alignment())
                 & (Qt::AlignLeft | Qt::AlignRight),
             mirrored ? Qt::AlignLeft : Qt::AlignRight);

    // The number typed stands against the edge the language starts a line at.
    QTest::keyClicks(c.txtCurrentScore, QStringLiteral("100"));
    const int caret =
        c.txtCurrentScore->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(mirrored ? caret > c.txtCurrentScore->width() / 2
                      : caret < c.txtCurrentScore->width() / 2,
             qPrintable(QStringLiteral("the caret after 100 is at %1").arg(caret)));
    clickIndicator(c.optViewDetails);
    QTest::mouseClick(c.cmbOk, Qt::LeftButton);
    QCOMPARE(c.lstResult->count(), 17);
    const QStringList problems = fitProblems(c.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    QWidget *about = showForm(frmAbout::instance());
    QVERIFY(about);
    const AboutControls a = aboutControls();
    QVERIFY(a.complete());
    QCOMPARE(a.cmdContinue->geometry(), placed(about, TwipsRect(3840, 240, 1095, 375), mirrored));
    QCOMPARE(a.image1->geometry(), placed(about, TwipsRect(120, 240, 1230, 1200), mirrored));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
