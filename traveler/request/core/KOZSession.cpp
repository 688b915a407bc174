/*
 * Keeps one process-wide record of the session under way, reached through a function-local static
 * and not written to disk here. Sessions change in setMember alone: it swaps the member, raises
 * the number, runs the hook and then posts the notification. A request carries its session's
 * number as an Asker, which is later compared with this record.
 */
#include "traveler/request/core/KOZSession.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Sessions {
    // The session under way: the device's first one at the process's start.
    KOZSession::Id current = 1;
    std::optional<std::string> member;
    KOZSession::Change onChange;
    // The member sessions the server ended, the last few.
    std::vector<KOZSession::Id> endedByTheServer;
};

Sessions& sessions() {
    static Sessions state;
    return state;
}

}  // namespace

KOZSession::Id KOZSession::current() { return sessions().current; }

KOZSession::Asker KOZSession::asker() { return Asker(sessions().current); }

bool KOZSession::ended(const Asker& asker) { return asker.session_ != sessions().current; }

const std::optional<std::string>& KOZSession::member() { return sessions().member; }

// The prefix keeps a member whose id happens to be "device" apart from the device's own owner.
std::string KOZSession::owner() {
    const auto& member = sessions().member;
    return member ? "member:" + *member : deviceOwner();
}

std::string KOZSession::deviceOwner() { return "device"; }

bool KOZSession::endedByTheServer(const Asker& asker) {
    const auto& ended = sessions().endedByTheServer;
    return KOZSession::ended(asker) && std::find(ended.begin(), ended.end(), asker.session_) != ended.end();
}

void KOZSession::setMember(const std::optional<std::string>& member, Ending ending) {
    auto& state = sessions();
    if (state.member == member) return;
    const Id endedSession = state.current;
    auto endedMember = std::exchange(state.member, member);
    // Only a member's session is listed. If "7" holds session 2 and the server ends it, 2 is
    // listed, 3 becomes current and the hook receives (2, "7").
    if (endedMember && ending == Ending::byTheServer) {
        state.endedByTheServer.push_back(endedSession);
        if (state.endedByTheServer.size() > 8) state.endedByTheServer.erase(state.endedByTheServer.begin());
    }
    ++state.current;
    // The hook runs after the state has moved on, so current() and owner() already answer for the
    // new session.
    if (state.onChange) state.onChange(endedSession, endedMember);
    NotificationCenter::defaultCenter().post(ext::NotificationName::sessionChanged);
}

void KOZSession::setOnChange(Change onChange) { sessions().onChange = std::move(onChange); }

void KOZSession::tokenSet(const std::optional<std::string>& token) {
    if (!token) setMember(std::nullopt);
}

KOZErrorData KOZSession::accountChanged() {
    return KOZErrorData(accountChangedStatus, std::nullopt, -1, std::nullopt, std::nullopt, true);
}
