// What the runtime does with the sound device (engine/audio.h): open it at the start, close it at the end.
#pragma once

namespace engine::audio {

// Opens the sound device when enabled. Without one, or when not enabled, every sound call stays silent but
// still keeps its names and ids. True when sound will be heard.
bool initialise(bool enabled);
// Stops everything, releases the sounds and closes the device.
void shutDown();

} // namespace engine::audio
