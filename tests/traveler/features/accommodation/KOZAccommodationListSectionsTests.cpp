/*
 * Builds accommodation answers as JSON text, turns them into models and checks what hotelSections
 * and lodgingSections make of them. The table-driven part flattens the sections into one line of
 * text and compares it with the expected line, for the hotel block and the lodging block of the
 * same answer. The other tests run the callbacks held by the cell models, without a screen: the
 * more button of each block and the wish handler of a guesthouse tile. Those tests read what was
 * sent from the FIRAnalytics log and the fixture's recorder. The log is shared between steps, so a
 * step that expects silence has to start from an empty one.
 */
#include "traveler/features/accommodation/KOZAccommodationListSections.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_list_sections_tests {

namespace {

using Handler = KOZAccommodationListViewController::Handler;

// Joins `count` copies of `item` into a JSON array, with each "#" replaced by the 1-based
// position. banners(2) gives ids 1 and 2 with links ending in /1 and /2; a count of 0 gives "[]".
std::string list(const std::string& item, int count) {
    std::string out = "[";
    for (int i = 1; i <= count; ++i) {
        std::string one = item;
        // The search restarts from the front after each replacement. It ends because the inserted
        // digits never contain a "#".
        for (auto at = one.find("#"); at != std::string::npos; at = one.find("#")) one.replace(at, 1, std::to_string(i));
        out += (i > 1 ? "," : "") + one;
    }
    return out + "]";
}

// These hotels carry no id, which is why summary() prints a bare "hotel" for each one. Offers and
// banners are numbered, so their summaries also show which entries were kept and in what order.
std::string hotels(int count) { return list(R"({"hotel_name": "호텔#", "min_price": 100000})", count); }
std::string offers(int count) {
    return list(R"({"id": #, "title": "민박#", "type": "lodging", "category_info": {"code": "lodge", "name": "한인민박"}})", count);
}
std::string banners(int count) { return list(R"({"id": #, "link_for_ios": "koz://offers/#"})", count); }
// Only the parent object, not a whole answer: the cases splice it in as the value of
// "offers_parent".
constexpr const char* kOsaka =
    R"({"country_info": {"key_name": "japan", "name": "일본"}, "city_info": {"key_name": "osaka", "name": "오사카"}})";

// The parse result is dereferenced without a check, so `json` has to be well-formed. Members of
// the wrong type are fine and are a case of their own below.
std::shared_ptr<KOZAccommodationsProtocol> answer(const std::string& json) {
    return makeModel<KOZAccommodations>(*JSON::parse(json));
}

// One line per section: "<order> <items>", items by kind with their text.
std::string summary(const std::vector<std::shared_ptr<CollectionViewSection>>& sections) {
    // No sections at all gives an empty string, while a section without items still gives its bare
    // order. "4 title:인기 한인민박 | 5 | 6 offer:1" therefore has an empty section 5 between two filled
    // ones.
    std::string out;
    for (const auto& section : sections) {
        out += (out.empty() ? "" : " | ") + std::to_string(section->sortOrder);
        for (const auto& item : section->items) {
            if (auto title = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(item)) {
                out += " title:" + title->attributedText.string();
            } else if (auto banner = std::dynamic_pointer_cast<KOZAccommodationBannerCollectionViewCellModel>(item)) {
                // The number after the slash is the model's `from`: the table expects 0 for
                // banners of the hotel block and 1 for those of the lodging block.
                out += " banner:" + std::to_string(banner->bannerID()) + "/" + std::to_string(banner->from);
            } else if (auto hotel = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item)) {
                out += " hotel";
            } else if (auto offer = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item)) {
                out += " offer:" + std::to_string(offer->offer()->ID());
            } else if (auto more = std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(item)) {
                out += " more:" + more->titleText;
            } else {
                // An item of a kind not listed above, or a null one, still leaves a mark, so it
                // breaks the comparison instead of vanishing from the text.
                out += " ?";
            }
        }
    }
    return out;
}

// One answer with the expected summary of both blocks. `name` becomes part of the GoogleTest name,
// so it has to be unique and made of letters, digits and underscores. `isCountry` reaches
// hotelSections only.
struct BlockCase {
    const char* name;
    std::string json;
    bool isCountry;
    std::string hotelBlock;
    std::string lodgingBlock;
};

class AccommodationBlocksTest : public CaseTest<BlockCase> {};

CASE_TEST(AccommodationBlocksTest, SectionsOfTheAnswer) {
    const auto& c = GetParam();
    auto made = answer(c.json);
    ASSERT_TRUE(made);
    // Null callbacks are enough here, since no button is pressed and only the structure is
    // compared.
    EXPECT_EQ(summary(koz_accommodation::hotelSections(made, c.isCountry, nullptr)), c.hotelBlock);
    EXPECT_EQ(summary(koz_accommodation::lodgingSections(made, nullptr)), c.lodgingBlock);
}

// The cases pin the limits and the gaps. Six hotels or offers give four tiles, and two banners
// give only the first. Orders 0 to 3 belong to the hotel block and 4 to 7 to the lodging block.
// Without hotels, section 2 is dropped while the title, the empty banner section and the button
// stay; without offers the whole lodging block is gone. A country page has no hotel block even
// when the answer lists hotels. Without a city name the button text loses its prefix, and a list
// of the wrong JSON type counts as an empty one.
INSTANTIATE_CASES(
    Answers, AccommodationBlocksTest,
    {
        BlockCase{"full_city",
                  R"({"offers_parent": )" + std::string(kOsaka) + R"(, "hotels": )" + hotels(6) + R"(, "banners": )" +
                      banners(2) + R"(, "offers": )" + offers(6) + R"(, "lodging_banners": )" + banners(1) + "}",
                  false, "0 title:인기 호텔 | 1 banner:1/0 | 2 hotel hotel hotel hotel | 3 more:오사카 호텔 더 보기",
                  "4 title:인기 한인민박 | 5 banner:1/1 | 6 offer:1 offer:2 offer:3 offer:4 | 7 more:오사카 한인민박 더 보기"},
        BlockCase{"country_page_never_gets_hotels",
                  R"({"hotels": )" + hotels(3) + R"(, "banners": )" + banners(1) +
                      R"(, "external_hotel_url": "https://partner.test/list", "offers": )" + offers(2) + "}",
                  true, "", "4 title:인기 한인민박 | 5 | 6 offer:1 offer:2 | 7 more:한인민박 더 보기"},
        BlockCase{"city_without_hotels_or_banners", R"({"offers_parent": )" + std::string(kOsaka) + "}", false,
                  "0 title:인기 호텔 | 1 | 3 more:오사카 호텔 더 보기", ""},
        BlockCase{"two_of_each_without_a_city_name",
                  R"({"offers_parent": {"city_info": {"key_name": "osaka"}}, "hotels": )" + hotels(2) +
                      R"(, "offers": )" + offers(2) + "}",
                  false, "0 title:인기 호텔 | 1 | 2 hotel hotel | 3 more:호텔 더 보기",
                  "4 title:인기 한인민박 | 5 | 6 offer:1 offer:2 | 7 more:한인민박 더 보기"},
        BlockCase{"empty_lists", R"({"hotels": [], "offers": [], "banners": [], "lodging_banners": []})", false,
                  "0 title:인기 호텔 | 1 | 3 more:호텔 더 보기", ""},
        BlockCase{"lists_of_the_wrong_kind", R"({"hotels": "many", "offers": {"id": 1}, "banners": 3})", false,
                  "0 title:인기 호텔 | 1 | 3 more:호텔 더 보기", ""}},
    [](const auto& info) { return std::string(info.param.name); });

// Relies on the button being the first item of the last section, as both blocks lay it out. The
// result is null when that item is of another kind.
std::shared_ptr<KOZFullButtonCollectionViewCellModel> moreButton(
    const std::vector<std::shared_ptr<CollectionViewSection>>& sections) {
    // back() and front() are undefined on an empty vector, so both levels are checked first. A
    // country page's hotel block, for example, has no sections.
    if (sections.empty() || sections.back()->items.empty()) return nullptr;
    return std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(sections.back()->items.front());
}

using AccommodationMoreTest = AccommodationTest;

TEST_F(AccommodationMoreTest, HotelMoreOpensOnlyAnHttpsPartnerList) {
    // `urlMember` is spliced in right after the parent object, so it brings its own leading comma;
    // an empty string leaves the member out of the answer.
    struct Case { const char* name; std::string urlMember; bool opens; };
    const Case cases[] = {
        {"https", R"(, "external_hotel_url": "https://partner.test/city/osaka?aid=1")", true},
        {"absent", "", false},
        {"empty", R"(, "external_hotel_url": "")", false},
        {"plain http", R"(, "external_hotel_url": "http://partner.test/city/osaka")", false},
        {"script", R"x(, "external_hotel_url": "javascript:alert(1)")x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case logs an event. Without a reset for each case, the later ones would find
        // it and fail their check for an empty log.
        FIRAnalytics::resetForTesting();
        std::vector<std::string> presented;
        auto sections = koz_accommodation::hotelSections(
            answer(R"({"offers_parent": )" + std::string(kOsaka) + c.urlMember + "}"), false,
            [&](const Handler::Present& request) {
                // std::get throws when the request holds another alternative, so a wrong kind of
                // request fails the test too.
                const auto& more = std::get<Handler::Present::moreHotels>(request.value);
                presented.push_back(more.url + " " + more.parent->city()->keyName());
            });
        auto more = moreButton(sections);
        ASSERT_TRUE(more);
        more->buttonAction();
        if (!c.opens) {
            // A refused address stops the analytics as well as the callback: the tap is not
            // counted when nothing opens.
            EXPECT_TRUE(presented.empty());
            EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
            continue;
        }
        // Comparing the whole vector also proves that the callback ran exactly once.
        EXPECT_EQ(presented, std::vector<std::string>{"https://partner.test/city/osaka?aid=1 osaka"});
        auto record = lastRecord("enter_hotel");
        ASSERT_TRUE(record);
        EXPECT_EQ(text(record->parameters, "firebase_screen"), "offerlist_accommodation");
        EXPECT_EQ(text(record->parameters, "section_name"), "popular_hotel");
        EXPECT_EQ(text(record->parameters, "enter_name"), "more_hotel");
        EXPECT_EQ(text(record->parameters, "country_name"), "japan");
        EXPECT_EQ(text(record->parameters, "city_name"), "osaka");
        EXPECT_EQ(text(record->parameters, "aid"), "<none>");  // the list's own address is not read
    }

    // Without a parent nothing happens; without a callback the analytics still go.
    FIRAnalytics::resetForTesting();
    moreButton(koz_accommodation::hotelSections(answer(R"({"external_hotel_url": "https://p.test/"})"), false, nullptr))
        ->buttonAction();
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
    moreButton(koz_accommodation::hotelSections(
                   answer(R"({"offers_parent": )" + std::string(kOsaka) + R"(, "external_hotel_url": "https://p.test/"})"),
                   false, nullptr))
        ->buttonAction();
    EXPECT_TRUE(lastRecord("enter_hotel"));
}

// Each answer here lists one offer, because without offers the lodging block has no sections and
// moreButton would return null.
TEST_F(AccommodationMoreTest, GuesthouseMoreNeedsTheCountryThenCountsAndPushes) {
    std::vector<std::string> pushed;
    // Notes the push in the same recorder as the analytics, so one list of steps shows their
    // relative order. A missing city is written as "-".
    auto push = [&](const Handler::Push& request) {
        const auto& more = std::get<Handler::Push::moreLodging>(request.value);
        recorder->note("push " + more.country->keyName() + "/" + (more.city ? more.city->keyName() : "-"));
    };
    // No country: no analytics, no callback.
    moreButton(koz_accommodation::lodgingSections(
                   answer(R"({"offers_parent": {"city_info": {"key_name": "osaka"}}, "offers": )" + offers(1) + "}"), push))
        ->buttonAction();
    EXPECT_TRUE(recorder->steps().empty());

    moreButton(koz_accommodation::lodgingSections(answer(R"({"offers_parent": )" + std::string(kOsaka) +
                                                         R"(, "offers": )" + offers(1) + "}"),
                                                  push))
        ->buttonAction();
    moreButton(koz_accommodation::lodgingSections(
                   answer(R"({"offers_parent": {"country_info": {"key_name": "japan"}}, "offers": )" + offers(1) + "}"),
                   push))
        ->buttonAction();
    // Two presses leave three steps each, with the push last. The second answer has a country but
    // no city, and that is enough to go on.
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"fir:click_morelodge", "event", "push japan/osaka",
                                                           "fir:click_morelodge", "event", "push japan/-"}));
    // Index 0 is the Osaka press, since the earlier press without a country recorded nothing.
    const auto& first = std::get<KOZStatistics::event::clickMoreLodgingOffers>(recorder->events[0].value);
    EXPECT_EQ(first.city, std::optional<std::string>("osaka"));
    EXPECT_EQ(first.country, std::optional<std::string>("japan"));
    EXPECT_EQ(text(lastRecord("click_morelodge")->parameters, "section_name"), "popular_lodge");
}

TEST_F(AccommodationMoreTest, GuesthouseWishCallbackCountsAddsTwiceAndRemovalsOnce) {
    auto sections = koz_accommodation::lodgingSections(answer(R"({"offers": )" + offers(2) + "}"), nullptr);
    // Guards the indexing below. The four sections are title, banners, tiles and button, so
    // sections[2]->items[1] is the second tile, offer 2.
    ASSERT_EQ(sections.size(), 4u);
    auto tile = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(sections[2]->items[1]);
    ASSERT_TRUE(tile);
    auto wished = tile->wishActionCompleteHandler();
    ASSERT_TRUE(wished);
    // Adding posts to the analytics and then sends a click; removing sends only a click. That
    // makes the three steps expected below.
    wished(tile->offer(), true);
    wished(tile->offer(), false);
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"fir:add_to_wishlist", "click", "click"}));
    auto record = lastRecord("add_to_wishlist");
    EXPECT_EQ(text(record->parameters, "section_name"), "popular_lodge");
    EXPECT_EQ(text(record->parameters, "item_id"), "2");
    // "lodge" is the offer's category code and "lodging" its type, both set in offers(); the two
    // are easily swapped.
    EXPECT_EQ(text(record->parameters, "item_category"), "lodge");
    EXPECT_EQ(text(record->parameters, "content_type"), "lodging");
    EXPECT_EQ(text(record->parameters, "theme_id"), "<none>");
    // Index 1 is the click sent by the removal. It carries the addToWishlist type as well, with
    // the same offer id.
    const auto& click = std::get<KOZStatistics::click::offerlistV3>(recorder->clicks[1].value);
    const auto& wish = std::get<KOZStatistics::click::OfferlistV3::addToWishlist>(click.type.value);
    EXPECT_EQ(wish.id, 2);
    EXPECT_EQ(wish.channel, "offer_list");
}

}  // namespace

}  // namespace koz_accommodation_list_sections_tests
