#pragma once

#include "traveler/models/core/KOZResponseProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPhoneProtocol;
class KOZPhotoProtocol;
class KOZPagination;
class KOZReservationProtocol;
class KOZCouponCodeProtocol;
class KOZPointProtocol;
class KOZTheme;
class KOZThemeProtocol;
class KOZBannerProtocol;
class KOZReviewProtocol;
class KOZCountryProtocol;
class KOZCityProtocol;
class KOZGuideProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;
class KOZUserProtocol;

// The shared field mix-ins: one JSON field that many answers carry under the
// same key, read once here for every model that adopts the mix-in. Each reads
// the model's `json` on every call; nested models are built anew at each read
// and are nullptr when the member is absent, null or empty; lists leave out
// elements that do not build and are empty when the member is no array.
// Nothing here fails or reports. Main thread only.

class UseID : public virtual KOZResponseProtocol {
public:
    // "id", integer (0).
    virtual std::int64_t ID() const;
};

class UseTitle : public virtual KOZResponseProtocol {
public:
    // "title", text (empty).
    virtual std::string title() const;
};

class UseDescription : public virtual KOZResponseProtocol {
public:
    // "description", text or none.
    virtual std::optional<std::string> desc() const;
};

class UseProfileImage : public virtual KOZResponseProtocol {
public:
    // "profile_image", a KOZPhoto.
    virtual std::shared_ptr<KOZPhotoProtocol> profileImage() const;
};

class UseUsername : public virtual KOZResponseProtocol {
public:
    // "username", text (empty).
    virtual std::string username() const;
};

class UseName : public virtual KOZResponseProtocol {
public:
    // "name", text (empty).
    virtual std::string name() const;
};

class UseAddress : public virtual KOZResponseProtocol {
public:
    // "address", text (empty).
    virtual std::string address() const;
};

class UsePhone : public virtual KOZResponseProtocol {
public:
    // "phone", a KOZPhone.
    virtual std::shared_ptr<KOZPhoneProtocol> phone() const;
};

class UsePhoto : public virtual KOZResponseProtocol {
public:
    // "photo", a KOZPhoto.
    virtual std::shared_ptr<KOZPhotoProtocol> photo() const;
};

class UsePaging : public virtual KOZResponseProtocol {
public:
    // "pagination"; never nullptr: an answer without a usable paging block
    // reads as page 1 with nothing more to load.
    virtual std::shared_ptr<KOZPagination> pagination() const;
};

class UsePhotos : public virtual KOZResponseProtocol {
public:
    // "photos", list of KOZPhoto.
    virtual std::vector<std::shared_ptr<KOZPhotoProtocol>> photos() const;
};

class UseThemes : public virtual KOZResponseProtocol {
public:
    // "themes", list of KOZTheme, handed out as the class.
    virtual std::vector<std::shared_ptr<KOZTheme>> themes() const;
};

class UseEvents : public virtual KOZResponseProtocol {
public:
    // "events", list of KOZBanner: events are read as banners.
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> events() const;
};

class UsePhotoReviews : public virtual KOZResponseProtocol {
public:
    // "photo_reviews", list of KOZReview.
    virtual std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews() const;
};

class UseReviews : public virtual KOZResponseProtocol {
public:
    // "reviews", list of KOZReview.
    virtual std::vector<std::shared_ptr<KOZReviewProtocol>> reviews() const;
};

class UseReservations : public virtual KOZResponseProtocol {
public:
    // "reservations", list of KOZReservation.
    virtual std::vector<std::shared_ptr<KOZReservationProtocol>> reservations() const;
};

class UseCouponCodes : public virtual KOZResponseProtocol {
public:
    // "coupon_codes", list of KOZCouponCode.
    virtual std::vector<std::shared_ptr<KOZCouponCodeProtocol>> couponCodes() const;
};

class UsePoints : public virtual KOZResponseProtocol {
public:
    // "points", list of KOZPoint.
    virtual std::vector<std::shared_ptr<KOZPointProtocol>> points() const;
};

class UseCountries : public virtual KOZResponseProtocol {
public:
    // "country_infos", list of KOZCountry.
    virtual std::vector<std::shared_ptr<KOZCountryProtocol>> countries() const;
};

class UseCities : public virtual KOZResponseProtocol {
public:
    // "city_infos", list of KOZCity.
    virtual std::vector<std::shared_ptr<KOZCityProtocol>> cities() const;
};

class UseCity : public virtual KOZResponseProtocol {
public:
    // "city_info", a KOZCity.
    virtual std::shared_ptr<KOZCityProtocol> city() const;
};

class UseCountry : public virtual KOZResponseProtocol {
public:
    // "country_info", a KOZCountry (which reads an inner "country_info" once
    // more, as a country page answer carries it).
    virtual std::shared_ptr<KOZCountryProtocol> country() const;
};

class UseGuide : public virtual KOZResponseProtocol {
public:
    // "guide", a KOZGuide (which unwraps an inner "guide" once more).
    virtual std::shared_ptr<KOZGuideProtocol> guide() const;
};

class UseOffers : public virtual KOZResponseProtocol {
public:
    // "offers", list of KOZOffer read at the card tier.
    virtual std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers() const;
};

class UseOffer : public virtual KOZResponseProtocol {
public:
    // "offer", a KOZOffer read at the detail tier.
    virtual std::shared_ptr<KOZOfferProtocol> offer() const;
};

class UseUser : public virtual KOZResponseProtocol {
public:
    // "user", a KOZUser.
    virtual std::shared_ptr<KOZUserProtocol> user() const;
};

class UseTheme : public virtual KOZResponseProtocol {
public:
    // "theme", a KOZTheme (which unwraps an inner "theme" once more).
    virtual std::shared_ptr<KOZThemeProtocol> theme() const;
};

class UseReview : public virtual KOZResponseProtocol {
public:
    // "review", a KOZReview.
    virtual std::shared_ptr<KOZReviewProtocol> review() const;
};

class UseReply : public virtual KOZResponseProtocol {
public:
    // "reply", a KOZReview: the guide's reply reads as a review.
    virtual std::shared_ptr<KOZReviewProtocol> reply() const;
};

class UseCoordinate : public virtual KOZResponseProtocol {
public:
    // "lat" and "lng" in degrees, real (0).
    virtual double lat() const;
    virtual double lng() const;
};

class UseMeetingPoint : public virtual KOZResponseProtocol {
public:
    // "meeting_point_photo", a KOZPhoto.
    virtual std::shared_ptr<KOZPhotoProtocol> meetingPointPhoto() const;
    // "meeting_point", text or none.
    virtual std::optional<std::string> meetingPoint() const;
};
