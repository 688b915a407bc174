#include "traveler/request/core/KOZSignInGeneration.h"

#include <utility>

namespace {

struct SignIn {
    // Bumped at every start and end of a sign-in.
    std::uint64_t generation = 0;
    // The sign-in under way; 0 while nobody is signed in.
    std::uint64_t current = 0;
    std::uint64_t last = 0;
    std::optional<std::string> member;
    std::function<void()> onChange;
};

SignIn& signIn() {
    static SignIn state;
    return state;
}

}  // namespace

std::uint64_t KOZSignInGeneration::current() { return signIn().generation; }

KOZSignInGeneration::Asker KOZSignInGeneration::asker() { return Asker(signIn().current); }

bool KOZSignInGeneration::signInEnded(const Asker& asker) {
    return asker.signIn_ != 0 && asker.signIn_ != signIn().current;
}

const std::optional<std::string>& KOZSignInGeneration::member() { return signIn().member; }

void KOZSignInGeneration::setMember(const std::optional<std::string>& member) {
    auto& state = signIn();
    if (state.member == member) return;
    state.member = member;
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
