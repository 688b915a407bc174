#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ShareProtocol;

// A process-wide queue of start-page steps that run one per request. Steps
// are appended to `queue`; processQueue() takes the first one off the front
// and only then runs it, so a step that asks for the next one starts that
// step, never itself again. A step finishes by asking for the next one
// while it runs; it finishes once: a second request from the same step is
// ignored, so it never starts two successors. An empty queue makes a
// request a no-op. The
// add operations log which of them was asked and request the next step
// (add1() asks add2() first, so it runs up to two steps). showTutorial()
// presents the tutorial, in its own navigation stack, over the top-most
// screen. Made on first use, kept for the process; main thread only.
class KOZStartPageFlowManager {
public:
    using Step = std::function<void()>;

    static KOZStartPageFlowManager& instance();

    // A share channel kept for callers; the queue itself never reads it.
    std::shared_ptr<ShareProtocol> item;
    std::deque<Step> queue;

    virtual ~KOZStartPageFlowManager();
    virtual void processQueue();

    static void add1();
    static void add2();
    static void add3();
    static void showTutorial();

    // Empties the shared queue and gives back the do-nothing channel.
    static void resetForTesting();

protected:
    KOZStartPageFlowManager();

private:
    // One entry per step running now, innermost last: whether that step has
    // already asked for its successor.
    std::vector<bool> finished_;
};
