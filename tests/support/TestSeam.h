#pragma once

#include <utility>

// The one way in for what only the tests read of a run and its windows: the
// worker and its gate, the step timer, the automatic mode and the answer
// buttons. The program's own classes have no public verb for any of it;
// each of them names this struct its friend.
//
// Its functions are templates, so that a test program links only the
// libraries of the classes it reads: a recorder of the worker needs no window.
struct TestSeam
{
    // The session's worker, a `const TQuicksort *`.
    template<class RunSession> static const auto *Worker(const RunSession &session)
    {
        return session.worker;
    }
    // The session's step timer, a `const QTimer &`.
    template<class RunSession> static const auto &StepTimer(const RunSession &session)
    {
        return *session.stepTimer;
    }
    // The probes of a session whose worker is still to be created.
    template<class RunSession, class SessionProbes>
    static void SetProbes(RunSession &session, SessionProbes probes)
    {
        session.SetProbes(std::move(probes));
    }
    // The walk's pacing as the settings' OK hands it over, but with an
    // interval of any length: 0 ms for a walk at full speed, a few ms for a
    // quick one, a minute for a timer that never ticks within a test.
    template<class RunSession>
    static void SetPacing(RunSession &session, bool automatic, int intervalMs)
    {
        session.automatic = automatic;
        session.stepTimer->setInterval(intervalMs);
    }
    // The step timer's tick, at once.
    template<class RunSession> static void Tick(RunSession &session) { session.TmrGoTimer(); }
    template<class RunSession> static bool Automatic(const RunSession &session)
    {
        return session.automatic;
    }
    // The worker's gate, a `StepGate::State`.
    template<class TQuicksort> static auto GateState(const TQuicksort &worker)
    {
        return worker.GateState();
    }
    // The main window's answer buttons, in the order of the open question's
    // or decision's answers.
    template<class TfrmMain> static const auto &AnswerButtons(const TfrmMain &main)
    {
        return main.predictions->answerButtons;
    }
};
