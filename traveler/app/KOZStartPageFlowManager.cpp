/*
 * Runs queued start-page steps one per request, using finished_ as a stack that mirrors the nested
 * step calls. A step asks for its successor by calling processQueue() while it still runs, so the
 * successor runs inside that call and returns before the asking step goes on.
 */
#include "traveler/app/KOZStartPageFlowManager.h"

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZShare.h"

#include <utility>

KOZStartPageFlowManager::KOZStartPageFlowManager() : item(std::make_shared<KOZShareNone>()) {}

KOZStartPageFlowManager::~KOZStartPageFlowManager() = default;

KOZStartPageFlowManager& KOZStartPageFlowManager::instance() {
    struct Made : KOZStartPageFlowManager {};
    static Made shared;
    return shared;
}

void KOZStartPageFlowManager::processQueue() {
    if (!finished_.empty()) {
        // With A and B queued, A's first request marks A and runs B; a second request from A finds
        // the mark and returns, leaving the queue untouched.
        if (finished_.back()) return;
        finished_.back() = true;
    }
    if (queue.empty()) return;
    // Off the queue before it runs: a step that asks for the next one must
    // not find itself at the front again.
    Step step = std::move(queue.front());
    queue.pop_front();
    finished_.push_back(false);
    if (step) step();
    finished_.pop_back();
}

void KOZStartPageFlowManager::add1() {
    KOZLog("*** KOZStartPageFlowManager 1");
    // Called outside a step with A and B queued, this runs A and the next line runs B; called from
    // inside a step, only the first request counts.
    add2();
    instance().processQueue();
}

void KOZStartPageFlowManager::add2() {
    KOZLog("*** KOZStartPageFlowManager 2");
    instance().processQueue();
}

void KOZStartPageFlowManager::add3() {
    KOZLog("*** KOZStartPageFlowManager 3");
    instance().processQueue();
}

void KOZStartPageFlowManager::showTutorial() {
    auto top = Util::topViewController();
    // With no window yet there is nothing to show it over.
    if (!top) return;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(std::make_shared<KOZTutorialViewController>()), top,
                         false);
}

void KOZStartPageFlowManager::resetForTesting() {
    instance().queue.clear();
    instance().finished_.clear();
    instance().item = std::make_shared<KOZShareNone>();
}
