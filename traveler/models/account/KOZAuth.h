#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <memory>

class KOZApiClientProtocol;
class KOZGuideProtocol;
class KOZUserProtocol;

// The authentication record the API hands the device: every account call
// (device registration, launch, login, logout, sign-up, profile changes,
// verifications) answers with it. It carries the API client (whose token
// authenticates later requests), the signed-in user and the guide user; a
// consent change's answer is read as one too. Built only from a non-empty
// value, so a record always has something in it. Each nested record is built
// anew on every call and is nullptr when its key is missing, null or empty.
// The account service stores `jsonObject()` on the device to restore the
// record at the next start. Read-only; main thread only.
class KOZAuthProtocol : public virtual KOZResponseProtocol {
public:
    // "api_client", a KOZApiClient, or nullptr.
    virtual std::shared_ptr<KOZApiClientProtocol> apiClient() const;
    // "guide", a KOZGuide, or nullptr.
    virtual std::shared_ptr<KOZGuideProtocol> guide() const;
    // "user", a KOZUser, or nullptr (an anonymous client has none).
    virtual std::shared_ptr<KOZUserProtocol> user() const;
    // "verification_user_id" read as an integer: 0 when missing, never
    // absent (an account still to verify is how the server says it).
    virtual std::int64_t verificationUserId() const;
    // The whole record as plain values (a map for an object answer), exactly
    // as the server sent it: nulls, lists and nested maps kept.
    virtual Variant jsonObject() const;
};

class KOZAuth final : public KOZResponse, public virtual KOZAuthProtocol {};
