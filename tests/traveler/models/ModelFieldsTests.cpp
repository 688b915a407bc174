// Every getter of the shared mix-ins and the small shared records, read from
// a full fixture, from one without the key, and from one where the key holds
// a value of another kind. One row per getter.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/common/KOZEvent.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"
#include "traveler/models/common/KOZVideo.h"

#include <gtest/gtest.h>

#include <functional>

// A namespace of its own: the program compiles its sources in unity batches.
namespace model_fields_tests {

using namespace modeltest;

namespace {

// A model adopting every mix-in, as a model class adopts the ones it needs.
class AllMixins : public KOZResponse,
                  public virtual UseID,
                  public virtual UseTitle,
                  public virtual UseDescription,
                  public virtual UseProfileImage,
                  public virtual UseUsername,
                  public virtual UseName,
                  public virtual UseAddress,
                  public virtual UsePhone,
                  public virtual UsePhoto,
                  public virtual UsePaging,
                  public virtual UsePhotos,
                  public virtual UseReservations,
                  public virtual UseCouponCodes,
                  public virtual UsePoints,
                  public virtual UseThemes,
                  public virtual UseEvents,
                  public virtual UseTheme,
                  public virtual UseCoordinate,
                  public virtual UseMeetingPoint {};

const Fixtures kMixins = {
    R"({"id": 9, "title": "Seoul walk", "description": "Old town", "profile_image": {"offer_id": 1},
        "username": "kim", "name": "Kim", "address": "Jongno", "phone": {"icc": 82, "number": "010-1234"},
        "photo": {"offer_id": 2}, "pagination": {"current_page": 2, "total_pages": 3, "total_count": 50},
        "photos": [{"offer_id": 3}, {}, {"offer_id": 4}],
        "reservations": [{"reservation": {"id": 1}}, {"id": 2}, {}, {"reservation": {}}],
        "coupon_codes": [{"id": 1}, null], "points": [[], {"id": 5}], "lat": 37.5, "lng": -127.25,
        "meeting_point_photo": {"offer_id": 6}, "meeting_point": "Gate 2",
        "themes": [{"theme": {"id": 1}}, {"id": 2}, {}], "events": [{"id": 3}, null],
        "theme": {"theme": {"id": 4}}})",
    R"({"unrelated": 1})",
    R"({"id": {"x": 1}, "title": ["a"], "description": 5, "profile_image": {}, "username": null, "name": true,
        "address": 12, "phone": [], "photo": {}, "pagination": {}, "photos": {"offer_id": 3},
        "reservations": "abc", "coupon_codes": {}, "points": 3, "lat": "37.5", "lng": "x",
        "meeting_point_photo": [], "meeting_point": 7, "themes": {"id": 1}, "events": "e", "theme": []})",
};

const Fixtures kPhone = {
    R"({"icc": 82, "number": "010-1234-5678"})",
    R"({"unrelated": 1})",
    R"({"icc": "82", "number": 1012345678})",
};

const Fixtures kPagination = {
    R"({"current_page": 2, "total_pages": 3, "total_count": 50})",
    R"({"unrelated": 1})",
    R"({"current_page": "2", "total_pages": 3.9, "total_count": null})",
};

const Fixtures kImageUrls = {
    R"({"original": "o", "large": "l", "large_square": "ls", "medium": "m", "medium_square": "ms", "small": "s",
        "thumb": "t", "mobile_web": "mw", "mobile_large": "ml", "mobile_medium": "mm", "ios_large": "il",
        "ios_medium": "im", "mobile_theme": "mt"})",
    R"({"unrelated": 1})",
    R"({"original": 1, "large": null, "large_square": {}, "medium": [], "medium_square": true, "small": 2.5,
        "thumb": {"a": 1}, "mobile_web": 0, "mobile_large": false, "mobile_medium": null, "ios_large": 3,
        "ios_medium": [1], "mobile_theme": null})",
};

const Fixtures kPhoto = {
    R"({"offer_id": 11, "urls": {"thumb": "t"}, "descriptive_image": true, "description": "Gate"})",
    R"({"unrelated": 1})",
    R"({"offer_id": "x", "urls": {}, "descriptive_image": "yes", "description": 3})",
};

const Fixtures kVideo = {
    R"({"provider": "youtube", "id": "dQw4w9WgXcQ", "url": "https://v/1", "embed_url": "https://v/e/1",
        "thumbnail_request_url": "https://v/t/1"})",
    R"({"unrelated": 1})",
    R"({"provider": 1, "id": 42, "url": null, "embed_url": {}, "thumbnail_request_url": false})",
};

const Fixtures kLandmark = {
    R"({"key_name": "n-seoul-tower", "id": 31, "name": "N Seoul Tower", "offers_count": 12, "lat": 37.55,
        "lng": 126.99})",
    R"({"unrelated": 1})",
    R"({"key_name": 5, "id": "31", "name": null, "offers_count": [], "lat": null, "lng": {}})",
};

const Fixtures kTheme = {
    R"({"id": 8, "title": "Night views", "subtitle": "After dark", "position": 2, "expose": true, "locale": "ko",
        "offers_count": 40, "photo": {"offer_id": 1}})",
    R"({"unrelated": 1})",
    R"({"id": "x", "title": null, "subtitle": 3, "position": "2", "expose": 1, "locale": [], "offers_count": true,
        "photo": "p"})",
};

const Fixtures kBanner = {
    R"({"id": 3, "title": "Sale", "link_for_ios": "koz://offers/5", "photos": [{"offer_id": 5}]})",
    R"({"unrelated": 1})",
    R"({"id": null, "title": 1, "link_for_ios": 7, "photos": {}})",
};

const Fixtures kEvent = {
    R"({"id": 4, "subtitle": "s", "link": "https://e", "start_date": 1700000000, "end_date": 1700086400})",
    R"({"unrelated": 1})",
    R"({"id": 4, "subtitle": {}, "link": 1, "start_date": "1700000000", "end_date": "soon"})",
};

#define MIXIN(getter) reading<AllMixins>([](const AllMixins& m) { return show(m.getter()); })

const FieldCase kCases[] = {
    {"UseID_ID", &kMixins, MIXIN(ID), "9", "0", "0"},
    {"UseTitle_title", &kMixins, MIXIN(title), R"("Seoul walk")", R"("")", R"("")"},
    {"UseDescription_desc", &kMixins, MIXIN(desc), R"("Old town")", "none", "none"},
    {"UseProfileImage", &kMixins, MIXIN(profileImage), R"({"offer_id":1})", "none", "none"},
    {"UseUsername", &kMixins, MIXIN(username), R"("kim")", R"("")", R"("")"},
    {"UseName", &kMixins, MIXIN(name), R"("Kim")", R"("")", R"("true")"},
    {"UseAddress", &kMixins, MIXIN(address), R"("Jongno")", R"("")", R"("12")"},
    {"UsePhone", &kMixins, MIXIN(phone), R"({"icc":82,"number":"010-1234"})", "none", "none"},
    {"UsePhoto", &kMixins, MIXIN(photo), R"({"offer_id":2})", "none", "none"},
    {"UsePaging", &kMixins, MIXIN(pagination), "2/3/50/more", "1/0/0/last", "1/0/0/last"},
    {"UsePhotos", &kMixins, MIXIN(photos), R"([{"offer_id":3},{"offer_id":4}])", "[]", "[]"},
    {"UseReservations", &kMixins, MIXIN(reservations), R"([{"id":1},{"id":2},{"reservation":{}}])", "[]", "[]"},
    {"UseCouponCodes", &kMixins, MIXIN(couponCodes), R"([{"id":1}])", "[]", "[]"},
    {"UsePoints", &kMixins, MIXIN(points), R"([{"id":5}])", "[]", "[]"},
    {"UseThemes", &kMixins, MIXIN(themes), R"([{"id":1},{"id":2}])", "[]", "[]"},
    {"UseEvents", &kMixins, MIXIN(events), R"([{"id":3}])", "[]", "[]"},
    {"UseTheme", &kMixins, MIXIN(theme), R"({"id":4})", "none", "none"},
    {"UseCoordinate_lat", &kMixins, MIXIN(lat), "37.5", "0", "37.5"},
    {"UseCoordinate_lng", &kMixins, MIXIN(lng), "-127.25", "0", "0"},
    {"UseMeetingPoint_photo", &kMixins, MIXIN(meetingPointPhoto), R"({"offer_id":6})", "none", "none"},
    {"UseMeetingPoint_text", &kMixins, MIXIN(meetingPoint), R"("Gate 2")", "none", "none"},

    {"KOZPhone_icc", &kPhone, reading<KOZPhone>([](const KOZPhone& m) { return show(m.icc()); }), "82", "0", "82"},
    {"KOZPhone_number", &kPhone, reading<KOZPhone>([](const KOZPhone& m) { return show(m.number()); }),
     R"("010-1234-5678")", R"("")", R"("1012345678")"},

    {"KOZPagination_currentPage", &kPagination,
     reading<KOZPagination>([](const KOZPagination& m) { return show(m.currentPage()); }), "2", "0", "2"},
    {"KOZPagination_totalPages", &kPagination,
     reading<KOZPagination>([](const KOZPagination& m) { return show(m.totalPages()); }), "3", "0", "3"},
    {"KOZPagination_totalCount", &kPagination,
     reading<KOZPagination>([](const KOZPagination& m) { return show(m.totalCount()); }), "50", "0", "0"},

#define URLS(getter, key, wrong)                                                                               \
    {"KOZImageUrls_" #getter, &kImageUrls,                                                                      \
     reading<KOZImageUrls>([](const KOZImageUrls& m) { return show(m.getter()); }), "\"" key "\"", "none", wrong}
    URLS(original, "o", "none"),
    URLS(large, "l", "none"),
    URLS(largeSquare, "ls", "none"),
    URLS(medium, "m", "none"),
    URLS(mediumSquare, "ms", "none"),
    URLS(small, "s", "none"),
    URLS(thumb, "t", "none"),
    URLS(mobileWeb, "mw", "none"),
    URLS(mobileLarge, "ml", "none"),
    URLS(mobileMedium, "mm", "none"),
    URLS(iosLarge, "il", "none"),
    URLS(iosMedium, "im", "none"),
    URLS(mobileTheme, "mt", "none"),
#undef URLS

    {"KOZPhoto_offerID", &kPhoto, reading<KOZPhoto>([](const KOZPhoto& m) { return show(m.offerID()); }), "11", "0",
     "0"},
    {"KOZPhoto_urls", &kPhoto, reading<KOZPhoto>([](const KOZPhoto& m) { return show(m.urls()); }),
     R"({"thumb":"t"})", "none", "none"},
    {"KOZPhoto_descriptiveImage", &kPhoto,
     reading<KOZPhoto>([](const KOZPhoto& m) { return show(m.descriptiveImage()); }), "true", "false", "true"},
    {"KOZPhoto_desc", &kPhoto, reading<KOZPhoto>([](const KOZPhoto& m) { return show(m.desc()); }), R"("Gate")",
     "none", "none"},

#define LANDMARK(getter, full, missing, wrong) \
    {"KOZLandmark_" #getter, &kLandmark,   \
     reading<KOZLandmark>([](const KOZLandmark& m) { return show(m.getter()); }), full, missing, wrong}
    LANDMARK(keyName, R"("n-seoul-tower")", R"("")", R"("5")"),
    LANDMARK(id, "31", "0", "31"),
    LANDMARK(name, R"("N Seoul Tower")", R"("")", R"("")"),
    LANDMARK(offersCount, "12", "0", "0"),
    LANDMARK(lat, "37.55", "0", "0"),
    LANDMARK(lng, "126.99", "0", "0"),
#undef LANDMARK

#define THEME(getter, full, missing, wrong) \
    {"KOZTheme_" #getter, &kTheme, reading<KOZTheme>([](const KOZTheme& m) { return show(m.getter()); }), full, \
     missing, wrong}
    THEME(ID, "8", "0", "0"),
    THEME(title, R"("Night views")", R"("")", R"("")"),
    THEME(subTitle, R"("After dark")", "none", "none"),
    THEME(position, "2", "0", "2"),
    THEME(expose, "true", "false", "true"),
    THEME(locale, R"("ko")", "none", "none"),
    THEME(offersCount, "40", "0", "1"),
    THEME(photo, R"({"offer_id":1})", "none", R"("p")"),
    THEME(deeplink, R"("koz://offers?theme_id=8")", R"("koz://offers?theme_id=0")", R"("koz://offers?theme_id=0")"),
#undef THEME

#define BANNER(getter, full, missing, wrong) \
    {"KOZBanner_" #getter, &kBanner, reading<KOZBanner>([](const KOZBanner& m) { return show(m.getter()); }), \
     full, missing, wrong}
    BANNER(ID, "3", "0", "0"),
    BANNER(title, R"("Sale")", R"("")", R"("1")"),
    BANNER(link, R"("koz://offers/5")", R"("")", R"("7")"),
    BANNER(deeplink, R"("koz://offers/5")", R"("")", R"("7")"),
    BANNER(photos, R"([{"offer_id":5}])", "[]", "[]"),
#undef BANNER

#define EVENT(getter, full, missing, wrong) \
    {"KOZEvent_" #getter, &kEvent, reading<KOZEvent>([](const KOZEvent& m) { return show(m.getter()); }), full, \
     missing, wrong}
    EVENT(subTitle, R"("s")", "none", "none"),
    EVENT(link, R"("https://e")", "none", "none"),
    EVENT(startDate, "1700000000", "0", "1700000000"),
    EVENT(endDate, "1700086400", "0", "0"),
#undef EVENT

#define VIDEO(getter, expected)                                                                                \
    {"KOZVideo_" #getter, &kVideo, reading<KOZVideo>([](const KOZVideo& m) { return show(m.getter()); }), expected, \
     "none", "none"}
    VIDEO(provider, R"("youtube")"),
    VIDEO(ID, R"("dQw4w9WgXcQ")"),
    VIDEO(url, R"("https://v/1")"),
    VIDEO(embedUrl, R"("https://v/e/1")"),
    VIDEO(thumbnailRequestUrl, R"("https://v/t/1")"),
#undef VIDEO
};
#undef MIXIN

class ModelFields : public CaseTest<FieldCase> {};

CASE_TEST(ModelFields, ReadsTheKeyOrItsDefault) { checkField(GetParam()); }

INSTANTIATE_CASES(Getters, ModelFields, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ModelFields, EmptyValuesBuildNoModel) {
    for (const char* text : {"null", "{}", "[]"}) {
        JSON value = parse(text);
        EXPECT_FALSE(makeModel<KOZPhone>(value)) << text;
        EXPECT_FALSE(makeModel<KOZPagination>(value)) << text;
        EXPECT_FALSE(makeModel<KOZImageUrls>(value)) << text;
        EXPECT_FALSE(makeModel<KOZPhoto>(value)) << text;
        EXPECT_FALSE(makeModel<KOZVideo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservation>(value)) << text;
        EXPECT_FALSE(makeModel<KOZCouponCode>(value)) << text;
        EXPECT_FALSE(makeModel<KOZPoint>(value)) << text;
    }
}

TEST(ModelFields, PhoneWithoutNumberReadsEmptyText) {
    auto model = makeModel<AllMixins>(parse(R"({"phone": {"icc": 82}})"));
    ASSERT_TRUE(model);
    auto phone = model->phone();
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->icc(), 82);
    EXPECT_EQ(phone->number(), "");
}

TEST(ModelFields, ImageUrlsWithoutThumbStillReadTheOtherSizes) {
    auto urls = makeModel<KOZImageUrls>(parse(R"({"large": "l", "small": "s"})"));
    ASSERT_TRUE(urls);
    EXPECT_EQ(urls->thumb(), std::nullopt);
    EXPECT_EQ(urls->large(), "l");
    EXPECT_EQ(urls->small(), "s");
}

}  // namespace

}  // namespace model_fields_tests
