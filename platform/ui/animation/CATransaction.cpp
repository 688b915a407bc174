/*
 * Keeps a stack of open transactions and decides when each one's completion is queued. A
 * transaction leaves the stack at commit but lives on in the holds taken while it was open, each
 * of which counts once in its pending number. Commit and the release of a hold both try to fire
 * it, so whichever comes last queues the block.
 */
#include "platform/ui/animation/CATransaction.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <utility>
#include <vector>

namespace {

struct Transaction {
    std::function<void()> completion;
    double duration = 0.25;
    bool disableActions = false;
    int pending = 0;
    bool committed = false;
    bool fired = false;
};

std::vector<std::shared_ptr<Transaction>>& openTransactions() {
    static std::vector<std::shared_ptr<Transaction>> stack;
    return stack;
}

void fireIfDone(const std::shared_ptr<Transaction>& t) {
    if (!t->committed || t->pending > 0 || t->fired) return;
    t->fired = true;
    // Moving the block out frees what it captured once it has run, even if something still keeps
    // the transaction.
    if (auto block = std::move(t->completion)) DispatchQueue::main().async(std::move(block));
}

class TransactionHold final : public CATransaction::Hold {
public:
    explicit TransactionHold(std::vector<std::shared_ptr<Transaction>> held) : held_(std::move(held)) {
        for (auto& t : held_) ++t->pending;
    }
    ~TransactionHold() override {
        for (auto& t : held_) {
            --t->pending;
            fireIfDone(t);
        }
    }

private:
    std::vector<std::shared_ptr<Transaction>> held_;
};

}  // namespace

void CATransaction::begin() { openTransactions().push_back(std::make_shared<Transaction>()); }

void CATransaction::commit() {
    auto& stack = openTransactions();
    if (stack.empty()) return;
    auto t = stack.back();
    stack.pop_back();
    t->committed = true;
    fireIfDone(t);
}

void CATransaction::setCompletionBlock(std::function<void()> block) {
    auto& stack = openTransactions();
    if (stack.empty()) {
        if (block) DispatchQueue::main().async(std::move(block));
        return;
    }
    // Replaces a block set earlier in the same transaction, which then never runs; an empty one
    // clears it.
    stack.back()->completion = std::move(block);
}

double CATransaction::animationDuration() {
    auto& stack = openTransactions();
    return stack.empty() ? 0.25 : stack.back()->duration;
}

void CATransaction::setAnimationDuration(double duration) {
    if (auto& stack = openTransactions(); !stack.empty()) stack.back()->duration = duration;
}

bool CATransaction::disableActions() {
    auto& stack = openTransactions();
    return !stack.empty() && stack.back()->disableActions;
}

void CATransaction::setDisableActions(bool disable) {
    if (auto& stack = openTransactions(); !stack.empty()) stack.back()->disableActions = disable;
}

int CATransaction::depth() { return static_cast<int>(openTransactions().size()); }

std::shared_ptr<CATransaction::Hold> CATransaction::holdOpenTransactions() {
    if (openTransactions().empty()) return nullptr;
    // The stack is copied, so later begins and commits don't alter the hold. With two transactions
    // open, both gain one pending and lose it together on release.
    return std::make_shared<TransactionHold>(openTransactions());
}
