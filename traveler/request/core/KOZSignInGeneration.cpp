/*
 * Tracks sign-ins with two numbers: the generation stamps work that must not outlive any change of
 * member, while the sign-in id ties a request to the member it was sent for. setMember moves both
 * and then runs the hook; tokenSet calls it only when the token is absent.
 */
#include "traveler/request/core/KOZSignInGeneration.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct SignIn {
    // Bumped at every start and end of a sign-in.
    std::uint64_t generation = 0;
    // The sign-in under way; 0 while nobody is signed in.
    std::uint64_t current = 0;
    // Highest id given out so far, kept apart from `current`, which falls back to 0, so that an id
    // is not used twice.
    std::uint64_t last = 0;
    std::optional<std::string> member;
    std::function<void()> onChange;
    // The sign-ins the server ended, the last few.
    std::vector<std::uint64_t> endedByTheServer;
};

SignIn& signIn() {
    static SignIn state;
    return state;
}

}  // namespace

std::uint64_t KOZSignInGeneration::current() { return signIn().generation; }

KOZSignInGeneration::Asker KOZSignInGeneration::asker() { return Asker(signIn().current); }

bool KOZSignInGeneration::signInEnded(const Asker& asker) {
    // An asker of 0 never counts as ended, whoever signs in later.
    return asker.signIn_ != 0 && asker.signIn_ != signIn().current;
}

const std::optional<std::string>& KOZSignInGeneration::member() { return signIn().member; }

bool KOZSignInGeneration::endedByTheServer(const Asker& asker) {
    const auto& ended = signIn().endedByTheServer;
    return signInEnded(asker) && std::find(ended.begin(), ended.end(), asker.signIn_) != ended.end();
}

void KOZSignInGeneration::setMember(const std::optional<std::string>& member, Ending ending) {
    auto& state = signIn();
    if (state.member == member) return;
    if (state.current != 0 && ending == Ending::byTheServer) {
        state.endedByTheServer.push_back(state.current);
        if (state.endedByTheServer.size() > 8) state.endedByTheServer.erase(state.endedByTheServer.begin());
    }
    state.member = member;
    // From the start, signing in A, signing out and signing in B gives ids 1, 0, 2 and generations
    // 1, 2, 3.
    state.current = member ? ++state.last : 0;
    ++state.generation;
    if (state.onChange) state.onChange();
}

void KOZSignInGeneration::setOnChange(std::function<void()> onChange) { signIn().onChange = std::move(onChange); }

void KOZSignInGeneration::tokenSet(const std::optional<std::string>& token) {
    if (!token) setMember(std::nullopt);
}

KOZErrorData KOZSignInGeneration::accountChanged() {
    return KOZErrorData(accountChangedStatus, std::nullopt, -1, std::nullopt, std::nullopt, true);
}
