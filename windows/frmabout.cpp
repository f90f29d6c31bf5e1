#include "frmabout.h"

#include "controls.h"
#include "frmthisform.h"
#include "pictures.h"
#include "placement.h"
#include "program.h"
#include "twips.h"
#include "version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace peerwise {

namespace {

constexpr QSize ClientSize = TwipsSize(5070, 1620);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
                  Qt::Alignment alignment)
{
    auto *label = makeControl<QLabel>(parent, name, geometry, text);
    label->setAlignment(alignment);
    return label;
}

} // namespace

FormWindow *frmAbout::load()
{
    auto *window = new FormWindow(FixedFrame);
    UseFullWindowIconOnceDrawn(window);
    window->setObjectName(QStringLiteral("frmAbout"));
    //: The window's title. It ends with %1, the program's name: the toolkit adds the name to a
    //: title that does not end with it.
    window->setWindowTitle(
        QCoreApplication::translate("frmAbout", "About %1").arg(QString::fromUtf8(ProgramName)));
    window->setFont(WindowFont());
    window->setFixedSize(ClientSize);

    auto *cmdContinue = makeButton(window, "cmdContinue",
                                   QCoreApplication::translate("frmAbout", "&Continue"),
                                   TwipsRect(3840, 240, 1095, 375));
    auto *cmdExit = makeButton(window, "cmdExit", QCoreApplication::translate("frmAbout", "E&xit"),
                               TwipsRect(3840, 720, 1095, 375));
    QLabel *title = makeLabel(window, "Label1", QString::fromUtf8(ProgramName),
                              TwipsRect(1440, 240, 2295, 255), Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(TitleFont());
    makeLabel(
        window, "Label2",
        QCoreApplication::translate("frmAbout", "Version %1").arg(QString::fromUtf8(VersionText)),
        TwipsRect(1440, 480, 2295, 375), Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(window, "Label3",
              QCoreApplication::translate("frmAbout", "© The Peerwise developers"),
              TwipsRect(1920, 1320, 3135, 255), Qt::AlignLeft | Qt::AlignTop);
    QLabel *image = makeLabel(window, "Image1", QString(), TwipsRect(120, 240, 1230, 1200),
                              Qt::AlignCenter);
    // A one-pixel frame rings the portrait.
    image->setFrameShape(QFrame::Box);
    image->setLineWidth(1);
    image->setPixmap(Picture(QStringLiteral("portrait")));
    image->setAccessibleName(QCoreApplication::translate("frmAbout", "Portrait"));

    QWidget::setTabOrder(cmdContinue, cmdExit);
    connect(cmdContinue, &QPushButton::clicked, this, &frmAbout::cmdContinue_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAbout::cmdExit_Click);

    cmdContinue->setFocus();
    return window;
}

void frmAbout::place(QWidget *window)
{
    // Centred over the main window, which it stands in for. It has no frame yet; the window
    // manager will give it the same decorations as the main window's.
    QRect over;
    QSize decorations;
    if (Forms::exists<frmThisForm>() && frmThisForm::instance().window()) {
        // No owner link: the main window is hidden as this one shows, so no compositor would
        // keep it. Under Wayland the compositor places the window wherever it likes.
        const QWidget *main = frmThisForm::instance().window();
        over = main->frameGeometry();
        decorations = main->frameGeometry().size() - main->size();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    window->move(CentredTopLeft(window->size() + decorations, over));
}

void frmAbout::cmdContinue_Click()
{
    close();
    frmThisForm::instance().show();
}

void frmAbout::cmdExit_Click()
{
    close();
    frmThisForm::instance().close();
}

} // namespace peerwise
