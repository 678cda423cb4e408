// What the runtime does with the sound device (engine/audio.h): open it at the start, close it at the end.
#pragma once

namespace engine::audio {

// Readies the sound device's opening when enabled, on a thread of its own that begins on beginOpening() or at
// the first sound call, whichever comes first: the mixer's library and the device take a while, and the
// first frame need not wait for them. Every sound call waits for the opening to end, so none is lost. Without
// a device, or when not enabled, every sound call stays silent but still keeps its names and ids.
void startOpening(bool enabled);
// Lets a readied opening begin, without waiting for it.
void beginOpening();
// Opens the sound device as startOpening() does, and waits for it. True when sound will be heard.
bool initialise(bool enabled);
// Stops everything, releases the sounds and closes the device.
void shutDown();

} // namespace engine::audio
