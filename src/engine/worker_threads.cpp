#include "engine/worker_threads.h"

#include <exception>

namespace engine {

std::size_t startThreads(std::vector<std::thread>& threads, std::size_t wanted, const std::function<void()>& work) {
    const std::size_t before = threads.size();
    try {
        threads.reserve(wanted);
        while (threads.size() < wanted) threads.emplace_back(work);
    } catch (const std::exception&) {
        // The process or its user has reached a limit of threads (std::system_error), or there is no memory for a
        // thread's state (std::bad_alloc). Every failure is taken so: thrown on, it would unwind past threads that
        // already run, and a running thread that is destroyed ends the program.
    }
    return threads.size() - before;
}

}  // namespace engine
