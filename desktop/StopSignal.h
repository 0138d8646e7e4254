#pragma once
// SIGTERM, SIGINT and SIGHUP end a run at the next frame. All three are
// blocked in every thread (the renderer's and the audio device's threads
// inherit the mask and are never interrupted in the middle of their work,
// a file being written is finished and renamed) and the frame loops poll
// for them, so the run leaves through its normal exit path (log
// written, window closed) with exit code 128 + the signal.
namespace desktop {

// Call first, before any thread starts.
void blockStopSignals();
// The signal that asked the run to stop, or 0; takes a pending one.
int stopSignal();
// 128 + stopSignal(), the shell's convention for a run ended by a signal.
int stopExitCode();
// Writes the one line that says why the run ended.
void reportStop();

}  // namespace desktop
