/*
 * Speaks a text through Qt's accessibility layer by reporting that an object has appeared.
 * Announce keeps one Announcement under the source widget, stores the text in it and raises
 * ObjectShow. The factory supplies the interface for that object, and the interface reads the text
 * back from it, so the text must be stored before the event goes out.
 */
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace peerwise {

namespace {

// What is being announced, kept beside the widget that shows it.
class Announcement : public QObject
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *source) : QObject(source) {}

    QString text;
};

// Screen readers speak a notification that appears; its parent is the widget that shows it.
class AccessibleAnnouncement : public QAccessibleObject
{
public:
    explicit AccessibleAnnouncement(Announcement *announcement) : QAccessibleObject(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? announcement()->text : QString();
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    // The cast relies on the factory, which makes this interface only for an object that
    // qobject_cast has confirmed.
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }
};

QAccessibleInterface *accessibleAnnouncement(const QString &className, QObject *object)
{
    // Other classes get nullptr, which leaves them to Qt's other factories.
    if (className == QLatin1StringView(Announcement::staticMetaObject.className())) {
        if (auto *announcement = qobject_cast<Announcement *>(object))
            return new AccessibleAnnouncement(announcement);
    }
    return nullptr;
}

} // namespace

void Announce(QWidget *source, const QString &text)
{
    // A static initialiser runs once, so later calls install nothing; the comma gives the void
    // call a value.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleAnnouncement),
                                          true);
    Q_UNUSED(factoryInstalled);
    // Direct children only, so that an announcement belonging to a nested widget is not taken
    // over.
    auto *announcement = source->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(source);
    announcement->text = text;
    QAccessibleEvent event(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace peerwise

#include "announcement.moc"
