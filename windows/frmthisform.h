#pragma once

#include "form.h"

#include <QDate>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace peerwise {

class ScoreBox;

// The main window: type a score, check it, read the standing and the ranks ahead.
class frmThisForm : public Form
{
    Q_OBJECT

public:
    static frmThisForm &instance() { return Forms::get<frmThisForm>(); }

    // The standing of the latest check that found one; empty until then.
    const QString &standing() const { return m_standing; }

    // Where the Check handler takes today's date from; the local date unless replaced.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

protected:
    FormWindow *load() override;
    void unloaded() override;
    void place(QWidget *window) override;
    void firstShown(QWidget *window) override;
    void closeRequestedByFrame() override;

private:
    void cmbOk_Click();
    void cmbReset_Click();
    void cmbExit_Click();
    void cmdAbout_Click();

    std::function<QDate()> m_today;

    // Window state, reset at every load.
    QString m_standing;
    ScoreBox *m_txtCurrentScore = nullptr;
    QCheckBox *m_optViewDetails = nullptr;
    QLabel *m_lblDisplayStanding = nullptr;
    QListWidget *m_lstResult = nullptr;
    QPushButton *m_cmbOk = nullptr;
};

} // namespace peerwise
