/*
 * Keeps the availability flag and the request count in one function-local static, so the harness
 * calls and the application's calls read and change the same state.
 */
#include "platform/sdk/SKStoreReviewController.h"

namespace {

struct StoreReviewState {
    bool available = true;
    int requests = 0;
};

StoreReviewState& storeReview() {
    static StoreReviewState state;
    return state;
}

}  // namespace

bool SKStoreReviewController::isAvailable() { return storeReview().available; }

// Counts even while isAvailable returns false.
void SKStoreReviewController::requestReview() { ++storeReview().requests; }

int SKStoreReviewController::requestsForTesting() { return storeReview().requests; }

void SKStoreReviewController::setAvailableForTesting(bool available) { storeReview().available = available; }

void SKStoreReviewController::resetForTesting() { storeReview() = StoreReviewState{}; }
