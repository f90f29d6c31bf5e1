// What the main window gives a screen reader beyond its controls' names: a check's status line
// as a notification from the status label, a current row in the list when it takes the focus,
// and, on Reset, the focus in the score box before the rows and the score go. The real screen
// reader hearing all of it is tests/screenreader/tst_orca.py.

#include "modalbox.h"
#include "windowfixture.h"

#include <QAccessible>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

void check(const MainControls &c, const QString &score, bool details)
{
    c.txtCurrentScore->setFocus();
    c.txtCurrentScore->selectAll();
    QTest::keyClicks(c.txtCurrentScore, score);
    if (c.optViewDetails->isChecked() != details)
        QTest::mouseClick(c.optViewDetails, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(c.cmbOk, Qt::LeftButton);
}

// The notification a screen reader was last given for the status label, as it reads it: role,
// name and whose it is. Empty when there was none.
QString announcement(QLabel *label)
{
    QAccessibleInterface *labelInterface = QAccessible::queryAccessibleInterface(label);
    for (QObject *child : label->children()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (!iface || iface->role() != QAccessible::Notification)
            continue;
        if (iface->parent() != labelInterface)
            return QStringLiteral("a notification that is not the label's");
        return iface->text(QAccessible::Name);
    }
    return QString();
}

} // namespace

class TestScreenReader : public MainWindowTest
{
    Q_OBJECT

private slots:
    void checkAnnouncesStatus_data();
    void checkAnnouncesStatus();
    void listHasCurrentRowOnFocus_data();
    void listHasCurrentRowOnFocus();
    void resetFocusesScoreBoxFirst();
};

void TestScreenReader::checkAnnouncesStatus_data()
{
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QString>("announced");

    QTest::newRow("100: its status line") << QStringList{"100"} << "Status: Knight 1";
    QTest::newRow("100 with details: the status line, not a row")
        << QStringList{"100 details"} << "Status: Knight 1";
    QTest::newRow("a later check: the later status line")
        << QStringList{"100", "150"} << "Status: knight 2";
    QTest::newRow("a refused score: nothing") << QStringList{"0", "2161"} << "";
    QTest::newRow("a refused score after an accepted one: the accepted one's")
        << QStringList{"100", "0"} << "Status: Knight 1";
}

void TestScreenReader::checkAnnouncesStatus()
{
    QFETCH(QStringList, scores);
    QFETCH(QString, announced);

    ModalBoxAnswerer answerer;
    for (const QString &entry : std::as_const(scores)) {
        const QStringList parts = entry.split(u' ');
        check(m_c, parts.first(), parts.size() > 1);
    }
    QCOMPARE(announcement(m_c.lblDisplayStanding), announced);
    // The label itself still reads as a label named by its text.
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(m_c.lblDisplayStanding);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), m_c.lblDisplayStanding->text());
}

void TestScreenReader::listHasCurrentRowOnFocus_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("tabbed into") << Qt::TabFocusReason << false;
    QTest::newRow("tabbed back into") << Qt::BacktabFocusReason << false;
    QTest::newRow("tabbed into after a Reset and a new check") << Qt::TabFocusReason << true;
}

void TestScreenReader::listHasCurrentRowOnFocus()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, resetFirst);

    if (resetFirst) {
        check(m_c, QStringLiteral("100"), true);
        m_c.lstResult->setFocus(reason);
        QTest::mouseClick(m_c.cmbReset, Qt::LeftButton);
    }
    check(m_c, QStringLiteral("100"), true);
    QCOMPARE(m_c.lstResult->count(), 17);
    QCOMPARE(m_c.lstResult->currentRow(), -1);

    m_c.lstResult->setFocus(reason);
    // The first row is current, so it is what a screen reader reads; it is not selected, as a
    // selection means nothing in this list.
    QCOMPARE(m_c.lstResult->currentRow(), 0);
    QVERIFY(m_c.lstResult->selectedItems().isEmpty());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_c.lstResult);
    QAccessibleInterface *row = list->focusChild();
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), m_c.lstResult->item(0)->text());

    // Down then goes to the row after the one read.
    QTest::keyClick(m_c.lstResult, Qt::Key_Down);
    QCOMPARE(m_c.lstResult->currentRow(), 1);
}

void TestScreenReader::resetFocusesScoreBoxFirst()
{
    check(m_c, QStringLiteral("100"), true);
    m_c.lstResult->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), m_c.lstResult);

    // The order in which Reset changes the window.
    QStringList changes;
    QObject watcher;
    connect(qApp, &QApplication::focusChanged, &watcher, [&](QWidget *, QWidget *now) {
        QWidget *control = now ? focusedControl() : nullptr;
        changes << QStringLiteral("focus on ") + (control ? control->objectName() : QString());
    });
    connect(m_c.lstResult->model(), &QAbstractItemModel::modelAboutToBeReset, &watcher,
            [&] { changes << QStringLiteral("rows go"); });
    connect(m_c.lstResult->model(), &QAbstractItemModel::rowsAboutToBeRemoved, &watcher,
            [&] { changes << QStringLiteral("rows go"); });
    connect(m_c.txtCurrentScore, &ScoreBox::textChanged, &watcher,
            [&] { changes << QStringLiteral("score emptied"); });

    QTest::keyClick(m_c.lstResult, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(m_c.lstResult->count(), 0);
    // A screen reader first hears of the score box, so it neither stays on a row that is gone
    // nor takes the emptying of the box for its focus.
    QCOMPARE(changes.value(0), QStringLiteral("focus on txtCurrentScore"));
    QVERIFY2(changes.contains(QStringLiteral("rows go")), qPrintable(changes.join(u',')));
    QVERIFY2(changes.contains(QStringLiteral("score emptied")), qPrintable(changes.join(u',')));
    QCOMPARE(m_c.txtCurrentScore->text(), QString());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
