#pragma once

// The system's request to rate the application in its store: the system
// decides whether its dialog shows. The stand-in counts the requests for a
// test to read; nothing is shown. isAvailable says whether the running
// system has the request at all (true unless the harness says otherwise);
// older systems fall back to opening the store page. Main thread only.
class SKStoreReviewController {
public:
    static bool isAvailable();
    static void requestReview();

    // --- harness
    static int requestsForTesting();
    static void setAvailableForTesting(bool available);
    // No requests, available again.
    static void resetForTesting();
};
