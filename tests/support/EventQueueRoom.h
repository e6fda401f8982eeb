#pragma once

// Makes room in this (the UI) thread's queue of posted events for more
// events than the tests ever have waiting at once.
//
// The worker posts its hand-overs into that queue from its own thread. Qt
// guards the queue with a lock of its own, which ThreadSanitizer cannot see
// in an uninstrumented Qt: when a post from the worker makes the queue grow,
// the copy of the entries the UI thread wrote is reported as a race against
// those writes. A queue that never has to grow is never copied. Call once
// the application exists; the room stays with the thread.
void MakeEventQueueRoom();
