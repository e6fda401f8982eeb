#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

#include <deque>

// Has a screen reader speak texts without moving its focus: the words of a
// step, a question, the feedback to an answer. A screen reader cuts off what
// it is saying when it is given something new, so everything said while one
// event is handled is spoken as one utterance, in the order said, once that
// event is done.
//
// Built against a Qt that sends announcements, it sends one; otherwise it
// inserts the text into an object beside the focus (SpokenText).
//
// UI thread only.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QObject *parent = nullptr);
    ~Announcer() override;

    // Adds `text` to what is spoken once the current event is done. Each text
    // is spoken as a sentence of its own.
    void Say(const QString &text);

signals:
    // An utterance went out to the screen reader.
    void Spoken(const QString &utterance);

private:
    void SpeakPending();
    void Speak(const QString &utterance);

    QStringList pending;
    // The texts given to the screen reader last, kept while it may still
    // read them; older ones are deleted.
    std::deque<QAccessible::Id> kept;
};
