#pragma once

#include "RunSession.h"

#include <optional>

// The question open in `session` if `aid` asked it: the tests of one aid
// look at its questions alone, as before the aids shared one kind of round.
inline std::optional<AidQuestion> OpenOf(const RunSession &session, Aid aid)
{
    const std::optional<AidQuestion> &open = session.Aids().OpenQuestion();
    if (open && open->By == aid)
        return open;
    return std::nullopt;
}
