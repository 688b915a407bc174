#include "traveler/models/common/KOZUseSharedProtocol.h"

#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/common/KOZUser.h"

std::int64_t UseID::ID() const { return json()["id"].intValue(); }

std::string UseTitle::title() const { return json()["title"].stringValue(); }

std::optional<std::string> UseDescription::desc() const { return json()["description"].optString(); }

std::shared_ptr<KOZPhotoProtocol> UseProfileImage::profileImage() const {
    return makeModel<KOZPhoto>(json()["profile_image"]);
}

std::string UseUsername::username() const { return json()["username"].stringValue(); }

std::string UseName::name() const { return json()["name"].stringValue(); }

std::string UseAddress::address() const { return json()["address"].stringValue(); }

std::shared_ptr<KOZPhoneProtocol> UsePhone::phone() const { return makeModel<KOZPhone>(json()["phone"]); }

std::shared_ptr<KOZPhotoProtocol> UsePhoto::photo() const { return makeModel<KOZPhoto>(json()["photo"]); }

std::shared_ptr<KOZPagination> UsePaging::pagination() const {
    if (auto pagination = makeModel<KOZPagination>(json()["pagination"])) {
        return pagination;
    }
    return KOZPagination::make();
}

std::vector<std::shared_ptr<KOZPhotoProtocol>> UsePhotos::photos() const {
    return makeModelList<KOZPhoto, KOZPhotoProtocol>(json()["photos"]);
}

std::vector<std::shared_ptr<KOZTheme>> UseThemes::themes() const {
    return makeModelList<KOZTheme>(json()["themes"]);
}

std::vector<std::shared_ptr<KOZBannerProtocol>> UseEvents::events() const {
    return makeModelList<KOZBanner, KOZBannerProtocol>(json()["events"]);
}

std::vector<std::shared_ptr<KOZReviewProtocol>> UsePhotoReviews::photoReviews() const {
    return makeModelList<KOZReview, KOZReviewProtocol>(json()["photo_reviews"]);
}

std::vector<std::shared_ptr<KOZReviewProtocol>> UseReviews::reviews() const {
    return makeModelList<KOZReview, KOZReviewProtocol>(json()["reviews"]);
}

std::vector<std::shared_ptr<KOZReservationProtocol>> UseReservations::reservations() const {
    return makeModelList<KOZReservation, KOZReservationProtocol>(json()["reservations"]);
}

std::vector<std::shared_ptr<KOZCouponCodeProtocol>> UseCouponCodes::couponCodes() const {
    return makeModelList<KOZCouponCode, KOZCouponCodeProtocol>(json()["coupon_codes"]);
}

std::vector<std::shared_ptr<KOZPointProtocol>> UsePoints::points() const {
    return makeModelList<KOZPoint, KOZPointProtocol>(json()["points"]);
}

std::vector<std::shared_ptr<KOZCountryProtocol>> UseCountries::countries() const {
    return makeModelList<KOZCountry, KOZCountryProtocol>(json()["country_infos"]);
}

std::vector<std::shared_ptr<KOZCityProtocol>> UseCities::cities() const {
    return makeModelList<KOZCity, KOZCityProtocol>(json()["city_infos"]);
}

std::shared_ptr<KOZCityProtocol> UseCity::city() const { return makeModel<KOZCity>(json()["city_info"]); }

std::shared_ptr<KOZCountryProtocol> UseCountry::country() const { return makeModel<KOZCountry>(json()["country_info"]); }

std::shared_ptr<KOZGuideProtocol> UseGuide::guide() const { return makeModel<KOZGuide>(json()["guide"]); }

std::shared_ptr<KOZThemeProtocol> UseTheme::theme() const { return makeModel<KOZTheme>(json()["theme"]); }

std::shared_ptr<KOZReviewProtocol> UseReview::review() const { return makeModel<KOZReview>(json()["review"]); }

std::shared_ptr<KOZReviewProtocol> UseReply::reply() const { return makeModel<KOZReview>(json()["reply"]); }

double UseCoordinate::lat() const { return json()["lat"].doubleValue(); }

double UseCoordinate::lng() const { return json()["lng"].doubleValue(); }

std::shared_ptr<KOZPhotoProtocol> UseMeetingPoint::meetingPointPhoto() const {
    return makeModel<KOZPhoto>(json()["meeting_point_photo"]);
}

std::optional<std::string> UseMeetingPoint::meetingPoint() const { return json()["meeting_point"].optString(); }

std::vector<std::shared_ptr<KOZOfferLeastProtocol>> UseOffers::offers() const {
    return makeModelList<KOZOffer, KOZOfferLeastProtocol>(json()["offers"]);
}

std::shared_ptr<KOZOfferProtocol> UseOffer::offer() const { return makeModel<KOZOffer>(json()["offer"]); }

std::shared_ptr<KOZUserProtocol> UseUser::user() const { return makeModel<KOZUser>(json()["user"]); }
