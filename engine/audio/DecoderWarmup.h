#pragma once
// Lets the sound decoder get ready before the first sound is asked for (the
// splash calls it while it waits): FFmpeg loads on a thread of its own on
// the desktop; the web's browser decoders need nothing.
namespace engine {

void warmUpSoundDecoder();

}  // namespace engine
