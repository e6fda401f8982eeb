#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QStringList>

// Records the accessibility events of one kind that the program sends, as a
// screen reader's bridge would receive them. Offscreen no screen reader is
// attached, so Qt would drop every event; the spy switches the platform's
// accessibility on for as long as it lives. One spy at a time.
class AccessibleEventSpy
{
public:
    explicit AccessibleEventSpy(QAccessible::Event kind);
    ~AccessibleEventSpy();
    AccessibleEventSpy(const AccessibleEventSpy &) = delete;
    AccessibleEventSpy &operator=(const AccessibleEventSpy &) = delete;

    // How many events of the kind were sent for `object` since the last Clear.
    int Count(const QObject *object) const;
    // The texts of the events of the kind that carry one (inserted text,
    // announcements) sent for `object`, in the order sent since the last
    // Clear; for nullptr, those of objects that have no QObject.
    QStringList Texts(const QObject *object) const;
    void Clear();

private:
    static void Record(QAccessibleEvent *event);

    QAccessible::Event kind;
    QList<const QObject *> sources;
    QList<std::pair<const QObject *, QString>> texts;
    QAccessible::UpdateHandler previousHandler = nullptr;
};
