#pragma once

#include <exception>
#include <functional>

/// One thread beside the window's for the long work: decoding a large answer, copying, checking and writing
/// files. The window's thread only starts the work and takes its outcome, so it never waits on it.
namespace platform {

/// Runs `work` on the worker, after any work given before it, and then `then` on the window's thread,
/// between its events, with what `work` threw, if anything. Work holds nothing of the window's thread.
void beside(std::function<void()> work, std::function<void(std::exception_ptr failure)> then = {});

/// Runs `step` on the window's thread, between its events: how work tells its progress.
void toWindow(std::function<void()> step);

/// Whether the calling thread is the worker's.
bool onWorker();

/// Whether the application is ending: long work reads it between its pieces and stops at the next one.
bool ending();

/// How many works wait for the worker to begin them.
int workWaiting();

/// Waits until the worker has finished every work given to it, and runs what follows each on this thread.
/// For the end of the application and for tests; the window's thread otherwise never waits on the worker.
void finishWork();

} // namespace platform
