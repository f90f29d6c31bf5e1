// The text-fit check that the window tests rely on: it passes a caption that shows whole and
// reports one that its control cuts off, for every kind of control that shows a caption. CMake
// runs it at the screen's own scale and again at one and a half and twice that, as the windows
// are checked.

#include "textfit.h"
#include "windowfixture.h"

#include "program.h"

#include <QPixmap>

#include <memory>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// A bare window in the program's font, holding one control of the given kind.
QWidget *makeCaptioned(QWidget *window, const QString &kind, const QString &caption)
{
    // The control is made a child of the window, which then owns and deletes it. A kind that is
    // not listed gives null, and the caller must check for that before using the control.
    if (kind == u"QLabel")
        return new QLabel(caption, window);
    if (kind == u"QPushButton")
        return new QPushButton(caption, window);
    if (kind == u"QCheckBox")
        return new QCheckBox(caption, window);
    if (kind == u"QGroupBox")
        return new QGroupBox(caption, window);
    return nullptr;
}

// The caller holds the window, and its controls go with it when the pointer leaves scope, so no
// test deletes a control itself.
std::unique_ptr<QWidget> makeWindow()
{
    auto window = std::make_unique<QWidget>();
    // The name turns up in the report of a control that leaves its window, and
    // windowCheckListsEachProblem looks for it there.
    window->setObjectName(QStringLiteral("frmTest"));
    window->setFont(WindowFont());
    // Roomy enough for each row's control at (8,8): the widest, 249, ends at 257 of 360, and the
    // tallest, 89, at 97 of 140. A row can therefore fail only by its caption, not by leaving the
    // window.
    window->setFixedSize(360, 140);
    return window;
}

} // namespace

class TestTextFit : public WindowTest
{
    Q_OBJECT

private slots:
    void captionFitsOrIsCaught_data();
    void captionFitsOrIsCaught();
    void windowCheckListsEachProblem();
};

void TestTextFit::captionFitsOrIsCaught_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    // The control's own font size in points; 0 keeps the window's font.
    QTest::addColumn<qreal>("points");
    // The horizontal alignment a label is given; 0 keeps its own.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("fits");

    // Sizes of the windows' own controls, with their captions and with ones too big for them.
    const int right = Qt::AlignRight;
    // Held as int because the alignment column is int, and a row's values must have exactly their
    // column's type. The test turns the number back into an alignment.
    const int centred = Qt::AlignHCenter;
    // clang-format off
    QTest::newRow("label: its caption fits")
        << "QLabel" << QSize(73, 17) << "Current score:" << 0.0 << 0 << true;
    QTest::newRow("label: a longer caption runs past its right edge")
        << "QLabel" << QSize(73, 17) << "Current score so far:" << 0.0 << 0 << false;
    // The same words fit on one line in the row above that has them unbroken, so here it is the
    // height of 17 that runs out, not the width.
    QTest::newRow("label: a second line falls below it")
        << "QLabel" << QSize(73, 17) << "Current\nscore:" << 0.0 << 0 << false;
    QTest::newRow("label: its font is too tall for it")
        << "QLabel" << QSize(73, 17) << "Score" << 20.0 << 0 << false;
    QTest::newRow("right-aligned label: the widest status line fits")
        << "QLabel" << QSize(97, 17) << "Status: Viscount 3" << 0.0 << right << true;
    QTest::newRow("right-aligned label: a longer line runs past its left edge")
        << "QLabel" << QSize(97, 17) << "Status: Viscount 3 and more" << 0.0 << right << false;
    QTest::newRow("centred label: a long line runs past both edges")
        << "QLabel" << QSize(153, 17) << "Peerwise v2.1, the social points calculator" << 0.0
        << centred << false;
    // The ampersand marks the shortcut letter and stays part of the caption as the test compares
    // it.
    QTest::newRow("button: its caption fits")
        << "QPushButton" << QSize(121, 25) << "&Check" << 0.0 << 0 << true;
    QTest::newRow("button: a long caption is cut at both ends")
        << "QPushButton" << QSize(121, 25) << "&Check the score and list the ranks ahead" << 0.0
        << 0 << false;
    QTest::newRow("button: its font is too tall for it")
        << "QPushButton" << QSize(121, 25) << "&Check" << 20.0 << 0 << false;
    QTest::newRow("small button: its caption fits")
        << "QPushButton" << QSize(73, 25) << "&Continue" << 0.0 << 0 << true;
    // Size and caption are those of the row before; only the font differs, so the check has to
    // measure with the control's own font.
    QTest::newRow("small button: its caption in a bigger font does not")
        << "QPushButton" << QSize(73, 25) << "&Continue" << 16.0 << 0 << false;
    QTest::newRow("check box: its caption fits beside the box")
        << "QCheckBox" << QSize(89, 25) << "Show details" << 0.0 << 0 << true;
    QTest::newRow("check box: a longer caption runs past its right edge")
        << "QCheckBox" << QSize(89, 25) << "Show every detail" << 0.0 << 0 << false;
    QTest::newRow("check box: its font is too big for it")
        << "QCheckBox" << QSize(89, 25) << "Show details" << 14.0 << 0 << false;
    QTest::newRow("frame: its title fits")
        << "QGroupBox" << QSize(249, 89) << "Social standing" << 0.0 << 0 << true;
    QTest::newRow("frame: a long title runs past its right edge")
        << "QGroupBox" << QSize(120, 89) << "Social standing and the ranks ahead" << 0.0 << 0
        << false;
    // clang-format on
}

void TestTextFit::captionFitsOrIsCaught()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(int, alignment);
    QFETCH(bool, fits);

    const std::unique_ptr<QWidget> window = makeWindow();
    QWidget *control = makeCaptioned(window.get(), kind, caption);
    QVERIFY(control);
    control->setObjectName(QStringLiteral("ctlUnderTest"));
    // Placed by hand with no layout, so the control does not grow to suit its caption.
    control->setGeometry(QRect(QPoint(8, 8), size));
    // Starting from the control's current font keeps its family and changes just the size.
    if (points > 0) {
        QFont font = control->font();
        font.setPointSizeF(points);
        control->setFont(font);
    }
    // Only labels take an alignment here. setAlignment replaces both directions at once, so the
    // vertical centring has to be given again with the horizontal one.
    if (auto *label = qobject_cast<QLabel *>(control); label && alignment != 0)
        label->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Had a minimum size or the style stretched the control, the row would be judging a size other
    // than its own.
    QCOMPARE(control->size(), size);
    QCOMPARE(captionOf(control), caption);

    // An empty string means the caption shows whole; otherwise it holds the report.
    const QString problem = textFitProblem(control, caption);
    if (fits) {
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(fitProblems(window.get()), QStringList());
    } else {
        QVERIFY2(!problem.isEmpty(), "the check passed a caption that does not show whole");
        // The report says which control and which text.
        QVERIFY2(problem.contains(QStringLiteral("ctlUnderTest")), qPrintable(problem));
        QVERIFY2(problem.contains(caption), qPrintable(problem));
        // The check of the whole window must give the same report, once, and nothing besides.
        QCOMPARE(fitProblems(window.get()), QStringList(problem));
    }
}

void TestTextFit::windowCheckListsEachProblem()
{
    const std::unique_ptr<QWidget> window = makeWindow();
    auto *fits = new QPushButton(QStringLiteral("&Check"), window.get());
    fits->setObjectName(QStringLiteral("cmdFits"));
    fits->setGeometry(8, 8, 121, 25);
    auto *cut = new QPushButton(QStringLiteral("&Check the score"), window.get());
    cut->setObjectName(QStringLiteral("cmdCut"));
    // Far narrower than the 121 that holds "&Check" above, with a longer caption. It starts at 40,
    // below the first button's end at 33, so the two do not overlap.
    cut->setGeometry(8, 40, 40, 25);
    // Its caption fits it, but it reaches past the window's right edge.
    auto *outside = new QLabel(QStringLiteral("Score"), window.get());
    outside->setObjectName(QStringLiteral("lblOutside"));
    // From 320, a width of 73 reaches 393, which is 33 past the window's 360.
    outside->setGeometry(320, 70, 73, 17);
    // A picture has no caption to fit.
    auto *picture = new QLabel(window.get());
    picture->setObjectName(QStringLiteral("imgPicture"));
    QPixmap pixmap(16, 16);
    // A new pixmap's pixels are undefined until it is filled.
    pixmap.fill(Qt::black);
    picture->setPixmap(pixmap);
    picture->setGeometry(8, 100, 16, 16);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QStringList problems = fitProblems(window.get());
    // Exactly two: the button that fits and the picture must add nothing.
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.filter(QStringLiteral("cmdCut")).size() == 1,
             qPrintable(problems.join(u'\n')));
    QVERIFY2(problems.filter(QStringLiteral("lblOutside at (320,70) 73x17 leaves frmTest")).size()
                 == 1,
             qPrintable(problems.join(u'\n')));
    QCOMPARE(textFitProblem(fits, fits->text()), QString());
    // The caption check looks at a control by itself, so this label passes here although the
    // window's list reports it for its place.
    QCOMPARE(textFitProblem(outside, outside->text()), QString());
}

// Supplies the main function with the QApplication that widgets need.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
