#include "Announcer.h"

#include "SpokenText.h"

#include <QApplication>
#include <QWidget>

namespace {

// A screen reader reads an inserted text some time after the event, at most
// after the few utterances that follow it.
constexpr std::size_t kTextsKept = 8;

// The text as a sentence: a screen reader pauses after its end.
QString Sentence(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('.'))
        || trimmed.endsWith(QLatin1Char('!')) || trimmed.endsWith(QLatin1Char('?')))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

} // namespace

Announcer::Announcer(QObject *parent)
    : QObject(parent)
{
}

Announcer::~Announcer()
{
    for (const QAccessible::Id id : kept)
        QAccessible::deleteAccessibleInterface(id);
}

void Announcer::Say(const QString &text)
{
    const QString sentence = Sentence(text);
    if (sentence.isEmpty())
        return;
    if (pending.isEmpty())
        QMetaObject::invokeMethod(this, &Announcer::SpeakPending, Qt::QueuedConnection);
    pending << sentence;
}

void Announcer::SpeakPending()
{
    const QString utterance = pending.join(QLatin1Char(' '));
    pending.clear();
    if (!utterance.isEmpty() && QAccessible::isActive())
        Speak(utterance);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::Speak(const QString &utterance)
{
    QObject *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QAccessibleAnnouncementEvent event(focus, utterance);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
    emit Spoken(utterance);
}

#else

namespace {

// The accessible object that has the keyboard focus: the focus widget, or
// the row or cell of it that has the focus.
QAccessibleInterface *FocusObject()
{
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *widget = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!widget)
        return nullptr;
    QAccessibleInterface *inner = widget->focusChild();
    return inner ? inner : widget;
}

} // namespace

void Announcer::Speak(const QString &utterance)
{
    QAccessibleInterface *focus = FocusObject();
    if (!focus)
        return;
    auto *text = new SpokenText(utterance, QAccessible::uniqueId(focus));
    kept.push_back(QAccessible::registerAccessibleInterface(text));
    QAccessibleTextInsertEvent event(text, 0, utterance);
    QAccessible::updateAccessibility(&event);
    if (kept.size() > kTextsKept) {
        QAccessible::deleteAccessibleInterface(kept.front());
        kept.pop_front();
    }
    emit Spoken(utterance);
}

#endif
