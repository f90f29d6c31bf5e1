#include "textfit.h"

#include "windowcontrols.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QtMath>

namespace peerwise::testing {

QString captionOf(const QWidget *w)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *box = qobject_cast<const ScoreBox *>(w))
        return box->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *list = qobject_cast<const QListWidget *>(w))
        return listRows(list).join(u'\n');
    return QStringLiteral("<no caption>");
}

std::optional<CaptionRoom> captionRoom(const QWidget *control, const QString &text)
{
    const QStyle *style = control->style();
    CaptionRoom c;
    c.font = control->font();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        c.room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        c.flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        c.room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        c.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        c.room = label->contentsRect();
        c.flags = int(label->alignment()) | Qt::TextExpandTabs;
        if (label->wordWrap())
            c.flags |= Qt::TextWordWrap;
        if (label->buddy())
            c.flags |= Qt::TextShowMnemonic;
        c.wholeLinesDown = false;
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        c.room = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       frame);
        // Where the language reads right to left, the title is drawn from its room's right edge
        // and may run on to the frame's left edge.
        if (frame->isRightToLeft())
            c.reach = QRect(QPoint(frame->rect().left(), c.room.top()), c.room.bottomRight());
        else
            c.reach = QRect(c.room.topLeft(), QPoint(frame->rect().right(), c.room.bottom()));
        c.flags = int(frame->alignment()) | Qt::AlignLeft | Qt::TextShowMnemonic;
        // Some styles of Linux desktops draw the title in bold: it has to fit either way there.
        // Windows' own styles draw it in the frame's font.
        if (QGuiApplication::platformName() != QLatin1StringView("windows")) {
            QFont bold = c.font;
            bold.setBold(true);
            c.otherFonts << bold;
        }
    } else {
        return std::nullopt;
    }
    if (c.reach.isNull())
        c.reach = c.room;
    // A style draws a caption aligned as the control reads: "left" is the right edge where the
    // language reads right to left.
    c.flags = int(QStyle::visualAlignment(control->layoutDirection(), Qt::Alignment(c.flags)))
              | (c.flags & ~int(Qt::AlignHorizontal_Mask));
    return c;
}

QRect inkRect(const QWidget *control, const QFont &font, QSize room, int flags, const QString &text)
{
    const qreal ratio = control->devicePixelRatioF();
    const int margin = qMax(room.width(), room.height()) + 2 * QFontMetrics(font, control).height();
    QImage canvas((room + QSize(2 * margin, 2 * margin)) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    // The room begins on a whole device pixel, as a control's own does: at a fractional scale
    // the margin alone may end halfway into one, and the ink read off would be shifted by it.
    const int offset = qCeil(margin * ratio);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(offset / ratio, offset / ratio), QSizeF(room)),
                     flags | Qt::TextDontClip, text);
    painter.end();

    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(-offset, -offset);
}

QString textFitProblem(const QWidget *control, const QString &text)
{
    const std::optional<CaptionRoom> c = captionRoom(control, text);
    if (!c)
        return QStringLiteral("no text measure for a %1").arg(control->metaObject()->className());
    const auto where = [](QRect r) {
        return QStringLiteral("%1x%2 at (%3,%4)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    const qreal ratio = control->devicePixelRatioF();
    const auto inDevicePixels = [&](QRect r) {
        r.translate(-c->room.topLeft());
        return QRect(QPoint(qRound(r.x() * ratio), qRound(r.y() * ratio)), r.size() * ratio);
    };

    QStringList problems;
    if (!control->rect().contains(c->room) || !control->rect().contains(c->reach))
        problems << QStringLiteral("its text room %1 leaves the control")
                        .arg(where(c->room.united(c->reach)));
    QList<QFont> fonts{c->font};
    fonts << c->otherFonts;
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        const QFont &font = fonts.at(i);
        const QString fontName = QStringLiteral("%1%2 %3 pt")
                                     .arg(QFontInfo(font).family(),
                                          font.bold() ? QStringLiteral(" bold") : QString())
                                     .arg(font.pointSizeF());
        // To the nearest pixel: a style gives a line exactly the font's rounded height (the
        // Windows styles give a frame's title no more), where the whole pixels a line is laid
        // out in may reach a fraction of one beyond it. Whether a stroke is cut, the ink below
        // tells.
        const QRect laidOut =
            QFontMetricsF(font, control).boundingRect(QRectF(c->room), c->flags, text).toRect();
        const bool across = laidOut.left() >= c->reach.left()
                            && laidOut.right() <= c->reach.right();
        const bool down = !c->wholeLinesDown
                          || (laidOut.top() >= c->reach.top()
                              && laidOut.bottom() <= c->reach.bottom());
        if (!across || !down)
            problems << QStringLiteral("in %1 it is laid out %2, beyond %3")
                            .arg(fontName, where(laidOut), where(c->reach));
        // In the control's own font every stroke stays inside the room the style draws in; in
        // any other, inside the reach.
        const QRect bound = inDevicePixels(i == 0 ? c->room : c->reach);
        const QRect ink = inkRect(control, font, c->room.size(), c->flags, text);
        if (ink.isEmpty() && !text.trimmed().isEmpty())
            problems << QStringLiteral("in %1 it draws nothing").arg(fontName);
        else if (!ink.isEmpty() && !bound.contains(ink))
            problems << QStringLiteral("in %1 it inks device pixels (%2,%3) to (%4,%5) of a "
                                       "%6x%7 room")
                            .arg(fontName)
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())
                            .arg(bound.width())
                            .arg(bound.height());
    }
    if (problems.isEmpty())
        return {};
    return QStringLiteral("\"%1\" in %2 (%3x%4, room %5): %6")
        .arg(text, control->objectName())
        .arg(control->width())
        .arg(control->height())
        .arg(where(c->room), problems.join(QStringLiteral("; ")));
}

void verifyTextFits(const QWidget *window, const QString &name, QString text)
{
    QVERIFY(window);
    const QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(QStringLiteral("no control named ") + name));
    // A null text asks for the control's own caption. An empty text that is not null is kept, and
    // fails the check below.
    if (text.isNull())
        text = captionOf(control);
    QVERIFY(!text.isEmpty());
    const QString problem = textFitProblem(control, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QStringList fitProblems(const QWidget *window)
{
    QStringList problems;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Separate windows among the descendants are skipped, since their geometry is not relative
        // to the parent's rectangle.
        if (widget->isWindow() || !widget->parentWidget())
            continue;
        // Pieces the toolkit puts inside its own widgets (scroll bars, the viewport) are its
        // business; only the window's named controls on show have to stay inside their
        // parents. The splash's banner is a little larger than its window, which it covers
        // whole.
        const QString name = widget->objectName();
        const QRect parent = widget->parentWidget()->rect();
        // isVisibleTo() tells whether the control would show if the window did, so the window
        // itself need not be shown.
        if (widget->isVisibleTo(window) && !name.isEmpty() && !name.startsWith(u"qt_")
            && name != u"banner" && !parent.contains(widget->geometry()))
            problems << QStringLiteral("%1 at (%2,%3) %4x%5 leaves %6 (%7x%8)")
                            .arg(name)
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(widget->parentWidget()->objectName())
                            .arg(parent.width())
                            .arg(parent.height());
        // Every caption: a label showing a picture has none.
        const QString caption = captionOf(widget);
        // Hidden and unnamed controls are measured as well, unlike in the check above.
        if (captionRoom(widget, caption) && !caption.isEmpty()) {
            const QString problem = textFitProblem(widget, caption);
            if (!problem.isEmpty())
                problems << problem;
        }
    }
    return problems;
}

} // namespace peerwise::testing
