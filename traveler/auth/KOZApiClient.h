#pragma once

#include "traveler/models/KOZResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZPushSettingsProtocol;

// The device's registration with the API ("api_client" of an authentication
// record). Its token authenticates every request once it is handed to the
// request headers (the apiClient setter of the sign-in state does that).
// Read-only: each getter reads its key anew; a missing key reads as noted.
class KOZApiClientProtocol : public virtual KOZResponseProtocol {
public:
    // "token", text or none (a number or flag is not a token).
    virtual std::optional<std::string> token() const;
    // "platform", text; "ios" when missing or not text.
    virtual std::string platform() const;
    // "user_id", integer (0).
    virtual std::int64_t userID() const;
    // "device_key", text or none.
    virtual std::optional<std::string> deviceKey() const;
    // "push_token", text or none.
    virtual std::optional<std::string> pushToken() const;
    // "timezone_offset", integer (0).
    virtual std::int64_t timezoneOffset() const;
    // "locale", text (empty).
    virtual std::string locale() const;
    // "create_at" (the server's spelling; "created_at" is not read), integer (0).
    virtual std::int64_t createdAt() const;
    // "event_push_updated_at", integer (0): when the marketing consent changed.
    virtual std::int64_t eventPushUpdatedAt() const;
    // "push_settings", a KOZPushSettings built anew on each read, or nullptr
    // when missing or empty.
    virtual std::shared_ptr<KOZPushSettingsProtocol> pushSettings() const;
};

class KOZApiClient final : public KOZResponse, public virtual KOZApiClientProtocol {};
