/*
 * Turns a window's layout into a data-driven Qt test: one function declares the columns, the next
 * streams a row into them, and the last fetches the row and compares it with the live widgets.
 * Columns must be declared before a row is added, and values are streamed in the columns' order
 * and types. A failed check returns from verifyControlRow alone, so its caller runs on unless it
 * asks QTest::currentTestFailed().
 */
#include "controltable.h"

#include "textfit.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace peerwise::testing {

void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("takesFocus");
    QTest::addColumn<int>("alignment");
}

void addControlRow(const char *name, const char *kind, const char *parent, QRect geometry,
                   const QString &caption, bool takesFocus, Qt::Alignment alignment)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                        << QString::fromLatin1(parent) << geometry << caption << takesFocus
                        << int(alignment);
}

void verifyControlRow(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, takesFocus);
    QFETCH(int, alignment);

    QVERIFY(window);
    const QList<QWidget *> found = window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.first();
    QVERIFY2(control->inherits(kind.toLatin1().constData()), control->metaObject()->className());
    // findChild looks at descendants only, so the window's own name is compared first.
    const QWidget *expectedParent = parent == window->objectName()
                                        ? window
                                        : window->findChild<QWidget *>(parent);
    QVERIFY2(expectedParent, qPrintable(QStringLiteral("no parent named ") + parent));
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(captionOf(control), caption);
    QVERIFY(control->isEnabled());
    // Holds only once the window and every parent in between are shown.
    QVERIFY(control->isVisible());
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // No button answers Enter or Esc.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    // The mask drops the vertical part: AlignLeft | AlignVCenter compares as 1, so the row of such
    // a label needs AlignLeft, not the default 0.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    else
        QCOMPARE(alignment, 0);
}

} // namespace peerwise::testing
