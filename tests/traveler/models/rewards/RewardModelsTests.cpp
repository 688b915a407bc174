// The coupon, point, notification and review-reminder models: every getter
// read from a full fixture, from one without the key and from one where the
// key holds another kind, then the list rules and the one write, read().
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/rewards/KOZCoupon.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/rewards/KOZCouponCodes.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/models/rewards/KOZPoints.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/models/notifications/KOZServerNotification.h"
#include "traveler/models/notifications/KOZServerNotifications.h"
#include "traveler/models/common/KOZPrice.h"

#include <gtest/gtest.h>

#include <charconv>

// A namespace of its own: the program compiles its sources in unity batches.
namespace reward_models_tests {

using namespace modeltest;

namespace {

using modeltest::show;

// Shortest text that reads back as the same real, so a lost fraction shows.
std::string show(const std::optional<double>& value) {
    // An absent real prints as a word of its own, so a row can tell it from a stored 0, which
    // prints as "0".
    if (!value) return "none";
    char text[32];
    // std::to_chars writes no closing zero, so the string is built from the two ends. The shortest
    // form of a double takes at most 24 characters, so 32 leave room to spare. 1546300800.5 keeps
    // its half, and 1546300800 comes out with no fraction at all.
    auto end = std::to_chars(text, text + sizeof text, *value).ptr;
    return std::string(text, end);
}

// The texts stand in the order full, key missing, wrong kind, and the rows below give their
// expected values in that order. Position alone carries the meaning, so swapping two texts pairs
// them with the wrong expectations. In the third text, title 7 still reads as "7", while
// description 1 reads as none: a text that may be absent does not take a number.
const Fixtures kCoupon = {
    R"({"id": 4, "title": "봄 할인", "description": "10%", "price": {"present": "₩5,000"},
        "minimum_price": {"present": "₩30,000"}})",
    R"({"unrelated": 1})",
    R"({"id": "x", "title": 7, "description": 1, "price": {}, "minimum_price": null})",
};

// The third text shows how far each kind is converted. "11" and "3" read as the numbers 11 and 3
// for id and user_id, but "90" for reservation_id reads as none. "yes" makes used true, true
// counts as 1 for start_date, and a text without digits such as "x" gives 0 for used_at.
const Fixtures kCouponCode = {
    R"({"id": 11, "coupon_id": 4, "code": "ABCD1234", "user_id": 3, "reservation_id": 90,
        "assigned_type": "event", "splited_code": "ABCD-1234", "used": true, "expired": true,
        "used_at": 1546300800, "used_title": "도쿄 투어", "start_date": 1546000000, "end_date": 1577836799,
        "registered_at": 1546100000, "repaid_at": 1546200000, "coupon": {"id": 4}})",
    R"({"unrelated": 1})",
    R"({"id": "11", "coupon_id": null, "code": 1234, "user_id": "3", "reservation_id": "90",
        "assigned_type": [], "splited_code": false, "used": "yes", "expired": 0, "used_at": "x",
        "used_title": 5, "start_date": true, "end_date": "1577836799", "registered_at": {}, "repaid_at": [],
        "coupon": {}})",
};

// The empty object sits between two good codes, so three entries must come out as two, with ids 1
// and 2 in that order. In the third text a lone object stands where the array belongs, and it must
// not be turned into a list of one.
const Fixtures kCouponCodes = {
    R"({"coupon_codes": [{"id": 1}, {}, {"id": 2}],
        "pagination": {"current_page": 2, "total_pages": 3, "total_count": 25}})",
    R"({"unrelated": 1})",
    R"({"coupon_codes": {"id": 1}, "pagination": {}})",
};

// One time is whole and one ends in .5, so a getter that cut its value to an integer would fail
// the startDate row. In the third text point "500" still reads as 500, while created_at
// "1546300800" reads as none.
const Fixtures kPoint = {
    R"({"id": 8, "title": "리뷰 작성", "user_id": 3, "reservation_id": 90, "point": 500, "template_type": "review",
        "created_at": 1546300800, "start_date": 1546300800.5, "end_date": 1577836799})",
    R"({"unrelated": 1})",
    R"({"id": null, "title": 1, "user_id": "3", "reservation_id": "90", "point": "500", "template_type": 2,
        "created_at": "1546300800", "start_date": true, "end_date": {}})",
};

// The paging block leaves out total_count, which then reads as 0, while page 1 of 2 still reports
// that more follows. The missing count does not spoil the rest of the block.
const Fixtures kPoints = {
    R"({"points": [{"id": 1}, {}, {"id": 2}], "pagination": {"current_page": 1, "total_pages": 2},
        "expirable_point": 3000, "expiry_in_days": 30})",
    R"({"unrelated": 1})",
    R"({"points": "1", "pagination": [], "expirable_point": "3000", "expiry_in_days": null})",
};

// created_at is a text with a fraction and must come back character for character. web_link is
// expected back with its %3A and %2F in place, so the getter does no decoding and a caller gets
// the encoded form.
const Fixtures kNotification = {
    R"({"id": "n-77", "title": "예약 확정", "created_at": "1546300800.25", "deep_link": "koz://trips/9",
        "message": "확정되었습니다", "fresh": true, "role": "traveler", "unread": true,
        "updated_at": "1546300900", "user_id": 3, "web_link": "https%3A%2F%2Fkozuna.test%2Fe"})",
    R"({"unrelated": 1})",
    R"({"id": 1234, "title": null, "created_at": 1546300800.5, "deep_link": null, "message": 5, "fresh": "no",
        "role": [], "unread": 1, "updated_at": 1546300900, "user_id": "3", "web_link": {}})",
};

// One id is a number and the other a text, and the expected list keeps both as they are: the list
// getter passes the JSON of its entries on unchanged.
const Fixtures kNotifications = {
    R"({"notifications": [{"id": 1}, {}, {"id": "2"}], "last_page": true})",
    R"({"unrelated": 1})",
    R"({"notifications": {"id": 1}, "last_page": "true"})",
};

// The text "false" must read as false. A rule that took a non-empty text for true would pass the
// "yes" and "true" fixtures above and fail on this one.
const Fixtures kNewExists = {
    R"({"new_exists": true})",
    R"({"unrelated": 1})",
    R"({"new_exists": "false"})",
};

// The third text tries both empty containers, an object for offer and an array for guide. Both
// must give no model, not a model with default values.
const Fixtures kPopup = {
    R"({"reservation_id": 90, "begin_at": "2019-01-01", "offer": {"id": 5}, "guide": {"id": 6}})",
    R"({"unrelated": 1})",
    R"({"reservation_id": "90", "begin_at": 20190101, "offer": {}, "guide": []})",
};

// As with the coupon codes, a single object in place of the array gives an empty list, even though
// the object itself would make a valid entry.
const Fixtures kPopups = {
    R"({"reservations_for_review_reminder": [{"reservation_id": 1}, {}, {"reservation_id": 2}]})",
    R"({"unrelated": 1})",
    R"({"reservations_for_review_reminder": {"reservation_id": 1}})",
};

// The row name is joined from the model and the getter, as in KOZCoupon_ID, so a renamed getter
// renames its case too. The call to show picks its overload by the getter's return type, so a
// getter that changes from a plain to an optional value also changes the text its row compares.
#define ROW(Model, fixtures, getter, full, missing, wrong) \
    {#Model "_" #getter, &fixtures, reading<Model>([](const Model& m) { return show(m.getter()); }), full, missing, wrong}
// A nested price read down to its display text.
#define PRICE(getter, full, missing, wrong)                                                                       \
    {"KOZCoupon_" #getter, &kCoupon, reading<KOZCoupon>([](const KOZCoupon& m) {                                  \
         auto price = m.getter();                                                                                 \
         return price ? show(price->present()) : std::string("none");                                             \
     }),                                                                                                          \
     full, missing, wrong}

// The last three columns are the texts expected from the full, the missing and the wrong-kind
// fixture. Texts are shown in quotes, so "" (present or defaulted to empty) differs from none
// (absent). Where the second column holds 0, false or "", the getter has a default and its callers
// get no sign that the key was missing.
const FieldCase kCases[] = {
    ROW(KOZCoupon, kCoupon, ID, "4", "0", "0"),
    ROW(KOZCoupon, kCoupon, title, R"("봄 할인")", R"("")", R"("7")"),
    ROW(KOZCoupon, kCoupon, desc, R"("10%")", "none", "none"),
    // An empty or null price object is no price at all.
    PRICE(price, R"("₩5,000")", "none", "none"),
    PRICE(minimumPrice, R"("₩30,000")", "none", "none"),

    ROW(KOZCouponCode, kCouponCode, ID, "11", "0", "11"),
    ROW(KOZCouponCode, kCouponCode, couponID, "4", "0", "0"),
    ROW(KOZCouponCode, kCouponCode, code, R"("ABCD1234")", "none", "none"),
    ROW(KOZCouponCode, kCouponCode, userID, "3", "0", "3"),
    // None while unused; a text is not taken for a reservation id.
    ROW(KOZCouponCode, kCouponCode, reservationID, "90", "none", "none"),
    ROW(KOZCouponCode, kCouponCode, assignedType, R"("event")", "none", "none"),
    ROW(KOZCouponCode, kCouponCode, splitedCode, R"("ABCD-1234")", "none", "none"),
    ROW(KOZCouponCode, kCouponCode, used, "true", "false", "true"),
    ROW(KOZCouponCode, kCouponCode, expired, "true", "false", "false"),
    ROW(KOZCouponCode, kCouponCode, usedAt, "1546300800", "0", "0"),
    ROW(KOZCouponCode, kCouponCode, usedTitle, R"("도쿄 투어")", "none", "none"),
    ROW(KOZCouponCode, kCouponCode, startDate, "1546000000", "0", "1"),
    ROW(KOZCouponCode, kCouponCode, endDate, "1577836799", "0", "1577836799"),
    ROW(KOZCouponCode, kCouponCode, registeredAt, "1546100000", "0", "0"),
    ROW(KOZCouponCode, kCouponCode, repaidAt, "1546200000", "0", "0"),
    ROW(KOZCouponCode, kCouponCode, coupon, R"({"id":4})", "none", "none"),

    // Empty entries are left out, order kept; no array, no entries.
    ROW(KOZCouponCodes, kCouponCodes, couponCodes, R"([{"id":1},{"id":2}])", "[]", "[]"),
    // No usable paging block still reads as page 1 with nothing more.
    ROW(KOZCouponCodes, kCouponCodes, pagination, "2/3/25/more", "1/0/0/last", "1/0/0/last"),

    ROW(KOZPoint, kPoint, ID, "8", "0", "0"),
    ROW(KOZPoint, kPoint, title, R"("리뷰 작성")", R"("")", R"("1")"),
    ROW(KOZPoint, kPoint, userID, "3", "0", "3"),
    ROW(KOZPoint, kPoint, reservationID, "90", "none", "none"),
    ROW(KOZPoint, kPoint, point, "500", "0", "500"),
    ROW(KOZPoint, kPoint, templateType, R"("review")", R"("")", R"("2")"),
    // Times are reals: a whole number reads as that real, a text reads none.
    ROW(KOZPoint, kPoint, createdAt, "1546300800", "none", "none"),
    ROW(KOZPoint, kPoint, startDate, "1546300800.5", "none", "none"),
    ROW(KOZPoint, kPoint, endDate, "1577836799", "none", "none"),

    ROW(KOZPoints, kPoints, points, R"([{"id":1},{"id":2}])", "[]", "[]"),
    ROW(KOZPoints, kPoints, pagination, "1/2/0/more", "1/0/0/last", "1/0/0/last"),
    ROW(KOZPoints, kPoints, expirablePoint, "3000", "0", "3000"),
    ROW(KOZPoints, kPoints, expiryInDays, "30", "0", "0"),

    // A numeric id or time reads as its digits: ready to go into a request.
    ROW(KOZServerNotification, kNotification, ID, R"("n-77")", R"("")", R"("1234")"),
    ROW(KOZServerNotification, kNotification, title, R"("예약 확정")", R"("")", R"("")"),
    ROW(KOZServerNotification, kNotification, createdAt, R"("1546300800.25")", R"("")", R"("1546300800.5")"),
    ROW(KOZServerNotification, kNotification, deepLink, R"("koz://trips/9")", R"("")", R"("")"),
    ROW(KOZServerNotification, kNotification, message, R"("확정되었습니다")", R"("")", R"("5")"),
    ROW(KOZServerNotification, kNotification, fresh, "true", "false", "false"),
    ROW(KOZServerNotification, kNotification, role, R"("traveler")", R"("")", R"("")"),
    ROW(KOZServerNotification, kNotification, unread, "true", "false", "true"),
    ROW(KOZServerNotification, kNotification, updatedAt, R"("1546300900")", R"("")", R"("1546300900")"),
    ROW(KOZServerNotification, kNotification, userId, "3", "0", "3"),
    ROW(KOZServerNotification, kNotification, webLink, R"("https%3A%2F%2Fkozuna.test%2Fe")", R"("")", R"("")"),

    ROW(KOZServerNotifications, kNotifications, notifications, R"([{"id":1},{"id":"2"}])", "[]", "[]"),
    ROW(KOZServerNotifications, kNotifications, lastPage, "true", "false", "true"),
    ROW(KOZNewExistsServerNotifications, kNewExists, newExists, "true", "false", "false"),

    ROW(KOZReviewPopupReservation, kPopup, ID, "90", "0", "90"),
    // Never absent: a missing start reads as the empty text.
    ROW(KOZReviewPopupReservation, kPopup, beginAt, R"("2019-01-01")", R"("")", R"("20190101")"),
    ROW(KOZReviewPopupReservation, kPopup, offer, R"({"id":5})", "none", "none"),
    ROW(KOZReviewPopupReservation, kPopup, guide, R"({"id":6})", "none", "none"),
    ROW(KOZReviewPopupReservations, kPopups, reviewPopupReservations,
        R"([{"reservation_id":1},{"reservation_id":2}])", "[]", "[]"),
};

#undef PRICE
#undef ROW

class RewardModelFields : public CaseTest<FieldCase> {};

// Whatever varies sits in the row, so a new getter needs a new row and no new test body.
CASE_TEST(RewardModelFields, ReadsTheKeyWithItsDefaults) { checkField(GetParam()); }

// GoogleTest needs unique names within one instantiation. ID, title and pagination occur in
// several models, and the model's name at the front of each row name keeps them apart.
INSTANTIATE_CASES(Getters, RewardModelFields, kCases,
                  [](const testing::TestParamInfo<FieldCase>& info) { return caseName(info.param.name); });

// ---- Building ---------------------------------------------------------------------

struct BuildCase {
    // This becomes part of the test's name, so it must be unique in the table and made of letters
    // and digits, without spaces.
    const char* name;
    const char* json;
    // One answer serves all ten models, because the rule for building does not depend on the
    // model's type.
    bool built;
};

// What counts is whether the value has members, not what they hold. {"id": null} has one member,
// so a model is built and its getters fall back to their defaults, whereas {} and [] have none and
// give a null pointer.
const BuildCase kBuildCases[] = {
    {"EmptyObject", "{}", false},
    {"Null", "null", false},
    {"EmptyArray", "[]", false},
    {"ObjectWithNullMember", R"({"id": null})", true},
};

class RewardModelBuilding : public CaseTest<BuildCase> {};

// A failed build is a null pointer, which is why the other tests assert the pointer before they
// use it. The checks here are EXPECT, so one model that breaks the rule does not hide the result
// of the other nine.
CASE_TEST(RewardModelBuilding, EveryModelBuildsOnlyFromANonEmptyValue) {
    const BuildCase& c = GetParam();
    JSON value = parse(c.json);
    EXPECT_EQ(makeModel<KOZCoupon>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZCouponCode>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZCouponCodes>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZPoint>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZPoints>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZServerNotification>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZServerNotifications>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZNewExistsServerNotifications>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZReviewPopupReservation>(value) != nullptr, c.built);
    EXPECT_EQ(makeModel<KOZReviewPopupReservations>(value) != nullptr, c.built);
}

INSTANTIATE_CASES(Values, RewardModelBuilding, kBuildCases,
                  [](const testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// ---- Nested reads ----------------------------------------------------------------

TEST(RewardModels, CouponIsBuiltAnewAtEachRead) {
    auto code = makeModel<KOZCouponCode>(parse(R"({"coupon": {"id": 4, "title": "봄"}})"));
    ASSERT_TRUE(code);
    auto first = code->coupon();
    auto second = code->coupon();
    ASSERT_TRUE(first && second);
    // Both coupons are still held here, so two objects must have two addresses. Had the first been
    // released before the second read, its memory could have been used again and the comparison
    // would prove nothing.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->json(), second->json());
    // A change to the code's JSON is seen by the next read.
    code->mutableJson().set("coupon", JSON());
    // The coupon is now null in the code's JSON, so the read gives no model. A coupon remembered
    // from the earlier reads would show up here.
    EXPECT_EQ(code->coupon(), nullptr);
}

TEST(RewardModels, CouponCodesOfAPageReadDownToTheCouponPrice) {
    // The page has no paging block, and its codes can still be read.
    auto page = makeModel<KOZCouponCodes>(parse(R"({"coupon_codes": [
        {"id": 1, "end_date": 1577836799, "coupon": {"title": "봄", "price": {"present": "₩5,000"}}}]})"));
    ASSERT_TRUE(page);
    auto codes = page->couponCodes();
    // This must stop the test on failure, since the lines below index the first entry.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0]->endDate(), 1577836799);
    // Each call to coupon() builds another model, so this line checks one object and the next line
    // reads another. The temporary lives to the end of its own statement, which is long enough for
    // the chained calls below.
    ASSERT_TRUE(codes[0]->coupon());
    EXPECT_EQ(codes[0]->coupon()->title(), "봄");
    ASSERT_TRUE(codes[0]->coupon()->price());
    EXPECT_EQ(codes[0]->coupon()->price()->present(), std::optional<std::string>("₩5,000"));
}

// ---- read() -------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* json;
};

// The three texts differ in the unread key alone: true, false and absent. fresh is true in all of
// them, so a read() that cleared the wrong flag, or both flags, would be noticed.
const ReadCase kReadCases[] = {
    {"Unread", R"({"id": 7, "title": "t", "unread": true, "fresh": true, "deep_link": "koz://x"})"},
    {"AlreadyRead", R"({"id": 7, "title": "t", "unread": false, "fresh": true, "deep_link": "koz://x"})"},
    {"WithoutTheKey", R"({"id": 7, "title": "t", "fresh": true, "deep_link": "koz://x"})"},
};

class NotificationRead : public CaseTest<ReadCase> {};

// The id is the number 7 in the JSON and is compared as the text "7", since ID() gives text for
// either kind.
CASE_TEST(NotificationRead, ClearsUnreadAndNothingElse) {
    auto notification = makeModel<KOZServerNotification>(parse(GetParam().json));
    ASSERT_TRUE(notification);
    notification->read();
    EXPECT_FALSE(notification->unread());
    EXPECT_EQ(notification->ID(), "7");
    EXPECT_EQ(notification->title(), "t");
    EXPECT_TRUE(notification->fresh());
    EXPECT_EQ(notification->deepLink(), "koz://x");
    // Reading twice is the same as once.
    notification->read();
    // A read() that flipped the flag instead of clearing it would make it true again on this
    // second call.
    EXPECT_FALSE(notification->unread());
}

INSTANTIATE_CASES(States, NotificationRead, kReadCases,
                  [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(RewardModels, ReadChangesOnlyThatNotificationOfThePage) {
    auto page = makeModel<KOZServerNotifications>(parse(R"({"notifications": [{"id": 1, "unread": true}]})"));
    ASSERT_TRUE(page);
    // The list has to be kept in a variable. Calling read() straight on page->notifications()[0]
    // would change an entry that is gone at the end of the statement, and the change would go with
    // it.
    auto held = page->notifications();
    ASSERT_EQ(held.size(), 1u);
    held[0]->read();
    EXPECT_FALSE(held[0]->unread());
    // The page hands out new entries from its own JSON: the held entry is
    // the one the screen keeps and redraws.
    EXPECT_TRUE(page->notifications()[0]->unread());
}

}  // namespace

}  // namespace reward_models_tests
