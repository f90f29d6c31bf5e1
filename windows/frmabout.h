#pragma once

#include "form.h"

namespace peerwise {

// Who made the program; it stands in for the main window while it is open.
class frmAbout : public Form
{
    Q_OBJECT

public:
    static frmAbout &instance() { return Forms::get<frmAbout>(); }

protected:
    FormWindow *load() override;
    void unloaded() override {}
    void place(QWidget *window) override;
    // Closing from the frame must not leave the program running with nothing on screen.
    void closeRequestedByFrame() override { cmdContinue_Click(); }

private:
    void cmdContinue_Click();
    void cmdExit_Click();
};

} // namespace peerwise
