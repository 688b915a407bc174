// Every getter of the profile, consent and contact records, the offer
// schedule records and the hot-deal extras, plus the nested reads that tie
// landmarks, themes and review pages to their neighbours. Each row reads one
// getter from a full fixture, from one without the key, and from one where the
// key holds a value of another kind.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferHotDeal.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZContact.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPreferredTravelConcept.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/common/KOZSNSProvider.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace profile_schedule_hot_deal_tests {

using namespace modeltest;

namespace {

// The hot-deal extras are read from the offer object itself; a bare adopter
// keeps the rows free of the offer's own unwrapping rules.
class HotDealOffer : public KOZResponse, public virtual KOZOfferHotDealProtocol {};

// The third text gives each flag and number another spelling, so the table can pin the
// conversions. "yes" and "1" read as true, "no" and 0 as false, "9" as 9, "x" as 0, and true read
// as a number gives 1. The provider list in the first text holds an empty element that must be
// dropped, so one provider comes out of two.
const Fixtures kUser = {
    R"({"id": 3, "username": "kim", "phone": {"icc": 82, "number": "010"}, "profile_image": {"offer_id": 1},
        "locale": "ko", "provider": "kakao", "uid": "u-1", "current_time": "09:00", "timezone_offset": 9,
        "night": true, "resting": true, "point": 1200, "active_coupon_code_count": 2,
        "oauth_providers": [{"provider": "naver"}, {}], "email": "a@b.c", "phone_verified": true,
        "email_verified": true, "invite_friend_url": "https://i", "subscription_settings": {"sms": true},
        "subscription_settings_updated_at": 1700000000, "location_data_agree_updated_at": 1700000001,
        "waiting_reviews_count": 4, "verification_user_id": "v-9"})",
    R"({"unrelated": 1})",
    R"({"id": {}, "username": 7, "phone": [], "profile_image": {}, "locale": 1, "provider": null, "uid": 12345,
        "current_time": {}, "timezone_offset": "9", "night": "yes", "resting": 0, "point": [],
        "active_coupon_code_count": {}, "oauth_providers": {"provider": "naver"}, "email": false,
        "phone_verified": "1", "email_verified": "no", "invite_friend_url": [], "subscription_settings": {},
        "subscription_settings_updated_at": "x", "location_data_agree_updated_at": true,
        "waiting_reviews_count": null, "verification_user_id": 99})",
};

// The uid is a number here, while the user record reads its uid as text: "u-777" therefore gives
// 0, with no digits picked out of it. The text getters of this record convert plain values, 5 to
// "5" and false to "false", but {} and [] give empty text.
const Fixtures kSNSProvider = {
    R"({"id": 1, "user_id": 3, "provider": "naver", "provider_app_id": "app", "uid": 777,
        "created_at": "2026-01-01", "updated_at": "2026-02-01"})",
    R"({"unrelated": 1})",
    R"({"id": "1", "user_id": null, "provider": 5, "provider_app_id": {}, "uid": "u-777", "created_at": [],
        "updated_at": false})",
};

// The consent change answers the consents and the authentication record at
// one level, so `auth` reads the whole value.
const Fixtures kSubscription = {
    R"({"sms": true, "email": true, "push": true, "user": {"id": 3}, "api_client": {"token": "t"}})",
    R"({"unrelated": 1})",
    R"({"sms": "no", "email": 1, "push": "true", "user": []})",
};

// The guide sits inside a second guide key, and the getter must take off that inner wrapper: the
// expected record is {"id":5}, not {"guide":{"id":5}}. In the third text the user is plain text,
// which still builds a record, while the empty client and the empty guide list build none. The id
// sent as "42" reads as 42.
const Fixtures kAuth = {
    R"({"api_client": {"token": "t"}, "user": {"id": 3}, "guide": {"guide": {"id": 5}},
        "verification_user_id": 42})",
    R"({"unrelated": 1})",
    R"({"api_client": {}, "user": "kim", "guide": [], "verification_user_id": "42"})",
};

// The two getters treat a wrong kind differently. An age group that is not numeric text falls back
// to 0, while a purpose sent as the number 2 is not turned into text and gives none.
const Fixtures kTravelConcept = {
    R"({"age_group": 30, "purpose": "family"})",
    R"({"unrelated": 1})",
    R"({"age_group": "thirty", "purpose": 2})",
};

// The list has an empty element between two filled ones, so the result shows that dropping it
// keeps the order of the rest. A single object in place of the array gives none here, not an empty
// list, because this list getter tells "not sent" from "sent". The text "+82" reads as 82, sign
// included.
const Fixtures kContact = {
    R"({"exposed": true, "phone_icc": 82, "phone_number": "010", "kakao_id": "kk", "email": "a@b.c",
        "extra_contact": "x", "emergency_contact": "e",
        "contact_infos": [{"city_name": "Seoul"}, {}, {"phone_icc": 81}]})",
    R"({"unrelated": 1})",
    R"({"exposed": "no", "phone_icc": "+82", "phone_number": 10, "kakao_id": {}, "email": [],
        "extra_contact": null, "emergency_contact": true, "contact_infos": {"city_name": "Seoul"}})",
};

// The calling code is optional in this record: missing or sent as the text "82" it gives none. The
// contact record above reads the same key as a plain number, with 0 for missing and text
// converted, so the two getters must not be swapped for each other.
const Fixtures kContactInfo = {
    R"({"city_name": "Seoul", "phone_icc": 82, "phone_number": "02-123"})",
    R"({"unrelated": 1})",
    R"({"city_name": 1, "phone_icc": "82", "phone_number": {}})",
};

// The duration is text, so the number 1.5 in the third text gives none instead of "1.5". The title
// is the contrasting case, a getter with a default that turns 3 into "3". A position of "first"
// has no number in it and reads as 0.
const Fixtures kCourse = {
    R"({"id": 2, "title": "Palace", "description": "Gate", "photo": {"offer_id": 9}, "offer_id": 9,
        "position": 1, "category": "sight", "duration_hour": "1.5"})",
    R"({"unrelated": 1})",
    R"({"id": "2", "title": 3, "description": [], "photo": {}, "offer_id": null, "position": "first",
        "category": 4, "duration_hour": 1.5})",
};

// The number 3 and the text "3" both give a size of 3, whereas a unit sent as a number is dropped
// to none.
const Fixtures kDuration = {
    R"({"size": 3, "unit": "hour"})",
    R"({"unrelated": 1})",
    R"({"size": "3", "unit": 3})",
};

// The list mixes good dates with a null, a number and a repeat. Only text elements survive, and
// repeats are kept, so four elements become two equal dates. A lone date outside an array is not
// wrapped into a list; it gives none.
const Fixtures kOccupiedDates = {
    R"({"occupied_dates": ["2026-12-24", null, 20261225, "2026-12-24"]})",
    R"({"unrelated": 1})",
    R"({"occupied_dates": "2026-12-24"})",
};

// Both coordinates have an exact binary form, so their shown text carries no rounding digits.
// Coordinates have no "none" state: a missing or unreadable one is 0, the same value as a real
// zero coordinate.
const Fixtures kLocation = {
    R"({"lat": 37.5, "lng": 127.25, "meeting_point": "Exit 3", "meeting_point_photo": {"offer_id": 4}})",
    R"({"unrelated": 1})",
    R"({"lat": {}, "lng": "x", "meeting_point": 3, "meeting_point_photo": []})",
};

// The empty element stands between positions 1 and 2, so losing order or stopping at the gap would
// show in the result. Where the array is replaced by one object, the images are an empty list, not
// a list of one. The text "no" counts as false although it is not empty.
const Fixtures kHotDeal = {
    R"({"descriptive_images": [{"position": 1}, {}, {"position": 2}], "type_message": "Hot",
        "onsale_period": {"min": "2026-12-01"}, "happycall": true})",
    R"({"unrelated": 1})",
    R"({"descriptive_images": {"position": 1}, "type_message": 1, "onsale_period": {}, "happycall": "no"})",
};

// A null among the dimensions is dropped just as an empty object is, which leaves the width-only
// and height-only records. In the third text the urls are plain text, so that record is built
// around "t", while the empty dimensions object gives an empty list.
const Fixtures kDescriptiveImage = {
    R"({"offer_id": 9, "position": 2, "description": "Map", "dimensions": [{"width": 300}, null, {"height": 200}],
        "urls": {"thumb": "t"}})",
    R"({"unrelated": 1})",
    R"({"offer_id": "nine", "position": null, "description": 1, "dimensions": {}, "urls": "t"})",
};

// Each getter here has a default and converts what it can: the name 1 becomes "1", the width "300"
// becomes 300, and the height [] holds no number and becomes 0.
const Fixtures kDimension = {
    R"({"name": "large", "width": 300, "height": 200})",
    R"({"unrelated": 1})",
    R"({"name": 1, "width": "300", "height": []})",
};

// Both ends of the period stay text and are not parsed as dates. A date written as the number
// 20261201 is therefore none, the same as null.
const Fixtures kOnsalePeriod = {
    R"({"min": "2026-12-01", "max": "2026-12-31"})",
    R"({"unrelated": 1})",
    R"({"min": 20261201, "max": null})",
};

// The key name and id are only company for the nested landscape, which is the one key the table
// reads from this fixture. An empty landscape object builds no record.
const Fixtures kLandmark = {
    R"({"key_name": "tower", "id": 1, "landscape": {"spot_name": "Top"}})",
    R"({"unrelated": 1})",
    R"({"landscape": {}})",
};

// Two nested reads with different empty results share this fixture: an empty parent object gives
// none, while landmarks that are not an array give an empty list.
const Fixtures kLandmarkList = {
    R"({"offers_parent": {"city_info": {"id": 1}}, "landmarks": [{"id": 1}, {}, {"id": 2}]})",
    R"({"unrelated": 1})",
    R"({"offers_parent": {}, "landmarks": {"id": 1}})",
};

// The id stays in all three texts, so the offers key is the only thing that changes between them.
// The missing case gives an empty list, never none.
const Fixtures kThemeOffers = {
    R"({"id": 8, "offers": [{"id": 1}, {}, {"id": 2}]})",
    R"({"id": 8})",
    R"({"id": 8, "offers": {"id": 1}})",
};

// The guide is wrapped in its own key again, as in the authentication record, and must come out as
// {"id":5}.
const Fixtures kReviewsGuide = {
    R"({"guide": {"guide": {"id": 5}}, "reviews": []})",
    R"({"unrelated": 1})",
    R"({"guide": []})",
};

// This guide comes without the inner wrapper and gives the same {"id":5} as the wrapped one in the
// reviews fixture, so both shapes must stay readable. The offer sent as "six" builds a record, the
// empty guide does not.
const Fixtures kReviewNew = {
    R"({"reservation_id": 4, "offer": {"id": 6}, "guide": {"id": 5}})",
    R"({"unrelated": 1})",
    R"({"offer": "six", "guide": {}})",
};

// A plain text, number or flag is not empty, so it builds a nested record
// that reads its defaults; only null, {} and [] build none.
#define ROW(Model, fixtures, getter, full, missing, wrong) \
    {#Model "_" #getter, &fixtures, reading<Model>([](const Model& m) { return show(m.getter()); }), full, missing, wrong}

// The last three columns are the expected texts for the full, the missing and the wrong-kind
// fixture, in that order. Text values are shown in quotes and an absent value as the bare word
// none, so an empty default and a missing value cannot be mixed up. Objects are written with their
// keys sorted, as the auth row of the subscription settings shows: its email comes before sms
// although the fixture has them the other way round. The model name is part of each row name
// because getters such as email and uid occur in several models.
const FieldCase kCases[] = {
    ROW(KOZUser, kUser, ID, "3", "0", "0"),
    ROW(KOZUser, kUser, username, R"("kim")", R"("")", R"("7")"),
    ROW(KOZUser, kUser, phone, R"({"icc":82,"number":"010"})", "none", "none"),
    ROW(KOZUser, kUser, profileImage, R"({"offer_id":1})", "none", "none"),
    ROW(KOZUser, kUser, locale, R"("ko")", "none", "none"),
    ROW(KOZUser, kUser, provider, R"("kakao")", "none", "none"),
    ROW(KOZUser, kUser, uid, R"("u-1")", "none", "none"),
    ROW(KOZUser, kUser, currentTime, R"("09:00")", "none", "none"),
    ROW(KOZUser, kUser, timezoneOffset, "9", "0", "9"),
    ROW(KOZUser, kUser, night, "true", "false", "true"),
    ROW(KOZUser, kUser, resting, "true", "false", "false"),
    ROW(KOZUser, kUser, point, "1200", "0", "0"),
    ROW(KOZUser, kUser, activeCouponCodeCount, "2", "0", "0"),
    ROW(KOZUser, kUser, oauthProviders, R"([{"provider":"naver"}])", "[]", "[]"),
    ROW(KOZUser, kUser, email, R"("a@b.c")", "none", "none"),
    ROW(KOZUser, kUser, phoneVerified, "true", "false", "true"),
    ROW(KOZUser, kUser, emailVerified, "true", "false", "false"),
    ROW(KOZUser, kUser, inviteFriendURL, R"("https://i")", "none", "none"),
    ROW(KOZUser, kUser, subscriptionSettings, R"({"sms":true})", "none", "none"),
    ROW(KOZUser, kUser, subscriptionSettingsUpdatedAt, "1700000000", "0", "0"),
    ROW(KOZUser, kUser, locationDataAgreeUpdatedAt, "1700000001", "0", "1"),
    ROW(KOZUser, kUser, waitingReviewsCount, "4", "0", "0"),
    ROW(KOZUser, kUser, verificationUserId, R"("v-9")", "none", "none"),

    ROW(KOZSNSProvider, kSNSProvider, id, "1", "0", "1"),
    ROW(KOZSNSProvider, kSNSProvider, userId, "3", "0", "0"),
    ROW(KOZSNSProvider, kSNSProvider, provider, R"("naver")", R"("")", R"("5")"),
    ROW(KOZSNSProvider, kSNSProvider, providerAppId, R"("app")", R"("")", R"("")"),
    ROW(KOZSNSProvider, kSNSProvider, uid, "777", "0", "0"),
    ROW(KOZSNSProvider, kSNSProvider, createdAt, R"("2026-01-01")", R"("")", R"("")"),
    ROW(KOZSNSProvider, kSNSProvider, updatedAt, R"("2026-02-01")", R"("")", R"("false")"),

    ROW(KOZSubscriptionSettings, kSubscription, sms, "true", "false", "false"),
    ROW(KOZSubscriptionSettings, kSubscription, email, "true", "false", "true"),
    ROW(KOZSubscriptionSettings, kSubscription, push, "true", "false", "true"),
    ROW(KOZSubscriptionSettings, kSubscription, auth,
        R"({"api_client":{"token":"t"},"email":true,"push":true,"sms":true,"user":{"id":3}})", R"({"unrelated":1})",
        R"({"email":1,"push":"true","sms":"no","user":[]})"),

    ROW(KOZAuth, kAuth, apiClient, R"({"token":"t"})", "none", "none"),
    ROW(KOZAuth, kAuth, user, R"({"id":3})", "none", R"("kim")"),
    ROW(KOZAuth, kAuth, guide, R"({"id":5})", "none", "none"),
    ROW(KOZAuth, kAuth, verificationUserId, "42", "0", "42"),

    ROW(KOZPreferredTravelConcept, kTravelConcept, ageGroup, "30", "0", "0"),
    ROW(KOZPreferredTravelConcept, kTravelConcept, purpose, R"("family")", "none", "none"),

    ROW(KOZContact, kContact, exposed, "true", "false", "false"),
    ROW(KOZContact, kContact, phoneICC, "82", "0", "82"),
    ROW(KOZContact, kContact, phoneNumber, R"("010")", "none", "none"),
    ROW(KOZContact, kContact, kakaoID, R"("kk")", "none", "none"),
    ROW(KOZContact, kContact, email, R"("a@b.c")", "none", "none"),
    ROW(KOZContact, kContact, extraContact, R"("x")", "none", "none"),
    ROW(KOZContact, kContact, emergencyContact, R"("e")", "none", "none"),
    ROW(KOZContact, kContact, contactInfos, R"([{"city_name":"Seoul"},{"phone_icc":81}])", "none", "none"),

    ROW(KOZContactInfo, kContactInfo, cityName, R"("Seoul")", "none", "none"),
    ROW(KOZContactInfo, kContactInfo, phoneICC, "82", "none", "none"),
    ROW(KOZContactInfo, kContactInfo, phoneNumber, R"("02-123")", "none", "none"),

    ROW(KOZCourse, kCourse, ID, "2", "0", "2"),
    ROW(KOZCourse, kCourse, title, R"("Palace")", R"("")", R"("3")"),
    ROW(KOZCourse, kCourse, desc, R"("Gate")", "none", "none"),
    ROW(KOZCourse, kCourse, photo, R"({"offer_id":9})", "none", "none"),
    ROW(KOZCourse, kCourse, offerID, "9", "0", "0"),
    ROW(KOZCourse, kCourse, position, "1", "0", "0"),
    ROW(KOZCourse, kCourse, category, R"("sight")", "none", "none"),
    ROW(KOZCourse, kCourse, durationHour, R"("1.5")", "none", "none"),

    ROW(KOZDuration, kDuration, size, "3", "0", "3"),
    ROW(KOZDuration, kDuration, unit, R"("hour")", "none", "none"),

    ROW(KOZOccupiedDates, kOccupiedDates, dates, R"(["2026-12-24","2026-12-24"])", "none", "none"),

    ROW(KOZLocation, kLocation, lat, "37.5", "0", "0"),
    ROW(KOZLocation, kLocation, lng, "127.25", "0", "0"),
    ROW(KOZLocation, kLocation, meetingPoint, R"("Exit 3")", "none", "none"),
    ROW(KOZLocation, kLocation, meetingPointPhoto, R"({"offer_id":4})", "none", "none"),

    ROW(HotDealOffer, kHotDeal, descriptiveImages, R"([{"position":1},{"position":2}])", "[]", "[]"),
    ROW(HotDealOffer, kHotDeal, typeMessage, R"("Hot")", "none", "none"),
    ROW(HotDealOffer, kHotDeal, onsalePeriod, R"({"min":"2026-12-01"})", "none", "none"),
    ROW(HotDealOffer, kHotDeal, happycall, "true", "false", "false"),

    ROW(KOZDescriptiveImage, kDescriptiveImage, offerID, "9", "0", "0"),
    ROW(KOZDescriptiveImage, kDescriptiveImage, position, "2", "0", "0"),
    ROW(KOZDescriptiveImage, kDescriptiveImage, desc, R"("Map")", "none", "none"),
    ROW(KOZDescriptiveImage, kDescriptiveImage, dimensions, R"([{"width":300},{"height":200}])", "[]", "[]"),
    ROW(KOZDescriptiveImage, kDescriptiveImage, urls, R"({"thumb":"t"})", "none", R"("t")"),

    ROW(KOZDimension, kDimension, name, R"("large")", R"("")", R"("1")"),
    ROW(KOZDimension, kDimension, width, "300", "0", "300"),
    ROW(KOZDimension, kDimension, height, "200", "0", "0"),

    ROW(KOZOnsalePeriod, kOnsalePeriod, min, R"("2026-12-01")", "none", "none"),
    ROW(KOZOnsalePeriod, kOnsalePeriod, max, R"("2026-12-31")", "none", "none"),

    ROW(KOZLandmark, kLandmark, landscape, R"({"spot_name":"Top"})", "none", "none"),
    ROW(KOZLandmarkList, kLandmarkList, offersParent, R"({"city_info":{"id":1}})", "none", "none"),
    ROW(KOZLandmarkList, kLandmarkList, landmarks, R"([{"id":1},{"id":2}])", "[]", "[]"),
    ROW(KOZTheme, kThemeOffers, offers, R"([{"id":1},{"id":2}])", "[]", "[]"),
    ROW(KOZReviews, kReviewsGuide, guide, R"({"id":5})", "none", "none"),
    ROW(KOZReviewNew, kReviewNew, guide, R"({"id":5})", "none", "none"),
    ROW(KOZReviewNew, kReviewNew, offer, R"({"id":6})", "none", R"("six")"),
};

#undef ROW

// The type argument is what GetParam returns in the test body, so it has to match the element type
// of the table.
class ProfileScheduleHotDeal : public CaseTest<FieldCase> {};

CASE_TEST(ProfileScheduleHotDeal, ReadsTheKeyWithItsDefaults) { checkField(GetParam()); }

// GoogleTest needs a unique name for each case and accepts only letters, digits and underscores in
// it. The row name, such as KOZUser_phone, passes through caseName for this, and a failure then
// points at the model and getter instead of an index.
INSTANTIATE_CASES(Getters, ProfileScheduleHotDeal, kCases,
                  [](const testing::TestParamInfo<FieldCase>& info) { return caseName(info.param.name); });

// The consent answer read as an authentication record reaches the nested
// user, which is what the account service stores after a consent change.
TEST(ProfileScheduleHotDealRecords, SubscriptionAuthReachesTheUserOfTheSameAnswer) {
    // The client is left out on purpose of the minimal answer: one consent and a user are enough,
    // since a value with at least one key builds a record.
    auto settings = makeModel<KOZSubscriptionSettings>(parse(R"({"sms": false, "user": {"id": 3}})"));
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->sms());
    // The record is held in a variable because the removal further down must act on this one,
    // while the last check asks the settings for another.
    auto auth = settings->auth();
    ASSERT_TRUE(auth);
    // The user is found only if auth covers the whole answer. Were it read from a key named
    // "auth", there would be no such key and no record.
    auto user = auth->user();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->ID(), 3);
    // A new record at each read: a change to one does not reach the next.
    auth->mutableJson().remove("user");
    // If the two records shared their JSON, the removal would have left only the sms key in the
    // settings, and this second read would find no user.
    EXPECT_TRUE(settings->auth()->user());
}

TEST(ProfileScheduleHotDealRecords, DescriptiveImageWithoutSizesOrUrlsStillBuilds) {
    // The image has a position alone, which is enough to make it non-empty. With {} as the element
    // the list would drop it, and the size check below would stop the test before the first image
    // is read.
    auto offer = makeModel<HotDealOffer>(parse(R"({"descriptive_images": [{"position": 1}]})"));
    ASSERT_TRUE(offer);
    auto images = offer->descriptiveImages();
    ASSERT_EQ(images.size(), 1u);
    // The two absent parts look different to a caller: the dimensions are an empty list that can
    // be looped over at once, while the urls are a null record that must be tested before use.
    EXPECT_TRUE(images[0]->dimensions().empty());
    EXPECT_FALSE(images[0]->urls());
}

TEST(ProfileScheduleHotDealRecords, EmptyValuesBuildNoRecord) {
    // The failing text is streamed into each check, since the loop runs the same lines three times
    // and the line alone would not tell which value was accepted.
    for (const char* text : {"null", "{}", "[]"}) {
        JSON value = parse(text);
        // The refusal has to hold whatever getters a model has, so the models range from the large
        // user record to ones with a single list or two dates.
        EXPECT_FALSE(makeModel<KOZAuth>(value)) << text;
        EXPECT_FALSE(makeModel<KOZUser>(value)) << text;
        EXPECT_FALSE(makeModel<KOZContact>(value)) << text;
        EXPECT_FALSE(makeModel<KOZCourse>(value)) << text;
        EXPECT_FALSE(makeModel<KOZOccupiedDates>(value)) << text;
        EXPECT_FALSE(makeModel<KOZOnsalePeriod>(value)) << text;
    }
}

}  // namespace

}  // namespace profile_schedule_hot_deal_tests
