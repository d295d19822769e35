/*
 * Runs jobs one at a time on a second thread and brings their outcomes back to the application
 * object's thread. `add` queues a job, `serve` runs it and moves it to the ended queue, and a
 * posted event has `deliver` call what follows. Progress steps pass through that same queue, so a
 * step reported during a job runs before the job's own follow-up. One mutex guards both queues and
 * the stop flag.
 */
#include "platform/Worker.h"

#include <QCoreApplication>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {

struct Job
{
    std::function<void()> work;
    std::function<void(std::exception_ptr)> then;
    // Null unless `work` threw.
    std::exception_ptr failure;
};

/// The jobs pass between the threads under a standard mutex, which is also what a thread sanitizer sees:
/// Qt's event queue only wakes the window's thread up.
class Thread
{
public:
    ~Thread() { stop(); }

    void add(Job job)
    {
        std::lock_guard lock(m_mutex);
        // True for the first job, and again after `stop`, whose join leaves the thread not
        // joinable.
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { serve(); });
            // Before the application object goes, so that no work outlives what it uses.
            if (QCoreApplication::instance())
                qAddPostRoutine([] { instance().stop(); });
        }
        m_waiting.push_back(std::move(job));
        m_changed.notify_all();
    }

    void report(std::function<void()> step)
    {
        std::lock_guard lock(m_mutex);
        // A job that has already ended, with nothing but a follow-up.
        m_ended.push_back({{}, [step = std::move(step)](std::exception_ptr) { step(); }, {}});
        wake();
    }

    /// Runs on the window's thread what follows the jobs that have ended.
    void deliver()
    {
        // Taken out under the lock but run without it, because a follow-up may call `add` or
        // `report`, which lock the same mutex.
        std::deque<Job> ended;
        {
            std::lock_guard lock(m_mutex);
            ended.swap(m_ended);
        }
        for (Job &job : ended) {
            if (job.then)
                job.then(job.failure);
        }
    }

    // Waits for the job that is running, and drops those not begun as well as the outcomes not
    // delivered.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
        }
        // Joined with the mutex free, since `serve` needs it to see the flag and return.
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard lock(m_mutex);
        m_waiting.clear();
        m_ended.clear();
        // Left set, it would make the next thread return before its first job.
        m_stopping = false;
    }

    int waiting()
    {
        std::lock_guard lock(m_mutex);
        return int(m_waiting.size());
    }

    static Thread &instance()
    {
        static Thread thread;
        return thread;
    }

private:
    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping)
                return;
            Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Unlocked during the work, so that jobs can be added meanwhile and the work itself
            // can report progress.
            lock.unlock();
            try {
                job.work();
            } catch (...) {
                job.failure = std::current_exception();
            }
            // What the work captured is released on this thread, before its follow-up can run.
            job.work = {};
            lock.lock();
            m_ended.push_back(std::move(job));
            wake();
        }
    }

    static void wake()
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [] { instance().deliver(); }, Qt::QueuedConnection);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_waiting;
    std::deque<Job> m_ended;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

void beside(std::function<void()> work, std::function<void(std::exception_ptr failure)> then)
{
    Thread::instance().add({std::move(work), std::move(then), {}});
}

void toWindow(std::function<void()> step)
{
    Thread::instance().report(std::move(step));
}

int workWaiting()
{
    return Thread::instance().waiting();
}

} // namespace platform
