#include "frmthisform.h"

#include "announcement.h"
#include "controls.h"
#include "currentrowreader.h"
#include "dates.h"
#include "frmabout.h"
#include "inkonwhite.h"
#include "messagebox.h"
#include "placement.h"
#include "program.h"
#include "progress.h"
#include "score.h"
#include "scorebox.h"
#include "twips.h"
#include "version.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace peerwise {

namespace {

constexpr QSize ClientSize = TwipsSize(4215, 4395);

QString statusCaption()
{
    //: The status label before any check, and after Reset: the status line without a rank.
    return QCoreApplication::translate("frmThisForm", "Status:");
}

} // namespace

FormWindow *frmThisForm::load()
{
    auto *window = new FormWindow(FixedFrame);
    UseFullWindowIconOnceDrawn(window);
    window->setObjectName(QStringLiteral("frmThisForm"));
    window->setWindowTitle(QString::fromUtf8(ProgramName));
    window->setFont(WindowFont());
    window->setFixedSize(ClientSize);

    auto *fraContainer = makeControl<QGroupBox>(
        window, "fraContainer", TwipsRect(120, 120, 3975, 1695),
        QCoreApplication::translate("frmThisForm", "Social points"));
    auto *fraSocStanding = makeControl<QGroupBox>(
        fraContainer, "fraSocStanding", TwipsRect(120, 240, 3735, 1335),
        QCoreApplication::translate("frmThisForm", "Social standing"));
    // Left unnamed, a group box inside another is read out with the outer one's title.
    fraContainer->setAccessibleName(fraContainer->title());
    fraSocStanding->setAccessibleName(fraSocStanding->title());
    auto *label1 = makeControl<QLabel>(
        fraSocStanding, "Label1", TwipsRect(240, 360, 1095, 255),
        QCoreApplication::translate("frmThisForm", "Current score:"));
    m_txtCurrentScore = makeControl<ScoreBox>(fraSocStanding, "txtCurrentScore",
                                              TwipsRect(2040, 240, 1455, 375));
    m_txtCurrentScore->setMaxLength(std::numeric_limits<int>::max());
    // A number is written left to right, but where the language reads right to left the box
    // holds it, as it holds any text, against its right edge.
    if (window->isRightToLeft())
        m_txtCurrentScore->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_txtCurrentScore->setAccessibleName(label1->text());
    UseInkOnWhite(m_txtCurrentScore);
    label1->setBuddy(m_txtCurrentScore);
    m_optViewDetails = makeControl<QCheckBox>(
        fraSocStanding, "optViewDetails", TwipsRect(240, 720, 1335, 375),
        QCoreApplication::translate("frmThisForm", "Show details"));
    m_lblDisplayStanding = makeControl<QLabel>(fraSocStanding, "lblDisplayStanding",
                                               TwipsRect(1920, 840, 1455, 255), statusCaption());
    m_lblDisplayStanding->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lstResult = makeControl<QListWidget>(window, "lstResult", TwipsRect(120, 1920, 3975, 1290));
    m_lstResult->setFont(DetailsFont());
    m_lstResult->setSortingEnabled(false);
    m_lstResult->setUniformItemSizes(true);
    m_lstResult->setAccessibleName(QCoreApplication::translate("frmThisForm", "Ranks ahead"));
    new CurrentRowReader(m_lstResult);
    UseInkOnWhite(m_lstResult);
    m_cmbOk = makeButton(window, "cmbOk", QCoreApplication::translate("frmThisForm", "&Check"),
                         TwipsRect(240, 3360, 1815, 375));
    auto *cmbReset = makeButton(window, "cmbReset",
                                QCoreApplication::translate("frmThisForm", "&Reset"),
                                TwipsRect(2160, 3360, 1815, 375));
    auto *cmbExit = makeButton(window, "cmbExit",
                               QCoreApplication::translate("frmThisForm", "E&xit"),
                               TwipsRect(240, 3840, 1815, 375));
    auto *cmdAbout = makeButton(window, "cmdAbout",
                                QCoreApplication::translate("frmThisForm", "&About"),
                                TwipsRect(2160, 3840, 1815, 375));

    // Keyboard order: score, Check, Reset, Exit, Show details, the list, About, and round.
    QWidget::setTabOrder(m_txtCurrentScore, m_cmbOk);
    QWidget::setTabOrder(m_cmbOk, cmbReset);
    QWidget::setTabOrder(cmbReset, cmbExit);
    QWidget::setTabOrder(cmbExit, m_optViewDetails);
    QWidget::setTabOrder(m_optViewDetails, m_lstResult);
    QWidget::setTabOrder(m_lstResult, cmdAbout);
    QWidget::setTabOrder(cmdAbout, m_txtCurrentScore);

    connect(m_cmbOk, &QPushButton::clicked, this, &frmThisForm::cmbOk_Click);
    connect(cmbReset, &QPushButton::clicked, this, &frmThisForm::cmbReset_Click);
    connect(cmbExit, &QPushButton::clicked, this, &frmThisForm::cmbExit_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmThisForm::cmdAbout_Click);

    m_standing.clear();
    m_txtCurrentScore->setFocus();
    return window;
}

void frmThisForm::unloaded()
{
    m_standing.clear();
    m_txtCurrentScore = nullptr;
    m_optViewDetails = nullptr;
    m_lblDisplayStanding = nullptr;
    m_lstResult = nullptr;
    m_cmbOk = nullptr;
}

void frmThisForm::place(QWidget *window)
{
    // Loaded once a run, so this centres it on its first show only; hiding and showing it
    // again around the About window keeps it where the user left it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        CentreWithFrame(window, screen->availableGeometry());
}

void frmThisForm::firstShown(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        KeepCentredOnceFramed(window, screen->availableGeometry());
}

void frmThisForm::closeRequestedByFrame()
{
    cmbExit_Click();
}

void frmThisForm::cmbOk_Click()
{
    const Checked<Score> score = ReadScore(m_txtCurrentScore->text());
    const Verdict verdict = CheckScore(score);
    if (verdict != Verdict::Accepted) {
        ShowWarning(window(), RefusalText(verdict));
        // The box may have outlived the window if the program was ended from outside.
        if (m_txtCurrentScore)
            m_txtCurrentScore->setFocus();
        return;
    }

    m_standing = UpdateStanding(m_standing, score.value());
    m_lblDisplayStanding->setText(MakeStatusLine(m_standing));
    Announce(m_lblDisplayStanding, m_lblDisplayStanding->text());
    if (m_optViewDetails->checkState() != Qt::Checked)
        return;

    m_cmbOk->setEnabled(false);
    const QDate today = m_today ? m_today() : Today();
    const auto rows = ProjectProgress(score.value(), today);
    if (!rows)
        return; // cannot happen for an accepted score: every working value fits
    for (const ProgressRow &row : rows.value())
        m_lstResult->addItem(FormatProgressRow(row));
}

void frmThisForm::cmbReset_Click()
{
    // The focus goes first: a screen reader then announces the score box, instead of losing
    // its place with the list's rows or taking the box's emptying for its focus.
    m_txtCurrentScore->setFocus();
    m_lstResult->clear();
    m_cmbOk->setEnabled(true);
    m_lblDisplayStanding->setText(statusCaption());
    // Setting the text starts the box's undo history afresh; clear() would record the removal
    // in it, and that history only ever grows: every Check/Reset cycle made the window bigger.
    m_txtCurrentScore->setText(QString());
    m_optViewDetails->setCheckState(Qt::Unchecked);
}

void frmThisForm::cmbExit_Click()
{
    close();
}

void frmThisForm::cmdAbout_Click()
{
    frmAbout::instance().show();
    hide();
}

} // namespace peerwise
