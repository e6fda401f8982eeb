#pragma once

#include <functional>

// Named moments of the worker's handshake. A probe set on the worker is told
// of each as it is reached, on the thread named here; tests use it to place
// a click or a close at an exact moment instead of guessing with sleeps.
enum class HandshakePoint {
    HandOverPosting, // worker: a hand-over to the UI thread is about to be posted
    HandOverServing, // UI thread: a posted hand-over is about to be served
    Drawing, // worker: a drawing routine is about to run
    PauseOnView, // worker: a pause is on view; the worker is about to wait for a go-on
    RunFinished, // worker: a run has ended and the worker is about to wait for the next
};

using HandshakeProbe = std::function<void(HandshakePoint)>;
