// The command button: a push button whose access key clicks it at once.

#pragma once

#include <QPushButton>
#include <QTimer>

namespace peerwise {

// A push button whose access key (Alt with the underlined letter) clicks it at once. The
// toolkit's own button plays a 100 ms press animation first and clicks at its end, so keys
// typed right after the access key were handled before the button's handler. Here the handler
// runs before the next key is taken, and the button is drawn pressed for the same 100 ms
// afterwards, as feedback only: its pressed state, and so the mouse, are left alone.
//
// No Q_OBJECT: to the accessibility bridge and to style sheets it is a QPushButton.
class CommandButton : public QPushButton
{
public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_pressedLook;
};

} // namespace peerwise
