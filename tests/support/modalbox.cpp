/*
 * Polls for an active modal widget with a timer, notes what it shows and dismisses it, so that a
 * handler blocked in a box's own event loop can return. The click helper below keeps one such
 * object alive around a single click.
 */
#include "modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace peerwise::testing {

ModalBoxAnswerer::ModalBoxAnswerer()
{
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, &ModalBoxAnswerer::answer);
    m_poll.start();
}

void ModalBoxAnswerer::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    Seen seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    seen.modality = modal->windowModality();
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        // Not what any test expects; close it so the test fails instead of hanging.
        m_seen.append(seen);
        // A widget that refuses to close is recorded again at the next tick.
        modal->close();
        return;
    }
    seen.text = box->text();
    seen.icon = box->icon();
    seen.standardButtons = box->standardButtons();
    seen.buttonCount = box->buttons().size();
    seen.textFormat = box->textFormat();
    m_seen.append(seen);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->done(0);
}

void clickExpectingWarning(QAbstractButton *button, const QString &warning)
{
    ModalBoxAnswerer answerer;
    // A handler that waits in its box returns after the box is answered, so the list is complete
    // when it is checked.
    QTest::mouseClick(button, Qt::LeftButton);
    if (warning.isEmpty()) {
        QCOMPARE(answerer.seen().size(), 0);
    } else {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text, warning);
    }
}

} // namespace peerwise::testing
