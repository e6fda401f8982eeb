#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>

// Controls that the Tab key reaches only while a screen reader listens, such
// as labels whose text changes with the run: a learner who hears them moves
// there to read them, while for a learner who sees them nothing changes.
//
// UI thread only.
class ReaderStops : public QAccessible::ActivationObserver
{
public:
    explicit ReaderStops(const QList<QWidget *> &controls);
    ~ReaderStops() override;
    ReaderStops(const ReaderStops &) = delete;
    ReaderStops &operator=(const ReaderStops &) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    QList<QPointer<QWidget>> controls;
};
