#include "traveler/request/core/KOZSignInGeneration.h"

#include <utility>

namespace {

struct SignIn {
    std::uint64_t generation = 0;
    std::optional<std::string> token;
};

SignIn& signIn() {
    static SignIn state;
    return state;
}

}  // namespace

std::uint64_t KOZSignInGeneration::current() { return signIn().generation; }

bool KOZSignInGeneration::isSignedIn() { return signIn().token.has_value(); }

void KOZSignInGeneration::tokenSet(const std::optional<std::string>& token) {
    auto& state = signIn();
    if (state.token == token) return;
    state.token = token;
    ++state.generation;
}

KOZErrorData KOZSignInGeneration::accountChanged() {
    return KOZErrorData(accountChangedStatus, std::nullopt, -1, std::nullopt, std::nullopt, true);
}
