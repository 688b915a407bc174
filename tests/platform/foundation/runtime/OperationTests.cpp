/*
 * Drives an operation queue by hand through the main run loop and checks when each operation
 * starts, finishes and leaves. Adding only queues an operation; draining the loop lets the queue
 * start it on a later turn. RecordingOperation finishes once its main() returns, while
 * ManualOperation stays executing until complete() announces that it has finished, which is what
 * lets the queue move on. The tests therefore alternate between adding or completing operations
 * and draining the loop.
 */
#include "platform/foundation/runtime/Operation.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace {

// Synchronous: runs its body inside main().
class RecordingOperation : public Operation {
public:
    // Keeps a reference to the test's string, which must outlive any run of main().
    RecordingOperation(std::string name, std::string& trace) : name_(std::move(name)), trace_(trace) {}
    void main() override { trace_ += name_; }

private:
    std::string name_;
    std::string& trace_;
};

// Asynchronous, as a toast is: executing from start() until the test calls
// complete(), announcing each flag change.
class ManualOperation : public Operation {
public:
    bool isExecuting() const override { return executing_; }
    bool isFinished() const override { return finished_; }
    // A cancelled operation goes straight to finished without counting as a start, so starts
    // counts real work only.
    void start() override {
        if (isCancelled()) {
            complete();
            return;
        }
        setFlag(executing_, isExecutingKey, true);
        ++starts;
    }
    // Executing is cleared before finished is set, the same order the synchronous operation
    // announces, so whoever reacts to the finish no longer sees it executing.
    void complete() {
        setFlag(executing_, isExecutingKey, false);
        setFlag(finished_, isFinishedKey, true);
    }
    int starts = 0;

private:
    // The flag must change between the two calls: an observer reads the old value in the first and
    // the new one in the second.
    void setFlag(bool& flag, std::string_view key, bool value) {
        willChangeValueForKey(key);
        flag = value;
        didChangeValueForKey(key);
    }
    bool executing_ = false;
    bool finished_ = false;
};

class OperationQueueTest : public ::testing::Test {
protected:
    // An operation that finishes queues the queue's next turn; it is run
    // here, so the main loop is left as the test found it for whatever runs
    // next and looks at it.
    void TearDown() override { RunLoop::main().drain(); }
    ScopedManualClock clock;
    OperationQueue queue;
};

TEST_F(OperationQueueTest, SynchronousOperationsRunInOrderOnLaterTurns) {
    std::string trace;
    auto a = std::make_shared<RecordingOperation>("a", trace);
    auto b = std::make_shared<RecordingOperation>("b", trace);
    queue.addOperation(a);
    queue.addOperation(b);
    EXPECT_EQ(trace, "") << "nothing starts inside addOperation";
    EXPECT_EQ(queue.operationCount(), 2u);
    RunLoop::main().drain();
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(a->isFinished());
    EXPECT_TRUE(b->isFinished());
    EXPECT_EQ(queue.operationCount(), 0u);
}

TEST_F(OperationQueueTest, NextWaitsUntilTheRunningOneAnnouncesFinished) {
    auto first = std::make_shared<ManualOperation>();
    auto second = std::make_shared<ManualOperation>();
    queue.addOperation(first);
    queue.addOperation(second);
    RunLoop::main().drain();
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(second->starts, 0);
    EXPECT_EQ(queue.operations().front(), first);

    RunLoop::main().advance(10);  // time alone does not move a serial queue
    EXPECT_EQ(second->starts, 0);

    first->complete();
    // The finished operation leaves the list within complete() itself, though its successor still
    // waits for a turn.
    EXPECT_EQ(queue.operations(), std::vector<std::shared_ptr<Operation>>{second});
    EXPECT_EQ(second->starts, 0) << "the next one starts on a later turn, not inside the announcement";
    RunLoop::main().drain();
    EXPECT_EQ(second->starts, 1);
    EXPECT_TRUE(second->isExecuting());
}

TEST_F(OperationQueueTest, AnnouncesWillAndDidChangeAroundEachFlag) {
    std::string trace;
    // The empty name makes main() add nothing, so the trace holds the announcements alone.
    auto op = std::make_shared<RecordingOperation>("", trace);
    op->addKeyObserver([&](Operation& o, std::string_view key, bool prior) {
        // Read through the getter at the moment of the call, so a flag turning on shows as
        // will:...=0 and then did:...=1.
        const bool value = key == Operation::isExecutingKey ? o.isExecuting() : o.isFinished();
        trace += std::string(prior ? "will:" : "did:") + std::string(key) + "=" + (value ? "1" : "0") + " ";
    });
    op->start();
    EXPECT_EQ(trace,
              "will:isExecuting=0 did:isExecuting=1 will:isExecuting=1 did:isExecuting=0 "
              "will:isFinished=0 did:isFinished=1 ");
}

TEST_F(OperationQueueTest, CancelledWaitingOperationsNeverRunTheirWork) {
    std::string trace;
    auto blocker = std::make_shared<ManualOperation>();
    auto plain = std::make_shared<RecordingOperation>("p", trace);
    auto manual = std::make_shared<ManualOperation>();
    queue.addOperation(blocker);
    queue.addOperation(plain);
    queue.addOperation(manual);
    RunLoop::main().drain();

    queue.cancelAllOperations();
    EXPECT_TRUE(blocker->isCancelled());
    EXPECT_TRUE(plain->isCancelled());
    EXPECT_TRUE(manual->isCancelled());
    // Cancelling only marks the running operation; it holds its place until it completes, and the
    // ones behind it wait until then.
    blocker->complete();
    RunLoop::main().drain();

    EXPECT_EQ(trace, "");
    EXPECT_EQ(manual->starts, 0);
    EXPECT_TRUE(plain->isFinished());
    // A ManualOperation finishes only through complete(), which the test calls on blocker alone:
    // the queue must still call start() on a cancelled operation for this to hold.
    EXPECT_TRUE(manual->isFinished());
    EXPECT_EQ(queue.operationCount(), 0u);
}

TEST_F(OperationQueueTest, OperationFinishingWhileWaitingLeavesWithoutStarting) {
    auto running = std::make_shared<ManualOperation>();
    auto waiting = std::make_shared<ManualOperation>();
    queue.addOperation(running);
    queue.addOperation(waiting);
    RunLoop::main().drain();
    // Finishing before its turn takes it off the list at once, so completing the running one later
    // finds nothing to start.
    waiting->complete();
    EXPECT_EQ(queue.operations(), std::vector<std::shared_ptr<Operation>>{running});
    running->complete();
    RunLoop::main().drain();
    EXPECT_EQ(waiting->starts, 0);
}

TEST_F(OperationQueueTest, DuplicateAndFinishedOperationsAreIgnored) {
    std::string trace;
    auto op = std::make_shared<RecordingOperation>("x", trace);
    queue.addOperation(op);
    queue.addOperation(op);
    queue.addOperation(nullptr);
    // One entry remains of three calls: the repeat and the null pointer add nothing.
    EXPECT_EQ(queue.operationCount(), 1u);
    RunLoop::main().drain();
    queue.addOperation(op);  // finished by now
    RunLoop::main().drain();
    EXPECT_EQ(trace, "x");
}

TEST_F(OperationQueueTest, QueueHoldsOperationsUntilTheyFinish) {
    std::weak_ptr<ManualOperation> weak;
    {
        // The test's own reference ends with this block, which leaves the queue to keep the
        // operation alive.
        auto op = std::make_shared<ManualOperation>();
        weak = op;
        queue.addOperation(op);
    }
    RunLoop::main().drain();
    ASSERT_FALSE(weak.expired());
    // The temporary from lock() keeps the operation alive while complete() runs, even as the queue
    // lets go of it; it is destroyed at the end of this statement, so the next line finds it gone.
    weak.lock()->complete();
    EXPECT_TRUE(weak.expired());
}

TEST_F(OperationQueueTest, AddingFromAnotherThreadJoinsOnTheMainThread) {
    std::string trace;
    auto op = std::make_shared<RecordingOperation>("t", trace);
    std::thread worker([&] { queue.addOperation(op); });
    // Joined before the loop runs, so the add has already returned and the operation's work is
    // left for the main loop to pick up.
    worker.join();
    EXPECT_TRUE(runMainUntil([&] { return trace == "t"; }, 5));
}

}  // namespace
