#pragma once

#include <optional>
#include <string>
#include <variant>

// What a social login reports: the provider's access token with the name and
// e-mail it gave (each may be absent), or a failure.
struct KOZSNSLoginSuccess {
    std::string accessToken;
    std::optional<std::string> name;
    std::optional<std::string> email;
};
struct KOZSNSLoginFailure {};
using KOZSNSLoginResult = std::variant<KOZSNSLoginSuccess, KOZSNSLoginFailure>;
