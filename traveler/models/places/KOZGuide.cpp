/*
 * Reads a guide's profile, contact data and reviews from its JSON, with the shorter card view as
 * the base of the detail view. KOZGuide::init strips an optional wrapper before the base class
 * stores the value, so getters in both views find their keys at the top level. Nested photos,
 * phones and reviews are built on request and handed out through their protocol types.
 */
#include "traveler/models/places/KOZGuide.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZVideo.h"

std::int64_t KOZGuideLeastProtocol::userID() const { return json()["user_id"].intValue(); }

std::string KOZGuideLeastProtocol::name() const { return json()["name"].stringValue(); }

std::optional<std::string> KOZGuideLeastProtocol::organization() const { return json()["organization"].optString(); }

std::optional<std::string> KOZGuideLeastProtocol::job() const { return json()["job"].optString(); }

std::optional<std::string> KOZGuideLeastProtocol::introduction() const { return json()["introduction"].optString(); }

bool KOZGuideLeastProtocol::ticketSeller() const { return json()["ticket_seller"].boolValue(); }

bool KOZGuideLeastProtocol::kozunaGuide() const { return json()["kozuna_guide"].boolValue(); }

bool KOZGuideLeastProtocol::offerCalendar() const { return json()["offer_calendar"].boolValue(); }

bool KOZGuideLeastProtocol::hotDealSeller() const { return json()["hot_deal_seller"].boolValue(); }

bool KOZGuideLeastProtocol::lodgingSeller() const { return json()["lodging_seller"].boolValue(); }

bool KOZGuideLeastProtocol::company() const { return json()["company"].boolValue(); }

std::optional<std::string> KOZGuideLeastProtocol::status() const { return json()["status"].optString(); }

bool KOZGuideLeastProtocol::allowMessage() const { return json()["allow_message"].boolValue(); }

std::shared_ptr<KOZPhoneProtocol> KOZGuideLeastProtocol::contactPhone() const {
    return makeModel<KOZPhone>(json()["contact_phone"]);
}

std::optional<std::vector<std::shared_ptr<KOZContactInfoProtocol>>> KOZGuideLeastProtocol::contactInfos() const {
    // None means that no array came, which differs from an empty list, so callers test the
    // optional before looping; featuredReviews() needs no such test.
    return makeOptionalModelList<KOZContactInfo, KOZContactInfoProtocol>(json()["contact_infos"]);
}

std::optional<std::string> KOZGuideLeastProtocol::kakaoID() const { return json()["kakao_id"].optString(); }

std::optional<std::string> KOZGuideLeastProtocol::email() const { return json()["email"].optString(); }

std::shared_ptr<KOZPhotoProtocol> KOZGuideLeastProtocol::profileImage() const {
    return makeModel<KOZPhoto>(json()["profile_image"]);
}

std::shared_ptr<KOZPhotoProtocol> KOZGuideLeastProtocol::backgroundImage() const {
    return makeModel<KOZPhoto>(json()["background_image"]);
}

std::shared_ptr<KOZSubscriptionSettingsProtocol> KOZGuideLeastProtocol::subscriptionSettings() const {
    return makeModel<KOZSubscriptionSettings>(json()["subscription_settings"]);
}

std::string KOZGuideLeastProtocol::deeplink() const {
    return std::string(KOZUNA_SCHEME) + "://guides/" + std::to_string(ID());
}

double KOZGuideProtocol::score() const { return json()["score"].doubleValue(); }

std::int64_t KOZGuideProtocol::reviewsCount() const { return json()["reviews_count"].intValue(); }

std::shared_ptr<KOZVideoProtocol> KOZGuideProtocol::video() const { return makeModel<KOZVideo>(json()["video"]); }

std::optional<std::string> KOZGuideProtocol::locationTitle() const { return json()["location_title"].optString(); }

std::vector<std::shared_ptr<KOZReviewProtocol>> KOZGuideProtocol::featuredReviews() const {
    return makeModelList<KOZReview, KOZReviewProtocol>(json()["featured_reviews"]);
}

bool KOZGuide::init(const JSON& value) {
    // {"guide": {"id": 5}, "id": 9} gives a guide with ID 5, while {"guide": {}, "id": 9} falls
    // back to the whole value and gives 9. Anything needed from beside the wrapper has to be read
    // here from value, because json() no longer holds it afterwards. Unlike KOZCountry::init, this
    // one touches no shared state.
    JSON inner = value["guide"];
    return KOZResponse::init(inner.isEmpty() ? value : inner);
}

std::shared_ptr<KOZGuide> KOZGuide::make(std::int64_t guideID) {
    // The object has a member even for an id of 0, so it is not refused as empty. Only the id is
    // known: name() reads empty, the seller flags false and score() 0.
    return makeModel<KOZGuide>(JSON::object({{"id", guideID}}));
}
