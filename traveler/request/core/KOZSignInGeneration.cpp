#include "traveler/request/core/KOZSignInGeneration.h"

#include <utility>

namespace {

struct SignIn {
    std::uint64_t generation = 0;
    std::optional<std::string> token;
    bool account = false;
};

SignIn& signIn() {
    static SignIn state;
    return state;
}

}  // namespace

std::uint64_t KOZSignInGeneration::current() { return signIn().generation; }

KOZSignInGeneration::Asker KOZSignInGeneration::asker() {
    const auto& state = signIn();
    return Asker(state.account ? state.token : std::nullopt);
}

bool KOZSignInGeneration::anotherAccountSignedIn(const Asker& asker) {
    const auto& state = signIn();
    return asker.account_ && state.account && state.token && *asker.account_ != *state.token;
}

void KOZSignInGeneration::setAccountSignedIn(bool signedIn) { signIn().account = signedIn && signIn().token; }

void KOZSignInGeneration::tokenSet(const std::optional<std::string>& token) {
    auto& state = signIn();
    if (state.token == token) return;
    state.token = token;
    state.account = token.has_value();
    ++state.generation;
}

KOZErrorData KOZSignInGeneration::accountChanged() {
    return KOZErrorData(accountChangedStatus, std::nullopt, -1, std::nullopt, std::nullopt, true);
}
