#pragma once

#include <cstdint>

// Which of a screen's requests is the one still awaited. Main thread only.
namespace koz_past_trips {

// Each request a list sends gets a ticket; only the answer to the latest
// ticket is handled, so an answer for the trips of a session that has since
// changed (a login, a logout, a list another screen changed) never replaces
// a newer one. `inFlight` lets a list leave out a request that would only
// ask again what is already on its way.
class LatestRequest {
public:
    std::uint64_t begin() {
        inFlight_ = true;
        return ++ticket_;
    }
    // True when `ticket` is the latest request's; it is then answered.
    bool finish(std::uint64_t ticket) {
        if (ticket != ticket_) return false;
        inFlight_ = false;
        return true;
    }
    // Drops whatever is on its way.
    void cancel() {
        ++ticket_;
        inFlight_ = false;
    }
    bool inFlight() const { return inFlight_; }

private:
    std::uint64_t ticket_ = 0;
    bool inFlight_ = false;
};

}  // namespace koz_past_trips
