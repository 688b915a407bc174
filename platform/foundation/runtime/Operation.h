#pragma once

#include "platform/foundation/values/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A unit of work for an OperationQueue, as the phone's NSOperation.
//
// A plain operation is synchronous: start() runs main() and the operation is
// finished when main() returns. An asynchronous operation overrides start()
// (or main()) together with isExecuting()/isFinished(), keeps its own flags,
// and announces every change of them with willChangeValueForKey /
// didChangeValueForKey for the keys "isExecuting" and "isFinished"; the queue
// learns from those announcements that the operation runs or is done, as it
// learns from key-value observation on the phone.
//
// cancel() only marks the operation; what that means is up to the
// operation. A plain operation cancelled before it starts finishes without
// running main(). Main thread only.
class Operation : public Object {
public:
    // Told of every announced change: `prior` is true before the change
    // (will-change) and false after it (did-change).
    using KeyObserver = std::function<void(Operation& operation, std::string_view key, bool prior)>;

    static constexpr std::string_view isExecutingKey = "isExecuting";
    static constexpr std::string_view isFinishedKey = "isFinished";

    ~Operation() override;

    virtual void start();
    virtual void main() {}
    virtual void cancel();

    virtual bool isExecuting() const { return executing_; }
    virtual bool isFinished() const { return finished_; }
    bool isCancelled() const { return cancelled_; }

    // Observation of the announced keys. An observer added or removed while
    // observers are being told takes effect for later announcements.
    std::uint64_t addKeyObserver(KeyObserver observer);
    void removeKeyObserver(std::uint64_t id);

    void willChangeValueForKey(std::string_view key);
    void didChangeValueForKey(std::string_view key);

protected:
    Operation() = default;

private:
    void notify(std::string_view key, bool prior);

    bool executing_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
    std::uint64_t nextObserverId_ = 1;
    std::vector<std::pair<std::uint64_t, KeyObserver>> observers_;
};

// A serial queue of operations: one runs at a time, in the order they were
// added (maxConcurrentOperationCount is 1). The queue holds each operation
// from addOperation until the operation reports itself finished; an
// operation that finishes while still waiting (a cancelled one that
// finishes itself) is dropped without being started.
//
// Timing: operations start on the main run loop, never inside
// addOperation; the next one starts on a later turn after the running one
// announces isFinished. An operation that never finishes holds the queue.
// addOperation may be called from any thread (from another thread the
// operation joins the queue on the main thread's next turn); everything else
// is main thread only. Adding an operation that is already in a queue or
// already finished is ignored.
class OperationQueue : public Object {
public:
    OperationQueue();
    ~OperationQueue() override;
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    int maxConcurrentOperationCount() const { return 1; }

    void addOperation(const std::shared_ptr<Operation>& operation);
    // The operations not yet finished, in queue order (the running one first).
    std::vector<std::shared_ptr<Operation>> operations() const;
    std::size_t operationCount() const;
    // Calls cancel() on every operation in the queue, in queue order.
    void cancelAllOperations();

private:
    struct State;
    std::shared_ptr<State> state_;
};
