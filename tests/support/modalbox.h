#pragma once

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace peerwise::testing {

// Answers every modal box that comes up while it exists: records what the box showed, then
// presses its OK button with the mouse. It looks from the event loop (the box's own, while
// the handler waits in it), a little later each time until a box is there: never by sleeping.
class ModalBoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons standardButtons;
        qsizetype buttonCount = 0;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextFormat textFormat = Qt::AutoText;
    };

    ModalBoxAnswerer();

    const QList<Seen> &seen() const { return m_seen; }

private:
    void answer();

    QTimer m_poll;
    QList<Seen> m_seen;
};

// Clicks a button with the mouse and checks the warnings that came up meanwhile: none where
// `warning` is empty, else exactly one, showing that text.
void clickExpectingWarning(QAbstractButton *button, const QString &warning);

} // namespace peerwise::testing
