#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/runtime/batch_operation.h"
#include "framework/runtime/lifetime.h"

namespace Quillmere {

/// A list of observers that are notified together and finish in their own time. Changes asked for during a pass wait
/// for its completion. Observers are told apart by address, whichever shared pointer names them.
template <class T>
class ObserverSupport {
public:
    /// Hands one observer the notification; `done` is to be called once.
    using Handler = std::function<void(T& observer, const Completion& done)>;

    virtual ~ObserverSupport() = default;

    /// False if the observer is listed already, or about to be.
    bool addObserver(const std::shared_ptr<T>& observer) {
        const Change* pending = latestChangeOf(observer);
        if (!observer || (pending ? !pending->remove : isListed(observer))) return false;
        request({observer, false});
        return true;
    }

    void removeObserver(const std::shared_ptr<T>& observer) { request({observer, true}); }

    /// Calls `handler` for every observer now, and `notifyCompletion` in the frame after the last one is done.
    void notifyObserverFunc(unsigned notificationId, const Handler& handler, Completion completion, int token) {
        notifying_ = true;
        const auto notifyEach = [&](const std::shared_ptr<T>& observer, int, const Completion& done) {
            const Change* pending = latestChangeOf(observer);
            if (pending && pending->remove) return done();
            handler(*observer, done);
        };
        auto finish = [=, this, completion = std::move(completion)] {
            notifyCompletion(notificationId, completion, token);
        };
        batchOperationOnTargets(notifyEach, observers_, lifetime_.guard(std::move(finish)));
    }

protected:
    /// Ends a pass. An override calls this one, with an empty completion if the poster's is not to run.
    virtual void notifyCompletion(unsigned /*notificationId*/, const Completion& completion, int /*token*/) {
        notifying_ = false;
        if (completion) completion();
        applyChanges();
    }

    void applyChanges() {
        for (const Change& change : std::exchange(pendingChanges_, {})) {
            if (change.remove) {
                std::erase(observers_, change.observer);
            } else if (!isListed(change.observer)) {
                observers_.push_back(change.observer);
            }
        }
    }

private:
    struct Change {
        std::shared_ptr<T> observer;
        bool remove;
    };

    // Even between passes a change goes through the queue, so that it cannot overtake one that still waits.
    void request(Change change) {
        pendingChanges_.push_back(std::move(change));
        if (!notifying_) applyChanges();
    }

    bool isListed(const std::shared_ptr<T>& observer) const {
        return std::ranges::find(observers_, observer) != observers_.end();
    }

    const Change* latestChangeOf(const std::shared_ptr<T>& observer) const {
        const auto found = std::find_if(pendingChanges_.rbegin(), pendingChanges_.rend(),
                                        [&](const Change& change) { return change.observer == observer; });
        return found == pendingChanges_.rend() ? nullptr : &*found;
    }

    std::vector<std::shared_ptr<T>> observers_;
    std::vector<Change> pendingChanges_;
    bool notifying_ = false;
    Lifetime lifetime_;
};

}  // namespace Quillmere
