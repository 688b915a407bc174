#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <optional>
#include <string>

class KOZPushSettingsProtocol;

// The device's registration with the API ("api_client" of an authentication
// record). Its token authenticates every request once it is handed to the
// request headers (the apiClient setter of the sign-in state does that).
// Read-only; a missing key reads as noted.
class KOZApiClientProtocol : public virtual KOZResponseProtocol {
public:
    // "token", text or none (a number or flag is not a token).
    virtual std::optional<std::string> token() const;
    // "push_settings", a KOZPushSettings, or nullptr when missing or empty.
    virtual std::shared_ptr<KOZPushSettingsProtocol> pushSettings() const;
};

class KOZApiClient final : public KOZResponse, public virtual KOZApiClientProtocol {};
