#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZSNSProviderProtocol;
class KOZSubscriptionSettingsProtocol;

// The id-and-name view of a person.
class KOZUserBasicProtocol : public virtual UseID, public virtual UseUsername {};

// A user's profile: the signed-in traveller (kept by the sign-in state), a
// guide, a chat member. Read on every call from the user JSON; nested models
// are built anew each time. Missing keys give the defaults noted below.
class KOZUserProtocol : public virtual KOZUserBasicProtocol,
                        public virtual UsePhone,
                        public virtual UseProfileImage {
public:
    // "oauth_providers": the linked social accounts, in order; always a list
    // (empty when the key is missing or no list); elements that do not build
    // are left out.
    virtual std::vector<std::shared_ptr<KOZSNSProviderProtocol>> oauthProviders() const;
    // "phone_verified", flag (false).
    virtual bool phoneVerified() const;
    // "subscription_settings", a KOZSubscriptionSettings, or nullptr.
    virtual std::shared_ptr<KOZSubscriptionSettingsProtocol> subscriptionSettings() const;

    virtual std::optional<std::string> locale() const;       // "locale"
    virtual std::optional<std::string> provider() const;     // "provider"
    // "uid", text or none (a number on a linked account).
    virtual std::optional<std::string> uid() const;
    virtual std::optional<std::string> currentTime() const;  // "current_time"
    virtual std::int64_t timezoneOffset() const;             // "timezone_offset", integer (0)
    virtual bool night() const;                              // "night", flag (false)
    virtual bool resting() const;                            // "resting", flag (false)
    virtual std::int64_t point() const;                      // "point", integer (0)
    virtual std::int64_t activeCouponCodeCount() const;      // "active_coupon_code_count"
    virtual std::optional<std::string> email() const;        // "email"
    virtual bool emailVerified() const;                      // "email_verified", flag (false)
    virtual std::optional<std::string> inviteFriendURL() const;  // "invite_friend_url"
    virtual std::int64_t subscriptionSettingsUpdatedAt() const;  // "subscription_settings_updated_at"
    virtual std::int64_t locationDataAgreeUpdatedAt() const;     // "location_data_agree_updated_at"
    virtual std::int64_t waitingReviewsCount() const;            // "waiting_reviews_count"
    // "verification_user_id", text or none.
    virtual std::optional<std::string> verificationUserId() const;
};

class KOZUser final : public KOZResponse,
                      public virtual UsePhone,
                      public virtual UseProfileImage,
                      public virtual UseID,
                      public virtual KOZUserProtocol,
                      public virtual UseUsername,
                      public virtual KOZUserBasicProtocol {};
