#pragma once

// The messages of the offscreen platform that every window test and benchmark would drown in.

namespace peerwise::testing {

// Drops what the toolkit says each time a window is raised or sized on a platform that cannot
// (the windows do both, as they should) and each time a font lacks the shaping tables for a
// script no installed font has (some tests and benchmarks type every script); every other
// message goes on to the handler that was there before.
void QuietOffscreenNotes();

// For a program of its own (a benchmark): the offscreen platform unless the caller chose
// another, and the notes above dropped. Called before the application object is made.
void UseOffscreenQuietly();

} // namespace peerwise::testing
