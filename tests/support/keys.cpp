/*
 * Fills a data table with confirm and cancel keys and sends synthetic keys and clicks to widgets.
 * The key helper asks the application for the focused widget, and the click helper asks the style
 * for its target.
 */
#include "keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace peerwise::testing {

void addEnterAndEscRows(std::initializer_list<const char *> focusNames)
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Esc", Qt::Key_Escape, Qt::NoModifier}};
    for (const char *focus : focusNames) {
        // Every key is paired with every name, so two names give six rows, such as "keypad Enter
        // on list".
        for (const auto &k : keys) {
            QTest::newRow(qPrintable(QStringLiteral("%1 on %2")
                                         .arg(QLatin1StringView(k.name), QLatin1StringView(focus))))
                << QString::fromLatin1(focus) << int(k.key) << int(k.modifiers.toInt());
        }
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QWidget *window)
{
    // A failed check here returns from this function alone; the calling test runs on unless it
    // asks QTest::currentTestFailed().
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard focus");
    if (window)
        QVERIFY2(target->window() == window,
                 qPrintable(QStringLiteral("the focus is in %1, not in %2")
                                .arg(target->window()->objectName(), window->objectName())));
    QTest::keyClick(target, key, modifiers);
}

void clickIndicator(QCheckBox *box)
{
    // The indicator's place depends on the style, so the click point is taken from it.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                         box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

} // namespace peerwise::testing
