#pragma once

#include <QImage>
#include <QObject>

#include <mutex>

// The drawing surface: a bitmap that the UI thread and the worker thread
// both draw on, one at a time, guarded by a reentrant lock.
class TCanvas : public QObject
{
    Q_OBJECT

public:
    explicit TCanvas(QSize size, QObject *parent = nullptr);

    // Reentrant: a routine that holds the lock may call one that takes it again.
    void Lock() { lock.lock(); }
    void Unlock() { lock.unlock(); }
    bool TryLock() { return lock.try_lock(); }

    // The bitmap itself; read or write it only while holding the lock, or on
    // the UI thread while the worker waits for a hand-over.
    QImage &Image() { return image; }
    const QImage &Image() const { return image; }

    // Any thread: tells whoever shows the surface that it has changed.
    void NotifyChanged() { emit changed(); }

signals:
    void changed();

private:
    std::recursive_mutex lock;
    QImage image;
};
