#pragma once

#include "form.h"

class QTimer;

namespace peerwise {

// The banner shown for five seconds at start, before the main window.
class frmSplash : public Form
{
    Q_OBJECT

public:
    static frmSplash &instance() { return Forms::get<frmSplash>(); }

    static constexpr int TimerInterval = 5000; // milliseconds

    // The window's timer while it is loaded.
    QTimer *timer() const { return m_tmrTimer; }

protected:
    FormWindow *load() override;
    void unloaded() override { m_tmrTimer = nullptr; }
    void place(QWidget *window) override;

private:
    void tmrTimer_Timer();

    QTimer *m_tmrTimer = nullptr;
};

} // namespace peerwise
