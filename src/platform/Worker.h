#pragma once

#include <exception>
#include <functional>

/// One thread beside the window's for the long work: reading the answers, copying, checking and writing
/// files. The window's thread only starts the work and takes its outcome, so it never waits on it.
namespace platform {

/// Runs `work` on the worker, after any work given before it, and then `then` on the window's thread,
/// between its events, with what `work` threw, if anything. Work holds nothing of the window's thread.
void beside(std::function<void()> work, std::function<void(std::exception_ptr failure)> then = {});

/// Runs `step` on the window's thread, between its events: how work tells its progress.
void toWindow(std::function<void()> step);

/// How many works wait for the worker to begin them.
int workWaiting();

} // namespace platform
