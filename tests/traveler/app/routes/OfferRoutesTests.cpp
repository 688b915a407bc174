/*
 * Checks how offer links and route objects become offer lists and detail screens: which list kind
 * wins when several keys are present, which parameters remain, and what only an object can carry.
 * The table and some single tests call the route's factory directly with a link; the others push
 * or open through the navigator. Lists are compared through describeList, which reduces a screen
 * to its kind and remaining parameters. The remote configuration is shared by the whole process,
 * so the test that changes it loads the defaults again at its end.
 */
#include "tests/traveler/app/routes/RouteTestSupport.h"

#include "platform/sdk/LaunchServices.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/app/KOZRemoteConfig.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZLandmark.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace offer_routes_tests {

namespace {

using ListType = Parameters::OfferList::ListType;

// The kind of list a screen got and its parameters, in short.
std::string describeList(const std::shared_ptr<UIViewController>& screen) {
    // Points into the screen's own parameters, which stay valid because the caller holds the
    // screen throughout.
    const ListType* type = nullptr;
    std::optional<Variant::Map> parameter;
    // Two screen types can carry a list. This one may lack its parameters, so they are tested
    // before the type is read.
    if (auto page = std::dynamic_pointer_cast<KOZOfferListV3ViewController>(screen); page && page->viewParam) {
        type = &page->viewParam->type;
    } else if (auto list = std::dynamic_pointer_cast<KOZOfferListContainerViewController>(screen)) {
        type = &list->viewParam.offerListType;
    }
    // A null screen ends here as well, because casting a null shared_ptr gives null. That lets a
    // row expect "none" for a link that makes no list.
    if (!type) return "none";
    parameter = type->parameter();
    std::string kind = std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, ListType::themeOfferList>) return "theme";
            if constexpr (std::is_same_v<T, ListType::nearby>) return "nearby";
            if constexpr (std::is_same_v<T, ListType::offerListLandmark>) return "landmark";
            if constexpr (std::is_same_v<T, ListType::offerListHotdeal>) return "hotdeal";
            if constexpr (std::is_same_v<T, ListType::offerListTab>) return "tab";
            return "other";
        },
        type->value());
    std::string text = kind;
    // Parameters come out in key order, not link order: theme_id=12&country=japan reads back as
    // "country=japan theme_id=12". Expected texts must follow that order.
    for (const auto& [key, value] : parameter.value_or(Variant::Map{})) {
        text += " " + key + "=" + (value.text() ? *value.text() : std::string("<object>"));
    }
    return text;
}

struct ListCase {
    const char* name;
    const char* link;
    const char* list;
};

// The rows fix the precedence: a numeric theme id first, then a complete pair of coordinates, then
// the country, where group=HOT_DEAL picks the hotdeal list and otherwise the tab list is used. A
// key that fails its test is not dropped: theme_id=abc with country=japan gives "tab
// theme_id=abc". The country stays among the parameters for theme and nearby lists, but not for
// tab lists.
const ListCase kLists[] = {
    {"ThemeWins", "koz://offers?theme_id=12&country=japan", "theme country=japan theme_id=12"},
    {"BadThemeFallsToCountry", "koz://offers?theme_id=abc&country=japan", "tab theme_id=abc"},
    {"Nearby", "koz://offers?lat=37.5&lng=127.0&country=japan", "nearby country=japan lat=37.5 lng=127.0"},
    {"HalfACoordinateFallsToCountry", "koz://offers?lat=37.5&country=japan", "tab lat=37.5"},
    {"BadCoordinateFallsToCountry", "koz://offers?lat=37.5&lng=east&country=japan", "tab lat=37.5 lng=east"},
    {"HotDealGroupAnyCase", "koz://offers?country=japan&city=tokyo&group=HOT_DEAL", "hotdeal group=HOT_DEAL"},
    {"OtherGroupIsTheTab", "koz://offers?country=japan&group=tour", "tab group=tour"},
    {"NoCountryNoList", "koz://offers?city=tokyo", "none"},
    {"EmptyQueryNoList", "koz://offers?", "none"},
};

class OfferListLinks : public RouteTest, public WithCase<ListCase> {};

CASE_TEST(OfferListLinks, PickTheirList) {
    KOZNavigatorOffers registered;
    // Called with empty values and context, so the link's text is all the factory has to choose
    // by.
    auto screen = registered.viewControllerFactory(URLConvertible(GetParam().link), {}, {});
    EXPECT_EQ(describeList(screen), GetParam().list);
    if (screen) {
        EXPECT_TRUE(screen->hidesBottomBarWhenPushed);
    }
}

INSTANTIATE_CASES(Offers, OfferListLinks, kLists,
                  [](const auto& info) { return std::string(info.param.name); });

// The category icons follow the remote switch as it stands when the list is made.
TEST_F(RouteTest, TheOfferListTakesItsIconSwitchFromTheRemoteConfiguration) {
    KOZNavigatorOffers registered;
    const std::string key(rawValue(ValueKey::offer_list_category_icon_enable));
    // Builds a new list on each call, so every call sees the switch as it is at that moment.
    auto make = [&] {
        return std::dynamic_pointer_cast<KOZOfferListContainerViewController>(
            registered.viewControllerFactory(URLConvertible("koz://offers?country=japan"), {}, {}));
    };
    // Earlier launches in this process may have changed the values in effect.
    KOZRemoteConfig::sharedInstance().loadDefaultValues();
    auto shown = make();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isShowIcon);  // the registered default
    FIRRemoteConfig::remoteConfig().setDefaults({{key, Variant(false)}});
    EXPECT_FALSE(make()->isShowIcon);
    // The screen made earlier keeps the value it was built with; changing the switch affects only
    // lists made afterwards.
    EXPECT_TRUE(shown->isShowIcon);
    // Puts the defaults back for tests that run later in this process.
    KOZRemoteConfig::sharedInstance().loadDefaultValues();
}

// Keys and values from a server answer are escaped in the link, so one
// holding "&", "=", "#" or "/" stays one value and adds no key.
TEST_F(RouteTest, OfferListLinksKeepServerValuesWhole) {
    KOZNavigatorOffers route(Variant::Map{{"country", Variant("japan")},
                                          {"city", Variant("a&group=hot_deal#x/y")},
                                          {"tag&x", Variant("오사카 야경")}});
    // The whole city value is escaped, so its "&group=" becomes "%26group%3D" and cannot start a
    // parameter. The keys appear in sorted order, and a key is escaped like a value.
    EXPECT_EQ(route.deeplink(),
              "koz://offers?city=a%26group%3Dhot_deal%23x%2Fy&country=japan&tag%26x=%EC%98%A4%EC%82%AC%EC%B9%B4%20"
              "%EC%95%BC%EA%B2%BD");
    auto screen = route.viewControllerFactory(URLConvertible(route.deeplink()), {}, {});
    // Reading the link back decodes values but leaves the key as "tag%26x".
    EXPECT_EQ(describeList(screen), "tab tag%26x=오사카 야경") << "a tab list: the city's text added no group";
    auto list = std::dynamic_pointer_cast<KOZOfferListContainerViewController>(screen);
    ASSERT_TRUE(list);
    const auto* tab = std::get_if<ListType::offerListTab>(&list->viewParam.offerListType.value());
    ASSERT_TRUE(tab && tab->city);
    // The city's text makes the round trip unchanged, special characters included.
    EXPECT_EQ(tab->city->keyName(), "a&group=hot_deal#x/y");
}

TEST_F(RouteTest, LandmarkListComesOnlyFromThePushedObject) {
    auto landmark = makeModel<KOZLandmark>(*JSON::parse(R"({"id":3,"key_name":"shibuya"})"));
    ASSERT_TRUE(landmark);
    KOZNavigatorOffers route(Variant::Map{{"country", Variant("japan")},
                                          {"city", Variant("tokyo")},
                                          {"landmark", Variant(AnyObject(landmark))},
                                          {"category", Variant("x")}});
    auto pushed = navigator().push(route);
    // Pushing brings the landmark along as an object, which has no text form here and prints as
    // "<object>". Country and city are absent because the list took them as its own fields.
    EXPECT_EQ(describeList(pushed), "landmark category=x landmark=<object>");
    // Opened, only the link's text reaches the factory: a country list.
    EXPECT_TRUE(navigator().open(route));
    auto opened = shownScreen();
    std::string list = describeList(opened);
    // An rfind limited to position 0 tests for a prefix. What follows "landmark=" is the object
    // rendered as text, which this test leaves open.
    EXPECT_EQ(list.rfind("tab category=x landmark=", 0), 0u) << list;

    // This map has a numeric country and no city. Although the landmark object is present, the
    // result is the tab list, with the country's 5 turned into the key "5".
    KOZNavigatorOffers numberCountry(Variant::Map{{"country", Variant(std::int64_t{5})},
                                                  {"landmark", Variant(AnyObject(landmark))}});
    auto fallback = std::dynamic_pointer_cast<KOZOfferListContainerViewController>(
        navigator().push(numberCountry));
    ASSERT_TRUE(fallback);
    const auto* tab = std::get_if<ListType::offerListTab>(&fallback->viewParam.offerListType.value());
    ASSERT_TRUE(tab);
    EXPECT_EQ(std::dynamic_pointer_cast<KOZCountry>(tab->country)->keyName(), "5");
}

TEST_F(RouteTest, OfferDetailShowsAPushedOfferAtOnce) {
    auto offer = makeModel<KOZOffer>(*JSON::parse(R"({"id":8,"title":"t"})"));
    ASSERT_TRUE(offer);
    auto screen = std::dynamic_pointer_cast<KOZNewOfferDetailViewController>(navigator().push(*offer));
    ASSERT_TRUE(screen);
    const auto* shown = std::get_if<KOZNewOfferDetailViewController::Offer>(&screen->offerInformation);
    ASSERT_TRUE(shown);
    // Compares pointers, so the screen must hold the very offer that was pushed and not one loaded
    // or built again.
    EXPECT_EQ(shown->offer, std::dynamic_pointer_cast<KOZOfferLeastProtocol>(offer));

    auto byRoute = std::dynamic_pointer_cast<KOZNewOfferDetailViewController>(
        navigator().push(KOZNavigatorOfferDetail(*offer)));
    ASSERT_TRUE(byRoute);
    // Wrapped in a route object, the same offer arrives as its id alone, 8, and the screen starts
    // from that instead of the model.
    EXPECT_EQ(std::get<KOZNewOfferDetailViewController::OfferWithID>(byRoute->offerInformation).ID, 8);
}

}  // namespace

}  // namespace offer_routes_tests
