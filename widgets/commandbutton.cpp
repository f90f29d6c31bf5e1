// The command button: a push button whose access key clicks it at once.

#include "commandbutton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace peerwise {

namespace {

// As long as the toolkit's own press animation.
constexpr int PressedLookMilliseconds = 100;

} // namespace

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    m_pressedLook.setSingleShot(true);
    m_pressedLook.setInterval(PressedLookMilliseconds);
    QObject::connect(&m_pressedLook, &QTimer::timeout, this, [this] { update(); });
}

bool CommandButton::event(QEvent *event)
{
    // An ambiguous access key (two controls with the same letter) only moves the focus; the
    // toolkit handles that.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        m_pressedLook.start();
        repaint();
        click();
        // The handler may have disabled the button (Check with details): no pressed look then.
        if (!isEnabled() || !isVisible()) {
            m_pressedLook.stop();
            update();
        }
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (!m_pressedLook.isActive() || isDown()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_Sunken;
    option.state &= ~QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace peerwise
