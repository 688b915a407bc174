#include "platform/json/JSON.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/AppsFlyerTracker.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "tests/support/CaseTable.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_statistics_fan_out_tests {

using namespace KOZStatistics;

namespace {

// Builds a model from JSON text. Text that does not parse is replaced by a default JSON value and
// raises no error here, so a slip in a literal shows up later, as a wrong expected text.
template <class T>
std::shared_ptr<T> model(const char* json) {
    return makeModel<T>(JSON::parse(json).value_or(JSON()));
}

// An offer with everything the senders may read: a price of 12000 and one city with its country,
// which become af_price, af_city and af_country in the click row.
std::shared_ptr<KOZOffer> pricedOffer() {
    return model<KOZOffer>(R"({"id":5,"type":"tour","title":"Night walk","main_price":{"amount":12000},
        "city_infos":[{"id":1,"key_name":"seoul","country_info":{"id":2,"key_name":"korea"}}]})");
}
// The counterpart without price or cities. Rows that use it show the fallbacks, such as an
// af_price of "0".
std::shared_ptr<KOZOffer> bareOffer() { return model<KOZOffer>(R"({"id":6,"type":"ticket","title":"Pass"})"); }

// What each back-end received for one post, one line per back-end: "-" for
// nothing, else the event name and its values.
struct Received {
    // In this order: AppsFlyer, Answers, Tallyra and Firebase.
    std::string attribution, answers, collector, product;
};

Received post(const std::function<void()>& posting) {
    AppsFlyerTracker::sharedTracker().resetForTesting();
    Answers::resetForTesting();
    Tallyra::resetForTesting();
    FIRAnalytics::resetForTesting();
    ScopedKOZLogCapture quiet;
    posting();
    Received r;
    // Several calls to one back-end end up in a single text, parted by " | ". The invitation link
    // row needs this, since it causes both a logCustomEvent and a logInvite.
    auto join = [](std::string& out, const std::string& line) { out += (out.empty() ? "" : " | ") + line; };
    for (const auto& e : AppsFlyerTracker::sharedTracker().trackedForTesting()) {
        join(r.attribution, e.name + " " + Variant(e.values).describe());
    }
    for (const auto& c : Answers::loggedCalls()) {
        // "none" stands for attributes that were not given, as opposed to "{}" for a map that was
        // given but is empty. The table relies on the difference: the click on verified expects
        // none, the click on instantBoxTop expects {}.
        join(r.answers, c.method + " " + Variant(c.arguments).describe() + " " +
                            (c.attributes ? Variant(*c.attributes).describe() : std::string("none")));
    }
    for (const auto& e : Tallyra::sentEvents()) {
        // The same distinction for the collector: an event without properties reads "none".
        join(r.collector, e.name + " " + (e.properties ? Variant(*e.properties).describe() : std::string("none")));
    }
    for (const auto& e : FIRAnalytics::loggedEvents()) join(r.product, e.name + " " + Variant(e.parameters).describe());
    // The dash is filled in only after all records were joined, so it can never stand next to a
    // real line.
    for (auto* s : {&r.attribution, &r.answers, &r.collector, &r.product}) {
        if (s->empty()) *s = "-";
    }
    return r;
}

// One row of the table. It has no column for product analytics, because the test derives its
// demand on that back-end from the collector column.
struct FanOutCase {
    const char* name;
    std::function<void()> posting;
    const char* attribution;
    const char* answers;
    const char* collector;
};

class FanOutTest : public CaseTest<FanOutCase> {};

CASE_TEST(FanOutTest, ReachesTheThreeSendersWithTheirOwnNames) {
    const auto& c = GetParam();
    auto received = post(c.posting);
    EXPECT_EQ(received.attribution, c.attribution);
    EXPECT_EQ(received.answers, c.answers);
    EXPECT_EQ(received.collector, c.collector);
    // Product analytics hears exactly what the collector sends, by name.
    if (std::string(c.collector) == "-") {
        // Only silence is compared. When the collector did receive something, the product text is
        // left unchecked.
        EXPECT_EQ(received.product, "-");
    }
}

using E = event;
using K = click;

// Keys stand in alphabetical order in the expected texts. The back-ends differ in form: for the
// priced wishlist offer AppsFlyer gets the price as the text "12000", Answers as a number printed
// 1.2e+04, and the collector only channel and id. In the purchase row af_price comes from the
// offer ("0") while the revenue of 30.5 comes from the event. In the showOffers row the empty
// place and the id -3 are dropped but theme_id 0 stays, and the tags "" and "b" fold to "b".
// Sharing to "kakao" reaches the collector as "kakaotalk", the others not.
const FanOutCase kCases[] = {
    {"SuccessSignupEmail", [] { event(E::successSignup{SignUpType::email}).post(); },
     R"(af_complete_registration {"af_registration_method": "email"})",
     R"(logSignUp {"method": "email", "success": true} none)", R"(success_signup {"by": "email"})"},
    {"FailSignupNaver", [] { event(E::failSignup{SignUpType::naver, 5}).post(); }, "-",
     R"(logSignUp {"method": "naver", "success": false} {"error": 5})",
     R"(fail_signup {"by": "naver", "reason": 5})"},
    {"SuccessLoginFacebook", [] { event(E::successLogin{SignUpType::facebook}).post(); }, "af_login {}",
     R"(logLogin {"method": "", "success": true} none)", R"(success_login {"by": "facebook"})"},
    {"FailLogin", [] { event(E::failLogin{SignUpType::email, 2}).post(); }, "-",
     R"(logLogin {"method": "", "success": false} {"error": 2})", R"(fail_login {"by": "email", "reason": 2})"},
    {"SuccessLogout", [] { event(E::successLogout{}).post(); }, "-", "-", "success_logout none"},
    {"FailLogout", [] { event(E::failLogout{"offline"}).post(); }, "-", "-", R"(fail_logout {"reason": "offline"})"},
    {"AddToWishlistPriced", [] { event(E::addToWishlist{pricedOffer(), E::Channel::Case::offer}).post(); },
     R"(af_add_to_wishlist {"af_channel": "offer", "af_content_id": 5, "af_content_type": "tour", "af_currency": "KRW", "af_price": "12000", "af_quantity": 1})",
     R"(logAddToCart {"currency": "KRW", "itemId": "5", "itemName": "Night walk", "itemType": "tour", "price": 1.2e+04} none)",
     R"(add_to_wishlist {"channel": "offer", "id": 5})"},
    {"AddToWishlistWithoutPriceOrChannel", [] { event(E::addToWishlist{bareOffer(), E::Channel::Case::none}).post(); },
     R"(af_add_to_wishlist {"af_channel": "none", "af_content_id": 6, "af_content_type": "ticket", "af_currency": "KRW", "af_price": "0", "af_quantity": 1})",
     R"(logAddToCart {"currency": "KRW", "itemId": "6", "itemName": "Pass", "itemType": "ticket", "price": 0} none)",
     R"(add_to_wishlist {"id": 6})"},
    {"PurchaseWithoutCities", [] { event(E::purchase{bareOffer(), "R-1", 30.5, 2}).post(); },
     R"(af_purchase {"af_content_id": 6, "af_content_type": "ticket", "af_currency": "KRW", "af_order_id": "R-1", "af_price": "0", "af_quantity": 2, "af_revenue": 30.5})",
     R"(logPurchase {"currency": "KRW", "itemId": "6", "itemName": "Pass", "itemType": "ticket", "price": 30.5, "success": true} {"quantity": 2, "reservationId": "R-1", "revenue": 30.5})",
     R"(purchase_offer {"id": "R-1", "quantity": 2, "revenue": 30.5, "type": "ticket"})"},
    {"ShareKakao", [] { event(E::share{pricedOffer(), "kakao"}).post(); }, R"(af_share {"af_content_id": 5})",
     R"(logShare {"contentId": "5", "contentName": "Night walk", "contentType": "tour", "method": "kakao"} none)",
     R"(share_offer {"id": 5, "to": "kakaotalk"})"},
    {"SearchWithoutText", [] { event(E::search{E::SearchType::Case::keyword, std::nullopt, std::nullopt, std::nullopt}).post(); },
     R"(af_search {"af_content_type": "Keyword"})", R"(logSearch {} {"contentType": "Keyword"})", "-"},
    {"ShowOffersDropsEmptyPlacesAndNegativeIds",
     [] { event(E::showOffers{"list", "", "seoul", 0, std::nullopt, -3}).post(); }, "-", "-",
     R"(show_offers {"channel": "list", "city": "seoul", "theme_id": 0})"},
    {"ApplyFilterFoldsTags", [] { event(E::applyfilter{"tour", false, Strings{"", "b"}}).post(); }, "-", "-",
     R"(apply_filter {"group": "tour", "instant": false, "tag": "b"})"},
    {"StartApp", [] { event(E::startApp{}).post(); }, "-", "-", "start_app none"},
    {"OpenedPush", [] { event(E::openedPushNotification{}).post(); }, "af_opened_from_push_notification {}", "-", "-"},
    {"ClickMainCover", [] { click(K::main{K::MainType::mainCover{7}}).post(); }, R"(af_main_cover {"af_cover_id": 7})",
     R"(logCustomEvent {"name": "af_main_cover"} {"af_cover_id": 7})", R"(click_main_cover {"id": 7})"},
    {"ClickRecentViewedHotelOfCity",
     [] { click(K::mainV2{K::MainTypeV2::recentViewedHotelOfCity{"seoul", "home"}}).post(); }, "-",
     R"(logCustomEvent {"name": "click_hotels_of_city"} {"channel": "home", "id": "seoul"})",
     R"(click_hotels_of_city {"channel": "home", "id": "seoul"})"},
    {"ClickRecentFlightSchedule",
     [] {
         // The literal needs its own delimiter, because the airport text contains a closing
         // bracket followed by a quote, which would end a plain raw string. The arrival airport is
         // a single space on purpose: AppsFlyer receives it unchanged, while Answers leaves the
         // arrival out and shortens the departure to the code in brackets, ICN.
         auto flight = model<KOZFlight>(R"j({"departure_airport":"Seoul Incheon (ICN)","arrival_airport":" ",
             "departure_date":"2020-01-01","arrival_date":"2020-01-05","number_of_passengers":2})j");
         // The channel "home" appears only in the Answers attributes, and the number of passengers
         // only in the AppsFlyer values. The collector gets nothing for this click.
         click(K::mainV2{K::MainTypeV2::recentViewedFlightSchedule{flight, "home"}}).post();
     },
     R"j(af_recent_flight_schedule {"arrival": " ", "departure": "Seoul Incheon (ICN)", "end_date": "2020-01-05", "num_of_passengers": 2, "start_date": "2020-01-01"})j",
     R"(logCustomEvent {"name": "click_recent_flight_schedule"} {"channel": "home", "departure": "ICN", "end_date": "2020-01-05", "start_date": "2020-01-01"})",
     "-"},
    {"ClickSignInButton", [] { click(K::mainV2{K::MainTypeV2::signInButton{}}).post(); }, "-",
     R"(logCustomEvent {"name": "click_sign_in_btn"} none)", "click_sign_in_btn none"},
    {"ClickWishlistCityGroupKeepsTheCountryNumber",
     [] { click(K::wishlist{K::WishlistType::cityGroup{82, std::nullopt, "wish"}}).post(); }, "-",
     R"(logCustomEvent {"name": "click_city"} {"channel": "wish", "country": 82})",
     R"(click_city {"channel": "wish", "country": 82})"},
    {"ClickOfferlistV3FilterLeavesTheGroupOutOfAnswers",
     [] { click(K::offerlistV3{K::OfferlistV3::clickOffersFilter{"tour"}}).post(); }, "-",
     R"(logCustomEvent {"name": "click_offers_filter"} {})", R"(click_offers_filter {"group": "tour"})"},
    {"ClickOfferFromProfile", [] { click(K::offer{pricedOffer(), K::Channel::Case::profile}).post(); },
     R"(af_offer_view_click {"af_channel": "profile", "af_city": "seoul", "af_content_id": 5, "af_content_type": "tour", "af_country": "korea", "af_currency": "KRW", "af_price": 12000})",
     R"(logCustomEvent {"name": "click_offer"} {"channel": "profile"})", R"(click_offer {"channel": "profile", "id": 5})"},
    {"ClickInstantBoxTop", [] { click(K::offerListView{K::OfferListViewType::instantBoxTop{}}).post(); },
     "af_instant_box_top {}", R"(logCustomEvent {"name": ""} {})", "-"},
    {"ClickVerified", [] { click(K::verification{K::VerificationType::Case::verified}).post(); }, "af_verified {}",
     R"(logCustomEvent {"name": "af_verified"} none)", "-"},
    {"ClickInvitationLink",
     [] { click(K::inviteFriendQx{K::InviteFriendTypeQx::clickInvitationLink{K::ShareType::Case::kakaotalk, "ok"}}).post(); },
     "-",
     R"(logCustomEvent {"name": "click_invitation_link"} {"by": "kakaotalk", "result": "ok"} | logInvite {"method": "click_invitation_link"} {"by": "kakaotalk", "result": "ok"})",
     R"(click_invitation_link {"by": "kakaotalk", "result": "ok"})"},
    {"ClickAccommodationCalendar",
     [] { click(K::accommodation{K::Accommodation::clickCalendarOfHotels{"acc", "2020-01-01", std::nullopt}}).post(); }, "-",
     "-", R"(click_hotel {"channel": "acc", "start_date": "2020-01-01"})"},
    {"ClickOfferlistV3FilterAllAbsent", [] { click(K::offerlistV3{K::OfferlistV3::filterOffers{}}).post(); }, "-",
     R"(logCustomEvent {"name": "filter_offers"} {})", "filter_offers none"},
    {"ClickSearch", [] { click(K::search{}).post(); }, "af_near_by_list_click {}",
     R"(logCustomEvent {"name": "click_nearby"} none)", "click_nearby none"},
};

// The row's name becomes part of the test's name. GoogleTest needs these to be unique and free of
// spaces and punctuation, so new rows must keep to that.
INSTANTIATE_CASES(Values, FanOutTest, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- The manager --------------------------------------------------------------

struct Recorder : KOZStatisticsSender {
    // Keeps a reference to the log, not a copy, so that two recorders write into one list and
    // their order can be seen. The list must outlive the recorder.
    explicit Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void send(const KOZStatisticsManagerProtocol& value) override {
        // The sender receives the common base type, so a dynamic_cast is what tells an event from
        // other values.
        log.push_back(name + (dynamic_cast<const event*>(&value) ? " event" : " other"));
    }
    std::string name;
    std::vector<std::string>& log;
};

TEST(KOZStatisticsManagerTest, HasTheThreeSendersInOrderAndPostsToEach) {
    auto& manager = KOZStatisticsManager::shared();
    // This is a copy of the list. It keeps the real senders alive while the manager holds the
    // recorders, and lets them be put back at the end.
    auto saved = manager.senders;
    // Stops the test before anything has been replaced if the number is wrong, so the manager is
    // left as it was.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZStatisticsSender>(saved[0]));
    std::vector<std::string> log;
    manager.senders = {std::make_shared<Recorder>("a", log), std::make_shared<Recorder>("b", log)};
    event(E::startApp{}).post();
    // Posting with no senders must do nothing. The log therefore still holds just the two entries
    // of the first post.
    manager.senders.clear();
    event(E::startApp{}).post();
    // Put back before the comparison. The manager is shared, so later tests need the real senders,
    // and no recorder may stay in it once the local log is gone.
    manager.senders = saved;
    EXPECT_EQ(log, (std::vector<std::string>{"a event", "b event"}));
}

// ---- Vocabulary texts -------------------------------------------------------------

TEST(KOZStatisticsVocabularyTest, TextsReadBothWays) {
    // A text that belongs to no case gives an empty optional and not some default case.
    EXPECT_FALSE(E::SearchType::fromRawValue("pin"));
    EXPECT_EQ(E::SearchType::fromRawValue("Offer"), E::SearchType(E::SearchType::Case::offer));
    // The text of tourTicket is "experience", unlike its name in the code, so both directions are
    // checked to keep the pair together.
    EXPECT_EQ(E::Home(E::Home::Case::tourTicket).rawValue(), "experience");
    EXPECT_EQ(E::Home::fromRawValue("experience"), E::Home(E::Home::Case::tourTicket));
    // The capitalised "Facebook" is no share type, so the lookup gives nothing.
    EXPECT_FALSE(K::ShareType::fromRawValue("Facebook"));
    EXPECT_EQ(K::ShareType::fromRawValue("kakaotalk"), K::ShareType(K::ShareType::Case::kakaotalk));
    // The offer has an empty description, while the city in the next line has one, so the cases of
    // a single type do not all carry a text.
    EXPECT_EQ(K::MainTypeV2(K::MainTypeV2::recentViewedOffer{1, "x"}).description(), "");
    EXPECT_EQ(K::MainTypeV2(K::MainTypeV2::recentViewedCity{"k", std::nullopt, "x"}).description(), "af_recent_viewed");
    EXPECT_EQ(K::OfferDetailType(K::OfferDetailType::clickOffer{1}).description(), "click_offer");
    // These descriptions are written like the case names, as in "filterOffers", whereas the offer
    // detail above uses underscores. The styles must not be unified without regard to these texts.
    EXPECT_EQ(E::OfferListType(E::OfferListType::filterOffers{}).description(), "filterOffers");
    EXPECT_EQ(E::WishListType(E::WishListType::city{}).description(), "city");
}

}  // namespace

}  // namespace koz_statistics_fan_out_tests
