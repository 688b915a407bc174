#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZContactInfoProtocol;
class KOZSubscriptionSettingsProtocol;
class KOZVideoProtocol;

// A guide as a card or an offer shows it: profile, seller flags, contact
// data, images, and the deep link "koz://guides/<ID>" (the guide's "id",
// never its "user_id"; 0 when absent).
class KOZGuideLeastProtocol : public virtual KOZDeeplinkable, public virtual UseID, public virtual UsePhone {
public:
    // "user_id", integer (0): the guide's user account, not the guide.
    virtual std::int64_t userID() const;
    // "name", text (empty).
    virtual std::string name() const;
    virtual std::optional<std::string> organization() const;  // "organization"
    virtual std::optional<std::string> job() const;           // "job"
    virtual std::optional<std::string> introduction() const;  // "introduction"
    // Seller flags, flag (false).
    virtual bool ticketSeller() const;   // "ticket_seller"
    virtual bool kozunaGuide() const;    // "kozuna_guide": the marketplace's own guide programme
    virtual bool offerCalendar() const;  // "offer_calendar"
    virtual bool hotDealSeller() const;  // "hot_deal_seller"
    virtual bool lodgingSeller() const;  // "lodging_seller"
    virtual bool company() const;        // "company"
    virtual std::optional<std::string> status() const;  // "status"
    virtual bool allowMessage() const;                   // "allow_message", flag (false)
    // "contact_phone", a KOZPhone.
    virtual std::shared_ptr<KOZPhoneProtocol> contactPhone() const;
    // "contact_infos", list of KOZContactInfo, or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZContactInfoProtocol>>> contactInfos() const;
    virtual std::optional<std::string> kakaoID() const;  // "kakao_id"
    virtual std::optional<std::string> email() const;    // "email"
    // "profile_image" and "background_image", a KOZPhoto each.
    virtual std::shared_ptr<KOZPhotoProtocol> profileImage() const;
    virtual std::shared_ptr<KOZPhotoProtocol> backgroundImage() const;
    // "subscription_settings", a KOZSubscriptionSettings.
    virtual std::shared_ptr<KOZSubscriptionSettingsProtocol> subscriptionSettings() const;

    std::string deeplink() const override;
};

// A guide as its detail page shows it: score, reviews, video, location and
// featured reviews, with its offers, photo reviews and user account.
class KOZGuideProtocol : public virtual KOZGuideLeastProtocol,
                         public virtual UseOffers,
                         public virtual UsePhotoReviews,
                         public virtual UseUser {
public:
    // "score", real (0).
    virtual double score() const;
    // "reviews_count", integer (0).
    virtual std::int64_t reviewsCount() const;
    // "video", a KOZVideo.
    virtual std::shared_ptr<KOZVideoProtocol> video() const;
    // "location_title", text or none.
    virtual std::optional<std::string> locationTitle() const;
    // "featured_reviews", list of KOZReview (empty, never none).
    virtual std::vector<std::shared_ptr<KOZReviewProtocol>> featuredReviews() const;
};

// A guide sent bare or wrapped as {"guide": {...}}: building takes the
// "guide" member when it is not empty (members beside it are not kept), else
// the whole value, on every road. An empty choice, or no value, builds none.
class KOZGuide final : public KOZResponse,
                       public virtual KOZDeeplinkable,
                       public virtual KOZGuideProtocol,
                       public virtual KOZGuideLeastProtocol,
                       public virtual UseOffers,
                       public virtual UsePhotoReviews,
                       public virtual UseUser,
                       public virtual UseID,
                       public virtual UsePhone {
public:
    bool init(const JSON& value) override;

    // The guide of an id alone ({"id": guideID}); never nullptr.
    static std::shared_ptr<KOZGuide> make(std::int64_t guideID);
};
