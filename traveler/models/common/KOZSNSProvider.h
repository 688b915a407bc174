#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <string>

// One social-network account linked to a user ("oauth_providers" of a user):
// the network's name ("facebook", "naver") and the id of the app it was
// linked through. Missing keys read as empty texts; nothing fails.
class KOZSNSProviderProtocol : public virtual KOZResponseProtocol {
public:
    // "provider", text (empty).
    virtual std::string provider() const;
    // "provider_app_id", text (empty).
    virtual std::string providerAppId() const;
    // "id", integer (0).
    virtual std::int64_t id() const;
    // "user_id", integer (0).
    virtual std::int64_t userId() const;
    // "uid", integer (0): a number here, a text on a user.
    virtual std::int64_t uid() const;
    // "created_at", text (empty).
    virtual std::string createdAt() const;
    // "updated_at", text (empty).
    virtual std::string updatedAt() const;
};

class KOZSNSProvider final : public KOZResponse, public virtual KOZSNSProviderProtocol {};
