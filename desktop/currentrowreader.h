#pragma once

#include <QObject>

class QListWidget;

namespace peerwise {

// Has a screen reader read a list's current row when the list takes the keyboard focus, and
// gives the list a current row (the first, not selected) if it has rows and none is current.
// Left alone, the toolkit tells of the row first and of the list after it, so the reader
// stops at "list with 17 items", and the first Down arrow then reads the second row.
class CurrentRowReader : public QObject
{
    Q_OBJECT

public:
    explicit CurrentRowReader(QListWidget *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readCurrentRow();

    QListWidget *m_list;
};

} // namespace peerwise
