/*
 * Hands phase names synchronously to one replaceable callback.
 */
#include "startupmarks.h"

namespace startup_marks {

namespace {
    Recorder gRecorder = nullptr;
}

void Install(Recorder recorder) { gRecorder = recorder; }

void Mark(const char* phase)
{
    // Null until Install sets it; earlier marks are dropped.
    if (gRecorder)
        gRecorder(phase);
}

} // namespace startup_marks
