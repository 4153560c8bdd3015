// Marks on the way from the program's start to its first painted frame, for the start-up
// benchmark's breakdown (bench/window/phases_probe.cpp). Nothing is kept, timed or said unless a
// benchmark installed its recorder: the program never does.
#pragma once

namespace startup_marks {

using Recorder = void (*)(const char* phase);

// The benchmark's recorder, given each phase's name as it ends.
void Install(Recorder recorder);

// The phase named `phase` ends here.
void Mark(const char* phase);

} // namespace startup_marks
