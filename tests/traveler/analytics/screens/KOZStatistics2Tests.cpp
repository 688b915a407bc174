/*
 * Checks the analytics records made by Event::make and Screen::make against names, keys and values
 * written out by hand. A record is looked at from two sides: `param`, the map of keys to values,
 * and `type`, which holds the Screen or Event case with its own list of values. The tables feed
 * one builder call per row to a shared test body that compares both sides, so a new builder
 * usually needs just a new row. The plain tests cover the catalogue of names, the merging of a
 * hotel link's query, and the key and value constants.
 */
#include "traveler/analytics/screens/KOZStatistics2.h"

#include "tests/support/CaseTable.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyKey.h"
#include "traveler/analytics/screens/StatPropertyValue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using KOZStatistics2::Event;
using KOZStatistics2::Screen;

// The reference points into `record`, so the record has to outlive its use. std::get throws when
// the record holds a Screen, which fails the test instead of reading the wrong case.
const Event& eventOf(const KOZStatisticsData& record) { return std::get<Event>(record.type); }

TEST(KOZStatistics2Catalogue, WireNamesAreTheCaseNamesAndVerifyphoneKeepsItsBlank) {
    // The set holds views, not copies, so the text behind each identifier has to stay alive after
    // the loop step that inserted it.
    std::set<std::string_view> screens;
    for (auto value : Screen::allCases()) screens.insert(Screen::identifier(value));
    // A set drops duplicates, so this counts distinct names: two cases sharing one identifier
    // would give 71 and fail, just as a removed case would. Adding a case means raising the number
    // here.
    EXPECT_EQ(screens.size(), 72u);
    // The blank at the end is part of the expected name; trimming it on either side breaks the
    // match.
    EXPECT_EQ(Screen::verifyphone.identifier(), "verifyphone ");
    EXPECT_EQ(Screen::profile_setting_changepassword.identifier(), "profile_setting_changepassword");
    // Compares the whole case, its "kr" argument included, not the name alone.
    EXPECT_EQ(Screen::make.new_country("kr").type, KOZStatisticsManagerProtocol2(Screen(Screen::Case::new_country, "kr")));
    // The arguments of a case stay out of its identifier: "kr" and "seoul" leave it as plain
    // "new_city".
    EXPECT_EQ(std::get<Screen>(Screen::make.new_city("kr", "seoul").type).identifier(), "new_city");
    for (auto* name : {"wishlist_city", "landmark_list", "start"}) EXPECT_TRUE(screens.contains(name)) << name;

    std::set<std::string_view> events;
    for (auto value : Event::allCases()) events.insert(Event::identifier(value));
    EXPECT_EQ(events.size(), 121u);
    // These spellings are the expected identifiers, letter for letter. Tidying one here, say to
    // "click_viewamount", makes the lookup fail.
    for (auto* name : {"click_nomalcall", "click_nomalemail", "click_verifiemail", "click_viewamout",
                       "click_regiterphoto", "first_open", "verify_phone"}) {
        EXPECT_TRUE(events.contains(name)) << name;
    }
    // The builder of the same spelling leads to the same identifier. The temporary record lives
    // until the end of the full expression, so the reference from eventOf is still good when
    // identifier() reads it.
    EXPECT_EQ(eventOf(Event::make.click_viewamout("s", 1, "c", "t")).identifier(), "click_viewamout");
}

// What each builder stores: the screen under "firebase_screen", every further
// argument under its own key with its own type, absent optionals not at all.
struct BuildCase {
    // Becomes the last part of the test's name, so it takes letters, digits and underscores only
    // and must differ from the other rows of its table.
    const char* name;
    KOZStatisticsData record;
    // nullopt means the record carries no map at all, as for first_open; a map with no entries
    // would not compare equal to it.
    std::optional<Variant::Map> param;
    // The case's own values, in order and without the screen. An absent optional still has its
    // place here although `param` drops it.
    std::vector<Event::Value> values;
};

// The two wishlist rows show how the sides differ. With no section and no theme, `param` has
// neither key, while the values still list section_name as an empty Variant and theme_id as -1. A
// -1 passed in by the caller is kept, as the share row shows with item_id. Defaulted texts are not
// absent either: click_next without a section stores "" under section_name on both sides.
std::vector<BuildCase> buildCases() {
    return {
        {"FirstOpenHasNoParameters", Event::make.first_open(), std::nullopt, {}},
        {"AppStartHasNoParameters", Event::make.app_start(), std::nullopt, {}},
        {"ScreenOnly", Event::make.click_login("home"), Variant::Map{{"firebase_screen", Variant("home")}}, {}},
        {"BannerIdStaysAnInteger", Event::make.click_banner("home", StatPropertyValue::main, 15),
         Variant::Map{{"firebase_screen", Variant("home")}, {"banner_name", Variant("main")}, {"banner_id", Variant(15)}},
         {{"banner_name", Variant("main")}, {"banner_id", Variant(15)}}},
        {"WishWithoutSectionOrTheme",
         Event::make.add_to_wishlist("wishlist", std::nullopt, std::nullopt, 7, "tour", "offer"),
         Variant::Map{{"firebase_screen", Variant("wishlist")},
                      {"item_id", Variant(7)},
                      {"item_category", Variant("tour")},
                      {"content_type", Variant("offer")}},
         {{"section_name", Variant()}, {"theme_id", Variant(-1)}, {"item_id", Variant(7)},
          {"item_category", Variant("tour")}, {"content_type", Variant("offer")}}},
        {"WishWithSectionAndTheme", Event::make.add_to_wishlist("home", "recent_offer", 3, 7, "tour", "offer"),
         Variant::Map{{"firebase_screen", Variant("home")},
                      {"section_name", Variant("recent_offer")},
                      {"theme_id", Variant(3)},
                      {"item_id", Variant(7)},
                      {"item_category", Variant("tour")},
                      {"content_type", Variant("offer")}},
         {{"section_name", Variant("recent_offer")}, {"theme_id", Variant(3)}, {"item_id", Variant(7)},
          {"item_category", Variant("tour")}, {"content_type", Variant("offer")}}},
        {"NextKeepsTheEmptyDefault", Event::make.click_next("register_review1"),
         Variant::Map{{"firebase_screen", Variant("register_review1")}, {"section_name", Variant("")}},
         {{"section_name", Variant("")}}},
        {"Kozselects", Event::make.select_kozselects("home", StatPropertyValue::invites),
         Variant::Map{{"firebase_screen", Variant("home")}, {"selects_name", Variant("invites")}},
         {{"selects_name", Variant("invites")}}},
        {"NotificationIdIsText", Event::make.select_notification("notification", "n-42"),
         Variant::Map{{"firebase_screen", Variant("notification")}, {"item_id", Variant("n-42")}},
         {{"item_id", Variant("n-42")}}},
        {"SearchCaseLeavesTheScreenOut", Event::make.search("search_entry", "busan", "recent"),
         Variant::Map{{"firebase_screen", Variant("search_entry")},
                      {"search_term", Variant("busan")},
                      {"search_type", Variant("recent")}},
         {{"search_term", Variant("busan")}, {"search_type", Variant("recent")}}},
        {"RegionDefaultsAreEmptyTexts", Event::make.select_region("new_city", "region_navigation"),
         Variant::Map{{"firebase_screen", Variant("new_city")},
                      {"section_name", Variant("region_navigation")},
                      {"country_name", Variant("")},
                      {"city_name", Variant("")},
                      {"one_step", Variant("")},
                      {"two_step", Variant("")}},
         {{"section_name", Variant("region_navigation")}, {"country_name", Variant("")}, {"city_name", Variant("")},
          {"one_step", Variant("")}, {"two_step", Variant("")}}},
        {"ShareKeepsMinusOne", Event::make.share("offer_detail", -1),
         Variant::Map{{"firebase_screen", Variant("offer_detail")}, {"item_id", Variant(-1)}},
         {{"item_id", Variant(-1)}}},
        {"PurchaseKeepsEveryNumberKind", Event::make.ecommerce_purchase("reservation", 9, "c1", "tour", 12.5, "KRW", 2),
         Variant::Map{{"firebase_screen", Variant("reservation")},
                      {"item_id", Variant(9)},
                      {"item_category", Variant("c1")},
                      {"content_type", Variant("tour")},
                      {"value", Variant(12.5)},
                      {"currency", Variant("KRW")},
                      {"item_quantity", Variant(2)}},
         {{"item_id", Variant(9)}, {"item_category", Variant("c1")}, {"content_type", Variant("tour")},
          {"value", Variant(12.5)}, {"currency", Variant("KRW")}, {"item_quantity", Variant(2)}}},
    };
}

class EventBuilderTest : public CaseTest<BuildCase> {};

// Both comparisons are exact, so a key too many fails a row just as a missing one does, and the
// values must also come in the same order.
CASE_TEST(EventBuilderTest, StoresEachArgumentUnderItsKey) {
    const BuildCase& c = GetParam();
    EXPECT_EQ(c.record.param, c.param);
    EXPECT_EQ(eventOf(c.record).associatedValues(), c.values);
}

// The lambda gives each row its own name, so the second row but one runs as
// Builders/EventBuilderTest.StoresEachArgumentUnderItsKey/ScreenOnly and can be filtered by that.
INSTANTIATE_CASES(Builders, EventBuilderTest, buildCases(),
                  [](const auto& info) { return std::string(info.param.name); });

// Every further builder, each argument a value of its own: the service gets
// it under the key written here, and the case's value carries the same label,
// so a builder that names the wrong key, or puts an argument under another's,
// fails its row.
struct WireKeyCase {
    const char* name;
    KOZStatisticsData record;
    // Serves as the expectation for both sides of the record, so it leaves the screen out and
    // follows the order of the case's values.
    std::vector<Event::Value> sent;
};

// Each row must pass "s" as the screen, because the test body adds exactly that to the expected
// map. Within a row the arguments differ from one another, "a" for the section, "e" for the entry,
// "kr" and "seoul" for the place, so that two swapped arguments show up as a mismatch. Giving two
// of them the same value would hide a swap.
std::vector<WireKeyCase> wireKeyCases() {
    // A map used as an argument: apply_filter is expected to keep it whole as one nested value
    // under filter_detail, not to spread its "price" entry among the other parameters.
    const Variant::Map detail{{"price", Variant("low")}};
    return {
        {"ShowPopup", Event::make.show_popup("s", "p"), {{"popup_name", Variant("p")}}},
        {"ClickPopup", Event::make.click_popup("s", "p", "b"),
         {{"popup_name", Variant("p")}, {"button_name", Variant("b")}}},
        {"SelectNavigation", Event::make.select_navigation("s", "t", "n"),
         {{"navigation_type", Variant("t")}, {"navigation_name", Variant("n")}}},
        {"SelectOffer", Event::make.select_offer("s", "a", 4, "c", "t"),
         {{"section_name", Variant("a")}, {"item_id", Variant(4)}, {"item_category", Variant("c")},
          {"content_type", Variant("t")}}},
        {"EnterNewCountry", Event::make.enter_newcountry("s", "a", "e", "kr"),
         {{"section_name", Variant("a")}, {"enter_name", Variant("e")}, {"country_name", Variant("kr")}}},
        {"EnterNewCity", Event::make.enter_newcity("s", "a", "e", "kr", "seoul"),
         {{"section_name", Variant("a")}, {"enter_name", Variant("e")}, {"country_name", Variant("kr")},
          {"city_name", Variant("seoul")}}},
        {"SelectWishCity", Event::make.select_wishcity("s", "kr", "seoul"),
         {{"country_name", Variant("kr")}, {"city_name", Variant("seoul")}}},
        {"ClickAppbar", Event::make.click_appbar("s", "b"), {{"button_name", Variant("b")}}},
        {"RegisterReview", Event::make.register_review("s", 4), {{"item_id", Variant(4)}}},
        {"TryLogin", Event::make.try_login("s", "m"), {{"sign_up_method", Variant("m")}}},
        {"Login", Event::make.login("s", "m"), {{"sign_up_method", Variant("m")}}},
        {"SignUp", Event::make.sign_up("s", "m"), {{"sign_up_method", Variant("m")}}},
        {"RegisterCoupon", Event::make.register_coupon("s", "C1"), {{"coupon_code", Variant("C1")}}},
        {"LinkAccount", Event::make.link_account("s", "l", true),
         {{"link_name", Variant("l")}, {"link_status", Variant(true)}}},
        {"SettingNotification", Event::make.setting_notification("s", "t", false),
         {{"notice_type", Variant("t")}, {"notice_status", Variant(false)}}},
        {"ApplyFilter", Event::make.apply_filter("s", "t", detail),
         {{"filter_type", Variant("t")}, {"filter_detail", Variant(detail)}}},
        {"ClickMore", Event::make.click_more("s", "a"), {{"section_name", Variant("a")}}},
        {"SelectTheme", Event::make.select_theme("s", "a", 4),
         {{"section_name", Variant("a")}, {"theme_id", Variant(4)}}},
        {"ClickMoreTheme", Event::make.click_moretheme("s", "a"), {{"section_name", Variant("a")}}},
        {"SelectHotel", Event::make.select_hotel("s", "a", 4, "kr", "seoul"),
         {{"section_name", Variant("a")}, {"hotel_id", Variant(4)}, {"country_name", Variant("kr")},
          {"city_name", Variant("seoul")}}},
        {"ClickMoreLodge", Event::make.click_morelodge("s", "a"), {{"section_name", Variant("a")}}},
        {"SelectGuide", Event::make.select_guide("s", "a", 4),
         {{"section_name", Variant("a")}, {"guide_id", Variant(4)}}},
        {"SelectReview", Event::make.select_review("s", "a", 4),
         {{"section_name", Variant("a")}, {"review_id", Variant(4)}}},
        {"SelectLandmark", Event::make.select_landmark("s", "a", "l"),
         {{"section_name", Variant("a")}, {"landmark_name", Variant("l")}}},
        {"ShowSection", Event::make.show_section("s", "a"), {{"section_name", Variant("a")}}},
        {"ViewItem", Event::make.view_item("s", 4, "c", "t"),
         {{"item_id", Variant(4)}, {"item_category", Variant("c")}, {"content_type", Variant("t")}}},
        {"ClickReservation", Event::make.click_reservation("s", 4, "c", "t"),
         {{"item_id", Variant(4)}, {"item_category", Variant("c")}, {"content_type", Variant("t")}}},
        {"ClickPurchase", Event::make.click_purchase("s", 4, "c", "t"),
         {{"item_id", Variant(4)}, {"item_category", Variant("c")}, {"content_type", Variant("t")}}},
        {"ClickViewAmount", Event::make.click_viewamout("s", 4, "c", "t"),
         {{"item_id", Variant(4)}, {"item_category", Variant("c")}, {"content_type", Variant("t")}}},
    };
}

class WireKeyTest : public CaseTest<WireKeyCase> {};

CASE_TEST(WireKeyTest, SendsEachArgumentUnderItsWireKey) {
    const WireKeyCase& c = GetParam();
    // `sent` has no screen, so the map starts with it. For EnterNewCity the four listed values
    // then make an expected map of five entries.
    Variant::Map expected{{"firebase_screen", Variant("s")}};
    for (const auto& [key, value] : c.sent) expected.emplace(std::string(key), value);
    // The map comparison takes no notice of order; the list comparison below does, so a builder
    // that stores the right keys in a different sequence fails only there.
    EXPECT_EQ(c.record.param, expected);
    EXPECT_EQ(eventOf(c.record).associatedValues(), c.sent);
}

INSTANTIATE_CASES(WireKeys, WireKeyTest, wireKeyCases(),
                  [](const auto& info) { return std::string(info.param.name); });

// A flight link's query joins the parameters: repeated names are
// concatenated with "^", and the link never replaces what the builder set.
struct FlightCase {
    const char* name;
    // Handed to the builder as it stands and expected back unchanged among the case's values, even
    // when it cannot be parsed.
    const char* surl;
    // A plain map and not an optional, since the screen and the section are expected in each row,
    // whatever the link holds.
    Variant::Map param;
};

// Traced by row: to=NRT&to=KIX gives "NRT^KIX", and adult=1 stays the text "1", not a number. In
// to=NRT&to= the empty second value turns into a blank, giving "NRT^ ". The link that names
// section_name and firebase_screen loses both to the builder's values, yet its from=ICN is still
// added.
const FlightCase kFlightCases[] = {
    {"RepeatedNamesConcatenate", "https://f.example.com/s?to=NRT&to=KIX&adult=1",
     {{"firebase_screen", Variant("home")}, {"section_name", Variant("recent_flight")}, {"to", Variant("NRT^KIX")},
      {"adult", Variant("1")}}},
    {"EmptyRepeatBecomesABlank", "https://f.example.com/s?to=NRT&to=",
     {{"firebase_screen", Variant("home")}, {"section_name", Variant("recent_flight")}, {"to", Variant("NRT^ ")}}},
    {"LinkCannotReplaceBuilderKeys", "https://f.example.com/s?section_name=evil&firebase_screen=x&from=ICN",
     {{"firebase_screen", Variant("home")}, {"section_name", Variant("recent_flight")}, {"from", Variant("ICN")}}},
    {"UnparsableLinkAddsNothing", "not a url at all",
     {{"firebase_screen", Variant("home")}, {"section_name", Variant("recent_flight")}}},
};

class SelectFlightTest : public CaseTest<FlightCase> {};

// The link feeds `param` through its query alone: no row expects a surl key there, while the case
// does keep the link.
CASE_TEST(SelectFlightTest, MergesTheLinksQuery) {
    const FlightCase& c = GetParam();
    auto record = Event::make.select_flight("home", StatPropertyValue::recent_flight, c.surl);
    EXPECT_EQ(record.param, c.param);
    // Checked by position: the link is the second of the case's values, so reordering them breaks
    // this line.
    EXPECT_EQ(eventOf(record).associatedValues()[1], (Event::Value{"surl", Variant(c.surl)}));
}

INSTANTIATE_CASES(Links, SelectFlightTest, kFlightCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Tags[]=a and tags[]=b meet under one key, "tags", without brackets or capital, as a list in link
// order. This differs from the flight link, where repeats are joined into one text. sort has a
// single plain value and stays a text, and city_name=busan gives way to the "seoul" passed as an
// argument.
TEST(EnterHotel, MergesArraysAndKeepsItsOwnKeys) {
    auto record = Event::make.enter_hotel("new_city", "popular_hotel", "more_hotel", "kr", "seoul", std::nullopt,
                                          "https://h.example.com/l?Tags[]=a&tags[]=b&sort=price&city_name=busan");
    // Neither the nullopt argument nor the link itself has an entry in this map.
    EXPECT_EQ(record.param, (Variant::Map{{"firebase_screen", Variant("new_city")},
                                          {"section_name", Variant("popular_hotel")},
                                          {"enter_name", Variant("more_hotel")},
                                          {"country_name", Variant("kr")},
                                          {"city_name", Variant("seoul")},
                                          {"tags", Variant(Variant::List{Variant("a"), Variant("b")})},
                                          {"sort", Variant("price")}}));
    // Seven arguments less the screen: the nullopt one and the link count here although `param`
    // shows neither.
    EXPECT_EQ(eventOf(record).associatedValues().size(), 6u);

    // With the trailing arguments left to their defaults, their keys are missing altogether,
    // unlike select_region, whose defaults are stored as empty texts.
    auto bare = Event::make.enter_hotel("home", "recent_region", "reservation_hotel");
    EXPECT_EQ(bare.param, (Variant::Map{{"firebase_screen", Variant("home")},
                                        {"section_name", Variant("recent_region")},
                                        {"enter_name", Variant("reservation_hotel")}}));
}

// The constant's name and its text are separate things: screenName stands for "firebase_screen".
// Renaming a constant leaves what is sent alone, while editing its text changes it, and these
// literals catch that.
TEST(StatProperty, KeysAndValuesAreTheWireTexts) {
    EXPECT_EQ(StatPropertyKey::screenName, "firebase_screen");
    // botton_name and button_name are two distinct keys, and the builders above that take a button
    // are expected to use the second.
    EXPECT_EQ(StatPropertyKey::bottonName, "botton_name");
    EXPECT_EQ(StatPropertyKey::buttonName, "button_name");
    EXPECT_EQ(StatPropertyKey::login_email, "login_email");
    EXPECT_EQ(StatPropertyKey::clickMoreentertainment, "click_moreentertainment");
    EXPECT_EQ(StatPropertyKey::chagename, "chagename");
    EXPECT_EQ(StatPropertyKey::verifiphone, "verifiphone");
    // Near-identical pairs such as county_card and country_card, or theme_tirp and theme_trip, are
    // separate values; merging a pair would change one of the texts.
    EXPECT_EQ(StatPropertyValue::county_card, "county_card");
    EXPECT_EQ(StatPropertyValue::country_card, "country_card");
    EXPECT_EQ(StatPropertyValue::theme_tirp, "theme_tirp");
    EXPECT_EQ(StatPropertyValue::theme_trip, "theme_trip");
    EXPECT_EQ(StatPropertyValue::kozuna_guide, "kozuna_guide");
    EXPECT_EQ(StatPropertyValue::notification_setting, "notification_setting");
}

}  // namespace
