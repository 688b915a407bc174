/*
 * Runs operations one at a time on the main run loop, driven by announced key changes rather than
 * by polling. Adding an operation registers an observer on it and schedules a pump; the pump
 * starts the front entry, and the observer removes the entry once isFinished is announced, which
 * schedules the next pump. The queue's state is shared, and callbacks hold it weakly, so one that
 * arrives after the queue is gone does nothing.
 */
#include "platform/foundation/runtime/Operation.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <algorithm>

Operation::~Operation() = default;

void Operation::start() {
    if (finished_ || executing_) return;
    if (cancelled_) {
        willChangeValueForKey(isFinishedKey);
        finished_ = true;
        didChangeValueForKey(isFinishedKey);
        return;
    }
    willChangeValueForKey(isExecutingKey);
    executing_ = true;
    didChangeValueForKey(isExecutingKey);
    main();
    // Executing is cleared before finished is announced, so an observer told of the finish no
    // longer sees the operation as running.
    willChangeValueForKey(isExecutingKey);
    executing_ = false;
    didChangeValueForKey(isExecutingKey);
    willChangeValueForKey(isFinishedKey);
    finished_ = true;
    didChangeValueForKey(isFinishedKey);
}

// Nothing is announced here, so a waiting plain operation keeps its place until its turn, when
// start() finishes it without main().
void Operation::cancel() { cancelled_ = true; }

std::uint64_t Operation::addKeyObserver(KeyObserver observer) {
    const auto id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void Operation::removeKeyObserver(std::uint64_t id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Operation::willChangeValueForKey(std::string_view key) { notify(key, true); }
void Operation::didChangeValueForKey(std::string_view key) { notify(key, false); }

void Operation::notify(std::string_view key, bool prior) {
    // A copy, because an observer may remove itself (the queue does when the
    // operation finishes) or release the last other owner of this operation.
    auto keepAlive = weak_from_this().lock();
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        // Looked up again for each observer: if observer 1 removes observer 2, the copy still
        // lists 2, but it is not called.
        const bool stillThere =
            std::any_of(observers_.begin(), observers_.end(), [id](const auto& e) { return e.first == id; });
        if (stillThere && observer) observer(*this, key, prior);
    }
}

// --- queue

struct OperationQueue::State : std::enable_shared_from_this<OperationQueue::State> {
    struct Entry {
        std::shared_ptr<Operation> operation;
        std::uint64_t observerId = 0;
        bool started = false;
    };
    std::vector<Entry> entries;
    bool pumpScheduled = false;

    void add(const std::shared_ptr<Operation>& operation) {
        if (!operation || operation->isFinished()) return;
        if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.operation == operation; })) return;
        // Weak, because the state owns the operation and the operation owns this observer; a
        // strong pointer would close a cycle.
        std::weak_ptr<State> weakState = weak_from_this();
        const auto id = operation->addKeyObserver([weakState](Operation& op, std::string_view key, bool prior) {
            if (prior || key != Operation::isFinishedKey || !op.isFinished()) return;
            if (auto state = weakState.lock()) state->finished(op);
        });
        entries.push_back({operation, id, false});
        schedulePump();
    }

    void finished(Operation& operation) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.operation.get() == &operation; });
        if (it == entries.end()) return;
        const auto held = it->operation;  // released only after this call returns
        held->removeKeyObserver(it->observerId);
        entries.erase(it);
        schedulePump();
    }

    void schedulePump() {
        // Three adds in one turn queue a single pump, which starts only the first; each finish
        // then schedules another.
        if (pumpScheduled) return;
        pumpScheduled = true;
        std::weak_ptr<State> weakState = weak_from_this();
        RunLoop::main().enqueue([weakState] {
            if (auto state = weakState.lock()) state->pump();
        });
    }

    void pump() {
        // Cleared before start(), since a synchronous operation finishes inside it and must be
        // able to schedule the next pump.
        pumpScheduled = false;
        if (entries.empty()) return;
        Entry& front = entries.front();
        if (front.started) return;  // still running: it moves the queue on when it finishes
        front.started = true;
        // Finishing inside start() erases the entry and leaves `front` dangling, so this copy is
        // used and `front` is not touched afterwards.
        const auto operation = front.operation;
        operation->start();
    }
};

OperationQueue::OperationQueue() : state_(std::make_shared<State>()) {}

OperationQueue::~OperationQueue() {
    // Operations may outlive the queue through other owners, so its observers are taken off them.
    for (auto& entry : state_->entries) entry.operation->removeKeyObserver(entry.observerId);
}

void OperationQueue::addOperation(const std::shared_ptr<Operation>& operation) {
    if (RunLoop::isMainThread()) {
        state_->add(operation);
        return;
    }
    std::weak_ptr<State> weakState = state_;
    RunLoop::main().enqueue([weakState, operation] {
        if (auto state = weakState.lock()) state->add(operation);
    });
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
    std::vector<std::shared_ptr<Operation>> out;
    out.reserve(state_->entries.size());
    for (const auto& entry : state_->entries) out.push_back(entry.operation);
    return out;
}

std::size_t OperationQueue::operationCount() const { return state_->entries.size(); }

void OperationQueue::cancelAllOperations() {
    // Walks a copy, as an overridden cancel() may finish its operation and so erase its entry
    // during the loop.
    for (const auto& operation : operations()) operation->cancel();
}
