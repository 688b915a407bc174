// The fixture API's world as a whole: every answer its places lead to is
// rendered, and every link in them resolves, every count equals the list it
// counts, and an offer reads the same in every answer that carries it.
#include "tools/fixture-api/FixtureState.h"

#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// The phone's now every answer is made at: 2026-12-17T13:50:00+09:00.
constexpr double kNow = 1797483000.0;

// The world of the bundled fixtures, asked as the application asks, with
// every answer kept by its path.
class WorldCrawl {
public:
    // The load result is kept instead of asserted, because gtest's ASSERT macros return from a
    // void function and cannot stand in a constructor. SetUp checks it before a test body runs.
    WorldCrawl() { loaded_ = state_.load(KOZ_FIXTURES_DIR, error_); }
    bool loaded() const { return loaded_; }
    const std::string& error() const { return error_; }

    // The answer of GET `target` ("/v2/offers?city=osaka"): its status and body.
    std::pair<int, Json> get(const std::string& target) {
        // The key is the exact target text, so the same fields in another order count as another
        // answer and are sent again. A failing answer is kept like a good one. The key says
        // nothing of who asks or of what has changed since, which is why signIn and change both
        // empty the map.
        if (auto kept = answers_.find(target); kept != answers_.end()) return kept->second;
        return answers_[target] = send("GET", target, signedIn_);
    }

    // Every later answer is the signed-in traveller's (or a visitor's).
    void signIn(bool traveller) {
        // Answers kept under the previous identity would otherwise be handed to the new one, since
        // the map's key holds the target alone. Faults already collected stay.
        signedIn_ = traveller;
        answers_.clear();
    }

    // A change the traveller asks (`target` carries its fields as a query);
    // every answer is asked anew after it.
    std::pair<int, Json> change(const std::string& method, const std::string& target) {
        // The map is emptied before the request, whatever its outcome: a refused change costs some
        // repeated requests, while a kept answer would show the state from before it. The change's
        // own answer is not kept, so asking it twice sends it twice.
        answers_.clear();
        // A change is sent with the traveller's token even while signedIn_ is false, so a test
        // that reads as a visitor can still change the world.
        return send(method, target, true);
    }

    // The data of an answer that must succeed; a fault names it otherwise.
    Json data(const std::string& target, const std::string& why) {
        const auto [status, body] = get(target);
        // A body that is no JSON arrives here as a discarded value, which is not an object, so it
        // is a fault even with status 200. Callers get an empty object and go on, so one bad
        // answer does not hide those after it; they read members with a default or test for
        // empty() first.
        if (status != 200 || !body.is_object()) {
            fault(why + ": " + target + " answered " + std::to_string(status));
            return Json::object();
        }
        // A successful answer without `data` gives an empty object and no fault here. The callers'
        // defaults, such as -1 for a count, then make the missing value show up in their own
        // comparisons.
        return body.value("data", Json::object());
    }

    // How many entries of `member` every page of a paged list holds, and its stated total.
    std::pair<long, long> listed(const std::string& target, const std::string& member) {
        // A target that already carries a query takes the page as one more field. A second "?"
        // would end up inside the last field's value, because send splits at the first one.
        const char* joint = target.find('?') == std::string::npos ? "?" : "&";
        long count = 0, total = -1;
        // `pages` starts at 1 so the first page is asked, and each answer then states how far to
        // go. The bound of 50 stops the loop after page 49 if the stated page count is huge or
        // keeps growing.
        for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
            const Json answer = data(target + joint + "page=" + std::to_string(page), "a page of a list");
            const Json pagination = answer.value("pagination", Json::object());
            // A page that fails reads as an empty answer: total_pages falls back to 1, which ends
            // the loop, and the total falls back to -1. With three pages of which the second
            // fails, the result is the first page's count and a total of -1, so the two can't
            // agree.
            pages = pagination.value("total_pages", 1L);
            total = pagination.value("total_count", -1L);
            count += static_cast<long>(answer.value(member, Json::array()).size());
        }
        return {count, total};
    }

    // The text is the identity of a fault: a card reached from many lists with the same wording is
    // reported once. Tests turn the set into failures at their end, so one run shows all that was
    // found.
    void fault(const std::string& text) { faults.insert(text); }
    std::set<std::string> faults;

private:
    std::pair<int, Json> send(const std::string& method, const std::string& target, bool traveller) {
        // When the target has no query, find gives npos and substr takes the whole target as the
        // path. A visitor is a request with an empty token.
        FixtureRequest request{method, target.substr(0, target.find('?')), {}, traveller ? "fixture-traveller-token" : "",
                               "127.0.0.1:1"};
        if (auto query = target.find('?'); query != std::string::npos) {
            std::string rest = target.substr(query + 1);
            // The loop runs while `at` is at most the size, and `end` is held to the size, so the
            // last field needs no "&" behind it. For "city=osaka&page=2", 17 characters long,
            // `end` is 10 and then 17; `at` becomes 18 and the loop stops.
            for (std::size_t at = 0; at <= rest.size();) {
                const auto end = std::min(rest.find('&', at), rest.size());
                const std::string pair = rest.substr(at, end - at);
                const auto equals = pair.find('=');
                // Nothing is percent-decoded, so Korean words and names such as "landmarks[]" are
                // written raw in the targets. The split is at the first "=", so a value may
                // contain more of them. A field without "=" gets an empty value, and an empty
                // piece, as between two "&", is dropped.
                if (!pair.empty()) request.fields.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
                at = end + 1;
            }
        }
        // Requests are all made at kNow, so answers that depend on the clock are the same in every
        // run.
        auto answer = state_.answer(request, kNow);
        // When the state gives no answer the result stays 404 with a null body. A caller can tell
        // that from a real not-found answer by the body, as the not-found test does. Parsing is
        // told not to throw, so broken JSON becomes a discarded value that data() reports.
        std::pair<int, Json> result{404, Json()};
        if (answer) result = {answer->status, Json::parse(answer->body, nullptr, false)};
        return result;
    }

    FixtureState state_;
    bool signedIn_ = false;
    bool loaded_ = false;
    std::string error_;
    // Holds answers of one identity and one state of the world at a time; see signIn and change.
    std::map<std::string, std::pair<int, Json>> answers_;
};

// Ids appear as numbers in some places and as strings in others, and both 101 and "101" become 101
// here. They can then be put into paths, used as map keys and compared without regard to their
// JSON type. A null becomes the word null.
std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// An offer card's facts, each compared with the offer's own page.
void checkOfferCard(WorldCrawl& world, const Json& card, const std::string& where) {
    // The caller must have checked that the card holds an `id`: operator[] on a const Json may not
    // be asked for a missing member. walk does so before it calls.
    const std::string id = textOf(card["id"]);
    const Json page = world.data("/v2/offers/" + id, "an offer " + where + " links").value("offer", Json::object());
    // The failed page has already been recorded by data(), and comparing with an empty page would
    // add nothing but noise.
    if (page.empty()) return;
    // The comparison is of JSON values, so the type counts: the number 101 on a card and the text
    // "101" on the page are a fault even though they print alike to a reader.
    const auto same = [&](const char* fact, const Json& onCard, const Json& onPage) {
        if (onCard != onPage) world.fault("offer " + id + "'s " + fact + " reads " + onCard.dump() + " " + where + ", " + onPage.dump() + " on its page");
    };
    if (card.contains("title")) same("title", card["title"], page["title"]);
    // Of a price, its `present` text is what must agree; other members may differ between card and
    // page. A card without the price, or without that text, is not held to it.
    for (const char* price : {"main_price", "original_price"})
        if (card.contains(price) && card[price].contains("present")) same(price, card[price]["present"], page[price]["present"]);
    for (const char* fact : {"reviews_count", "score", "type", "city", "category_info"})
        if (card.contains(fact)) same(fact, card[fact], page[fact]);
    // Some cards state the review count under this other name; it is held to the same
    // reviews_count of the page.
    if (card.contains("total_traveler_reviews")) same("review count", card["total_traveler_reviews"], page["reviews_count"]);
    if (card.contains("guide") && card["guide"].contains("id")) same("guide", card["guide"]["id"], page["guide"]["id"]);
    // Three numbers have to be one: the count on the offer's page, the entries its review pages
    // really hold, and the total those pages state. A page stating 3 passes with lists of 2 and 1
    // entries that state a total of 3. A missing count reads as -1 and fails.
    const auto [reviews, total] = world.listed("/v2/offers/" + id + "/reviews", "reviews");
    if (reviews != page.value("reviews_count", -1L) || total != reviews)
        world.fault("offer " + id + " counts " + page.value("reviews_count", Json()).dump() + " reviews, its review list holds " + std::to_string(reviews));
}

// Every link inside `node` (a member named `member` of its parent) resolves.
void walk(WorldCrawl& world, const Json& node, const std::string& member, const std::string& where,
          std::deque<std::string>& next) {
    // Entries keep the name of the array that holds them: an object inside "cities" is walked with
    // the member name "cities", not with its index. The sets below depend on this to know what an
    // entry is.
    if (node.is_array()) {
        for (const auto& item : node) walk(world, item, member, where, next);
        return;
    }
    if (!node.is_object()) return;
    static const std::set<std::string> cityMembers = {"city_info", "city_infos", "cities", "hotel_city_infos",
                                                      "lodging_city_infos", "popular_cities", "child_areas"};
    static const std::set<std::string> countryMembers = {"country_info", "country_infos", "lodgings_countries", "root_areas"};
    // An offer card is known by its shape, not by the member holding it, so a card in a new kind
    // of section is checked without a change here. An id with a title alone is not enough, as
    // other entries may have both.
    if (node.contains("id") && node.contains("title") && (node.contains("main_price") || node.contains("category_info"))) {
        checkOfferCard(world, node, "in " + where);
        // Offer pages are the one kind of link put on the queue to be walked in turn. Cities,
        // countries and guides are asked below to see that they resolve; their answers are walked
        // if they are among the seeds. The caller's record of visited targets stops pages that
        // link to each other from going round for ever.
        next.push_back("/v2/offers/" + textOf(node["id"]));
    }
    const std::string key = node.value("key_name", node.value("code", std::string()));
    // An object counts as a city either by the member it stands in or by its own `type`. A
    // nameless one is skipped, since there would be no key to ask with.
    if (!key.empty() && (cityMembers.contains(member) || node.value("type", "") == "city")) {
        world.data("/v2/cities?key_name=" + key, "a city " + where + " names");
    } else if (!key.empty() && (countryMembers.contains(member) || node.value("type", "") == "country")) {
        world.data("/v2/countries?key_name=" + key, "a country " + where + " names");
    }
    // A landmark's stated count is held to both the entries of its list and the list's stated
    // total. Landmarks that state no count are left alone, and so is their list.
    if (member == "landmarks" && node.contains("offers_count")) {
        const auto [count, total] = world.listed("/v2/offers?landmarks[]=" + key, "offers");
        if (count != node["offers_count"].get<long>() || total != count)
            world.fault("the landmark " + key + " " + where + " counts " + node["offers_count"].dump() + ", its list holds " + std::to_string(count));
    }
    // A theme's card counts its list wherever it states a count; the themes'
    // list and the tour-and-ticket home's carousel always do ("· 3개").
    const bool themes = member == "themes" || member == "main_themes" || member == "experience_featured_themes";
    const bool counted = member == "main_themes" || where.starts_with("/v2/themes");
    // An entry of these lists may be the theme itself or wrap it in a `theme` member; from here on
    // `theme` is the inner object in both cases. Without the unwrapping the id and count of a
    // wrapped theme would be missed.
    const Json& theme = themes && node.contains("theme") ? node["theme"] : node;
    if (themes && theme.contains("id")) {
        const auto [count, total] = world.listed("/v2/offers?theme_id=" + textOf(theme["id"]), "offers");
        // Four things are faults: a count missing where one is required, a count that differs from
        // the list, an empty list, and a stated total that differs. A theme that states 0 and
        // lists nothing is therefore still a fault, as it leads the traveller nowhere.
        if ((counted && !theme.contains("offers_count")) ||
            (theme.contains("offers_count") && count != theme["offers_count"].get<long>()) || count == 0 || total != count)
            world.fault("the theme " + textOf(theme["id"]) + " " + where + " counts " + theme.value("offers_count", Json()).dump() + ", its list holds " + std::to_string(count));
    }
    if (member == "guide" && node.contains("id")) {
        const Json guide = world.data("/v2/guides/" + textOf(node["id"]), "a guide " + where + " names");
        // The name may be given as `name` or `username`, with `name` taken first; the guide's own
        // page is read by `name` only.
        const std::string name = node.value("name", node.value("username", std::string()));
        if (!guide.empty() && guide.value("name", std::string()) != name)
            world.fault("guide " + textOf(node["id"]) + " is " + name + " " + where + ", " + guide.value("name", std::string()) + " on its page");
    }
    if (node.contains("link_for_ios")) {
        const std::string link = node["link_for_ios"].get<std::string>();
        if (link.starts_with("koz://offers")) world.data("/v2" + link.substr(5), "a banner " + where + " links");
    }
    // Recursion goes into all members, including those of objects matched above, so a guide or
    // city inside an offer card is checked too. The member's name is handed down as the meaning of
    // what it holds.
    for (const auto& [name, value] : node.items()) walk(world, value, name, where, next);
}

// gtest builds a new fixture object for each test, so kept answers, collected faults and reviews
// written in one test do not reach the next. A failed ASSERT in SetUp keeps the test body from
// running on an unloaded world.
class WorldCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.loaded()) << world.error(); }

    // The answers every place of the world leads to.
    std::vector<std::string> seeds() {
        // The second page of the themes has to be named here to be read, because walk queues offer
        // pages and does not follow pagination. A target that appears more than once does no harm:
        // the crawl skips it and get() keeps its answer.
        std::vector<std::string> targets = {"/v2/cities/popular", "/v2/regions", "/v2/accommodations", "/v2/experiences",
                                            "/v2/themes", "/v2/themes?page=2", "/v2/offers/hot-deal", "/v2/offers",
                                            "/v2/search"};
        // Building the list asks the API itself: regions give countries, and each country gives
        // its cities. Those requests go through data(), so a region or country that fails is among
        // the faults of a test that reports them, and the answers are kept for the later visit.
        for (const auto& region : world.data("/v2/regions", "the regions").value("region_infos", Json::array()))
            for (const auto& country : region.value("country_infos", Json::array())) {
                const std::string key = country["key_name"];
                for (const std::string path : {"/v2/countries?key_name=", "/v2/countries/popular-cities?key_name=",
                                               "/v2/landmarks?country=", "/v2/accommodations/lodgings?country=",
                                               "/v2/hotels?country=", "/v2/offers?country=", "/v2/offers/hot-deal?area="})
                    targets.push_back(path + key);
                targets.push_back("/v2/countries/" + key);
                for (const auto& city : world.data("/v2/countries/popular-cities?key_name=" + key, "a country's cities")
                                            .value("city_infos", Json::array())) {
                    // Country comes first and city second, and other tests rely on it: they pick
                    // targets that start with "/v2/offers?country=" and contain "&city=", and cut
                    // the city's key out behind that mark.
                    const std::string place = "country=" + key + "&city=" + city["key_name"].get<std::string>();
                    targets.push_back("/v2/cities?key_name=" + city["key_name"].get<std::string>());
                    for (const std::string path : {"/v2/offers?", "/v2/landmarks?", "/v2/hotels?", "/v2/accommodations/lodgings/offers?",
                                                   "/v2/accommodations/hotels/offers?", "/v2/offers/check-categories?"})
                        targets.push_back(path + place);
                    // Searches use the city's shown name instead of its key. The suggestion test
                    // takes the name back by cutting off this same prefix, so the two have to
                    // change together.
                    targets.push_back("/v2/search?query=" + city["name"].get<std::string>());
                    targets.push_back("/v2/search/reviews?query=" + city["name"].get<std::string>());
                }
            }
        return targets;
    }

    WorldCrawl world;
};

TEST_F(WorldCatalogueTest, EveryLinkOfEveryAnswerResolvesAndAnOfferReadsTheSameEverywhere) {
    std::deque<std::string> next;
    for (const auto& target : seeds()) next.push_back(target);
    std::set<std::string> seen;
    while (!next.empty()) {
        // A copy is needed, because pop_front destroys the string a reference would point to and
        // walk pushes to the same queue.
        const std::string target = next.front();
        next.pop_front();
        // Offers link to lists and lists to offers, so without this record the crawl would not
        // end. The target is marked before it is walked, which also covers a page that links to
        // itself.
        if (!seen.insert(target).second) continue;
        walk(world, world.data(target, "a page of the world"), "data", target, next);
    }
    // A world that loads but leads nowhere has no faults to show; the lower bound keeps the test
    // from passing on it.
    EXPECT_GT(seen.size(), 100U) << "the world's places lead to too few answers";
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

// Every banner of the catalogue links what the handler of its place opens:
// the home's video row hands only an in-app or an outside web page on (a
// "koz://web?" or "koz://externalweb?" link whose url is an https address);
// every other place opens its link through the router, which takes the
// application's own links and https addresses.
TEST_F(WorldCatalogueTest, EveryBannerLinksWhatItsPlacesHandlerOpens) {
    // The file is read directly, since the answers may not show every banner it holds. A missing
    // or broken file parses to a discarded value, and the assertion below stops the test.
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "collections.json");
    const Json collections = Json::parse(in, nullptr, false);
    ASSERT_TRUE(collections.is_object());
    const auto webAddress = [](const std::string& link) {
        // The question mark belongs to the prefix, so a longer host name that begins with "web"
        // does not match. Once a prefix fits, the answer is decided there: the url field may
        // follow other fields, but it has to begin with https.
        for (const std::string prefix : {"koz://web?", "koz://externalweb?"})
            if (link.starts_with(prefix)) return link.find("url=https://", prefix.size()) != std::string::npos;
        return false;
    };
    long videos = 0;
    for (const auto& banner : collections.value("banners", Json::array())) {
        // A banner without a link opens nothing and has no rule to keep.
        if (!banner.contains("link")) continue;
        const std::string link = banner["link"].get<std::string>();
        const std::string place = banner.value("place", std::string());
        const std::string where = "banner " + textOf(banner["id"]) + " of " + place + " links " + link;
        if (place == "home_video") {
            ++videos;
            EXPECT_TRUE(webAddress(link)) << where << ", which the video row does not open";
        } else {
            EXPECT_TRUE((link.starts_with("koz://") && link.size() > 6) || link.starts_with("https://")) << where;
        }
        // A link to offers is also asked of the API, whatever the banner's place. A failed answer
        // is collected and reported with the others at the end.
        if (link.starts_with("koz://offers")) world.data("/v2" + link.substr(5), where);
    }
    // If the place were renamed in the catalogue, the stricter rule would be applied to no banner;
    // this notices it.
    EXPECT_GT(videos, 0);
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

TEST_F(WorldCatalogueTest, EveryCountEqualsTheListItCounts) {
    for (const auto& target : seeds()) {
        // seeds() is used as the list of countries here: the one target per country with this
        // beginning is taken and the rest are skipped.
        if (!target.starts_with("/v2/countries?key_name=")) continue;
        const std::string key = target.substr(target.find('=') + 1);
        const Json country = world.data(target, "a country");
        const auto cities = world.data("/v2/countries/popular-cities?key_name=" + key, "its cities").value("city_infos", Json::array());
        // The default of -1 can't equal a size, so a country that leaves out its count fails
        // instead of passing as zero. The counts below use the same default.
        EXPECT_EQ(country.value("cities_count", -1L), static_cast<long>(cities.size())) << key;
        // The country's count is compared with the entries found by paging through its list, not
        // with the total that list states.
        EXPECT_EQ(country.value("offers_count", -1L), world.listed("/v2/offers?country=" + key, "offers").first) << key;
        for (const auto& city : country.value("city_infos", Json::array())) {
            const std::string list = "/v2/offers?country=" + key + "&city=" + city["key_name"].get<std::string>();
            EXPECT_EQ(city.value("offers_count", -1L), world.listed(list, "offers").first) << list;
            // Each category chip counts what its list holds, and the chips the whole list.
            long chips = 0;
            for (const auto& chip : world.data(list, "a city's list").value("categories", Json::array())) {
                // The chips are added up while each is checked, for the comparison after the loop.
                // Each chip's own list is asked with its category added to the city's query, and
                // the entries, the stated total and the chip must agree.
                chips += chip["count"].get<long>();
                const auto [count, total] = world.listed(list + "&categories[]=" + chip["code"].get<std::string>(), "offers");
                EXPECT_EQ(chip["count"].get<long>(), count) << list << " " << chip["code"];
                EXPECT_EQ(total, count) << list << " " << chip["code"];
            }
            // The chips have to split the list without overlap or rest: chips of 4, 2 and 1 need a
            // list of 7. An offer counted under two categories, or under none, breaks the sum even
            // when each chip agrees with its own list.
            EXPECT_EQ(chips, world.listed(list, "offers").first) << list;
        }
    }
    // A review list's score summary adds up to its count.
    for (const std::string path : {"/v2/offers/101/reviews", "/v2/guides/7/reviews"}) {
        const Json reviews = world.data(path, "a review list");
        long summed = 0;
        for (const auto& summary : reviews.value("review_score_summaries", Json::array())) summed += summary["count"].get<long>();
        EXPECT_EQ(summed, reviews["pagination"]["total_count"].get<long>()) << path;
        // An empty review list would satisfy the equality as 0 and 0, so these two lists must hold
        // reviews.
        EXPECT_GT(summed, 0) << path;
    }
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

// The category codes of a catalogue kind as an offer card reads them.
std::string categoryOf(const Json& card) { return card.value("category_info", Json::object()).value("code", std::string()); }

TEST_F(WorldCatalogueTest, AListHoldsOnlyTheKindAndPlaceItIsAskedFor) {
    // The lists a place's page, a tab and a chip ask for, as the
    // application asks them: by group, by category, or both.
    const std::map<std::string, std::set<std::string>> asked = {
        {"group_category=experience", {"guide_tour", "ticket", "activity"}},
        {"group_category=hot_deal", {"airtel"}},
        {"categories[]=airtel&group_category=hot_deal", {"airtel"}},
        {"categories[]=activity&group_category=experience", {"activity"}},
        {"categories[]=lodging", {"lodging"}},
    };
    long lists = 0;
    for (const auto& target : seeds()) {
        // Only lists of one city are taken, so both the kind and the place can be checked on each
        // card. Country-wide lists of the seeds are passed over.
        if (!target.starts_with("/v2/offers?country=") || target.find("&city=") == std::string::npos) continue;
        const std::string place = target.substr(target.find('?') + 1);
        // "&city=" is six characters long, so "country=japan&city=osaka" gives "osaka". The city
        // must be the last field of the target for this to hold, which is how seeds() writes it.
        const std::string city = place.substr(place.find("&city=") + 6);
        for (const auto& [query, kinds] : asked) {
            const std::string list = "/v2/offers?" + query + "&" + place;
            // The pages are walked here instead of with listed(), because the cards themselves are
            // needed. The page limit and the fallback to one page are the same.
            for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
                const Json answer = world.data(list + "&page=" + std::to_string(page), "a list");
                pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
                for (const auto& card : answer.value("offers", Json::array())) {
                    // Counts the cards looked at, over all lists and pages, not the lists. An
                    // empty list is allowed for a city that has nothing of a kind, and the bound
                    // after the loops asks for enough cards altogether.
                    ++lists;
                    EXPECT_TRUE(kinds.contains(categoryOf(card))) << list << " lists " << card["title"] << " of " << categoryOf(card);
                    EXPECT_EQ(card.value("city", std::string()), city) << list << " lists " << card["title"];
                }
            }
        }
    }
    EXPECT_GT(lists, 30) << "the lists of the world's cities hold too few offers";
    // The hot deals, titled by their first kind (에어텔), list its deals when
    // no kind is asked, and each kind its own, in every area.
    const Json kinds = world.data("/v2/offers/hot-deal", "the hot deals").value("categories", Json::array());
    // Both kinds[0] and kinds[1] are read below, so two must be there before the loops begin.
    ASSERT_GE(kinds.size(), 2U);
    for (const std::string area : {"", "&area=japan", "&area=osaka", "&area=thailand"}) {
        // Four areas and three choices of kind make twelve lists: no kind, the first and the
        // second. The codes are taken from the answer, so the test follows the order in which the
        // kinds are stated.
        for (const std::string& kind : {std::string(), textOf(kinds[0]["code"]), textOf(kinds[1]["code"])}) {
            const std::string list = "/v2/offers/hot-deal?order=popular" + area + (kind.empty() ? "" : "&categories[]=" + kind);
            // With no kind asked the first one is expected. The comparison of two truth values
            // then works both ways: each card of the first kind's lists has to be an airtel, and
            // no card of the second kind's may be one.
            const bool airtels = kind.empty() || kind == textOf(kinds[0]["code"]);
            const Json offers = world.data(list, "a hot-deal list").value("offers", Json::array());
            // The loop below would pass on an empty list, so emptiness is checked on its own.
            EXPECT_FALSE(offers.empty()) << list;
            for (const auto& card : offers)
                EXPECT_EQ(categoryOf(card) == "airtel", airtels) << list << " lists " << card["title"];
        }
    }
}

TEST_F(WorldCatalogueTest, AnOffersPageStatesTheKindItsCardShowsAndANameItsPlace) {
    // What the offer's page says it is, by the category its card shows: the
    // type the application reads its kind chip from, and a meeting for tours only.
    struct Kind {
        std::string type;
        bool voucher;
    };
    // Ticket and activity share the type "eticket" and are told apart by the voucher flag, so both
    // have to be compared. A kind added to the catalogue needs an entry here, or the lookup below
    // stops the test.
    const std::map<std::string, Kind> kinds = {{"guide_tour", {"tour", false}}, {"ticket", {"eticket", false}},
                                               {"activity", {"eticket", true}}, {"lodging", {"lodging", false}},
                                               {"airtel", {"hotdeal", false}}};
    std::set<std::string> cities;
    for (const auto& target : seeds())
        if (target.starts_with("/v2/cities?key_name="))
            cities.insert(world.data(target, "a city").value("city_info", Json::object()).value("name", std::string()));
    // A failed or nameless city page gives an empty name, and an empty text is found in any title.
    // It would then count as named by each of them.
    cities.erase("");
    ASSERT_GE(cities.size(), 5U);
    std::set<std::string> seen;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/offers?page=" + std::to_string(page), "every offer");
        pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
        for (const auto& card : answer.value("offers", Json::array())) {
            const std::string id = textOf(card["id"]);
            const Json offer = world.data("/v2/offers/" + id, "an offer's page").value("offer", Json::object());
            // The category comes from the card and the type from the page, so the two answers are
            // checked against each other. The assertion has to come before the iterator is read,
            // since a category outside the table gives end().
            const auto kind = kinds.find(categoryOf(card));
            ASSERT_NE(kind, kinds.end()) << id << " is of " << categoryOf(card);
            seen.insert(kind->first);
            EXPECT_EQ(offer.value("type", std::string()), kind->second.type) << id;
            EXPECT_EQ(offer.value("voucher", false), kind->second.voucher) << id;
            // The comparison goes both ways: a tour without a meeting time fails, and so does a
            // ticket, stay or deal that has one.
            EXPECT_EQ(offer.contains("meeting_time"), kind->second.type == "tour") << id;
            // A title that names a city names the offer's own.
            const std::string title = offer.value("title", std::string());
            const Json places = offer.value("city_infos", Json::array());
            const std::string own = places.empty() ? std::string() : places[0].value("name", std::string());
            // A title may name several cities as long as its own is among them, for instance a day
            // trip from one city to another. A title naming no city at all passes. The own place
            // is the first of the offer's city_infos.
            for (const auto& city : cities) {
                if (title.find(city) != std::string::npos) {
                    EXPECT_NE(title.find(own), std::string::npos) << id << " " << title << " lies in " << own;
                }
            }
        }
    }
    // Without this, a kind with no offers would leave its row of the table untested.
    EXPECT_EQ(seen.size(), kinds.size()) << "every kind of offer has one";
}

TEST_F(WorldCatalogueTest, AnIdOrPlaceTheWorldDoesNotHoldAnswersTheNotFoundEnvelope) {
    for (const std::string target : {"/v2/offers/999999", "/v2/offers/999999/reviews", "/v2/guides/999",
                                     "/v2/cities?key_name=atlantis", "/v2/countries?key_name=atlantis",
                                     "/v2/countries/atlantis", "/v2/offers?country=greece&city=atlantis",
                                     "/v2/landmarks?country=atlantis", "/v2/offers/hot-deal?area=atlantis"}) {
        // get() is used and not data(), which would record the wanted 404 as a fault.
        const auto [status, body] = world.get(target);
        EXPECT_EQ(status, 404) << target;
        // Both sides are parsed and written out again, so spacing and the order of members do not
        // matter. A route the state does not answer also has status 404 but a null body, and this
        // comparison tells the two apart.
        EXPECT_EQ(body.dump(), Json::parse(FixtureState::notFoundBody()).dump()) << target;
    }
}

// Every offer of the world, by id, as the catalogue's full list pages them.
std::vector<std::string> everyOffer(WorldCrawl& world) {
    // Ids are returned in the order of the list, as text. A failed page ends the walk early and is
    // recorded as a fault, which a caller sees only if it reports the faults.
    std::vector<std::string> ids;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/offers?page=" + std::to_string(page), "every offer");
        pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
        for (const auto& card : answer.value("offers", Json::array())) ids.push_back(textOf(card["id"]));
    }
    return ids;
}

// Every entry of `member` on every page of a paged list.
std::vector<Json> entries(WorldCrawl& world, const std::string& target, const std::string& member) {
    // Walks the pages as WorldCrawl::listed does but returns the entries instead of counting them.
    // They are copies, so they stay valid after change() or signIn() empties the kept answers. An
    // answer without `member` adds nothing.
    std::vector<Json> all;
    const char* joint = target.find('?') == std::string::npos ? "?" : "&";
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data(target + joint + "page=" + std::to_string(page), "a page of a list");
        pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
        for (const auto& entry : answer.value(member, Json::array())) all.push_back(entry);
    }
    return all;
}

TEST_F(WorldCatalogueTest, AnOffersPageOffersAReviewExactlyWhenAPastTripOfItAwaitsOne) {
    world.signIn(true);
    // An offer can have several past trips, so a set is kept for each. The page may name any one
    // of them.
    std::map<std::string, std::set<std::string>> waiting;  // offer: its trips waiting for a review
    for (const auto& trip : world.data("/v2/traveler/reservations/finish", "the past trips").value("unreviewed_reservations", Json::array()))
        waiting[textOf(trip["offer_id"])].insert(textOf(trip["id"]));
    ASSERT_FALSE(waiting.empty()) << "no past trip waits for a review";
    for (const auto& id : everyOffer(world)) {
        const Json page = world.data("/v2/offers/" + id, "an offer's page");
        const auto trips = waiting.find(id);
        if (trips == waiting.end()) {
            // The text after << is evaluated only when the check fails, so the member is read only
            // where it exists.
            EXPECT_FALSE(page.contains("unreviewed_reservation_id")) << "offer " << id << " offers a review of " << page["unreviewed_reservation_id"];
            continue;
        }
        // The member is read on the next line, and a const Json may not be asked for one it lacks.
        ASSERT_TRUE(page.contains("unreviewed_reservation_id")) << "offer " << id << " offers no review of its past trip";
        const std::string trip = textOf(page["unreviewed_reservation_id"]);
        EXPECT_TRUE(trips->second.contains(trip)) << "offer " << id << " offers a review of " << trip;
        // The form the page leads to is that trip's, of this offer.
        const Json form = world.data("/v2/traveler/reservations/" + trip + "/review/new", "a review form");
        EXPECT_EQ(textOf(form.value("offer", Json::object()).value("id", Json())), id) << trip;
        // The default is true, so a form that leaves the member out fails as well. The spelling of
        // the name is the one the answer uses.
        EXPECT_EQ(form.value("reviewed_traverler", true), false) << trip;
    }
    // A trip ahead has no review form, and a visitor is offered no review.
    EXPECT_EQ(world.get("/v2/traveler/reservations/501/review/new").first, 404);
    // Besides changing the identity this drops the traveller's kept pages; otherwise the loop
    // would read those again and find the review offers in them.
    world.signIn(false);
    for (const auto& [id, trips] : waiting)
        EXPECT_FALSE(world.data("/v2/offers/" + id, "an offer's page").contains("unreviewed_reservation_id")) << id;
}

// What every screen holding an offer's reviews reads of them: the count and
// score of its page, card and guide, the review lists, and the search's reviews.
struct ReviewReach {
    // Counts missing from an answer are set to -1 where they are read, while cardCount stays 0 if
    // the offer is not on the city's list. In either case the comparisons with the page's count
    // fail.
    long pageCount = 0, cardCount = 0, listCount = 0, summaryCount = 0, guideCount = 0, guideListCount = 0;
    double pageScore = 0, guideScore = 0;
    bool listed = false, searched = false, awaits = false;
};

ReviewReach reviewReach(WorldCrawl& world, const std::string& offer, const std::string& guide, const std::string& city,
                        const std::string& message) {
    ReviewReach reach;
    // All of these answers are asked again after a change(), which has emptied the kept ones, so
    // one call gives a picture of a single state. The guide and the city must be the offer's own,
    // for nothing here checks that they are.
    const Json page = world.data("/v2/offers/" + offer, "the reviewed offer");
    reach.pageCount = page["offer"].value("reviews_count", -1L);
    reach.pageScore = page["offer"].value("score", -1.0);
    reach.awaits = page.contains("unreviewed_reservation_id");
    for (const auto& card : entries(world, "/v2/offers?city=" + city, "offers"))
        if (textOf(card["id"]) == offer) reach.cardCount = card.value("reviews_count", -1L);
    // The entries are counted by paging, independently of any total stated. `listed` looks for the
    // exact message, so the caller must choose a text that no other review has.
    const auto reviews = entries(world, "/v2/offers/" + offer + "/reviews", "reviews");
    reach.listCount = static_cast<long>(reviews.size());
    for (const auto& review : reviews) reach.listed = reach.listed || review.value("message", std::string()) == message;
    // The summary is read from the list's own answer, and its counts per score are added up to be
    // compared with the number of reviews.
    for (const auto& summary : world.data("/v2/offers/" + offer + "/reviews", "the reviews").value("review_score_summaries", Json::array()))
        reach.summaryCount += summary.value("count", 0L);
    const Json guidePage = world.data("/v2/guides/" + guide, "the offer's guide");
    reach.guideCount = guidePage.value("reviews_count", -1L);
    reach.guideScore = guidePage.value("score", -1.0);
    reach.guideListCount = static_cast<long>(entries(world, "/v2/guides/" + guide + "/reviews", "reviews").size());
    // The offer's title is used as the search query, and the message is then looked for on all
    // pages of the result.
    for (const auto& review : entries(world, "/v2/search/reviews?query=" + page["offer"].value("title", std::string()), "reviews"))
        reach.searched = reach.searched || review.value("message", std::string()) == message;
    return reach;
}

TEST_F(WorldCatalogueTest, AReviewWrittenEditedOrDeletedReachesEveryCountScoreAndList) {
    world.signIn(true);
    const std::string message = "다시 가고 싶은 밤이었어요";
    // The baseline for all steps. It must be taken before the first change, and the trip must
    // still be waiting for its review, or "one more than before" would mean nothing.
    const ReviewReach before = reviewReach(world, "101", "7", "osaka", message);
    ASSERT_TRUE(before.awaits) << "offer 101's past trip does not wait for its review";
    struct Step {
        const char* name;
        const char* method;
        std::string target;
        long added;  // reviews more than before
        bool shown;  // the written review is listed and searched
    };
    // The steps depend on their order, each starting from the state the last one left. `added` is
    // counted from the baseline and not from the previous step, so the second is again 1: writing
    // over a review must not add another. The third has to bring everything back.
    const Step steps[] = {
        {"written with one star", "POST", "/v2/traveler/reservations/9101/review?score=1&message=" + message, 1, true},
        {"rewritten with five", "POST", "/v2/traveler/reservations/9101/review?score=5&message=" + message, 1, true},
        {"deleted", "DELETE", "/v2/traveler/reservations/9101/review", 0, false},
    };
    double firstScore = 0;
    for (const auto& step : steps) {
        // change() empties the kept answers, so the reach read next is the new state. A refused
        // step ends the test, as the later ones build on it.
        ASSERT_EQ(world.change(step.method, step.target).first, 200) << step.name;
        const ReviewReach after = reviewReach(world, "101", "7", "osaka", message);
        EXPECT_EQ(after.pageCount, before.pageCount + step.added) << step.name;
        EXPECT_EQ(after.cardCount, after.pageCount) << step.name;
        EXPECT_EQ(after.listCount, after.pageCount) << step.name;
        EXPECT_EQ(after.summaryCount, after.pageCount) << step.name;
        EXPECT_EQ(after.guideCount, before.guideCount + step.added) << step.name;
        EXPECT_EQ(after.guideListCount, after.guideCount) << step.name;
        EXPECT_EQ(after.listed, step.shown) << step.name;
        EXPECT_EQ(after.searched, step.shown) << step.name;
        EXPECT_EQ(after.awaits, !step.shown) << step.name;
        // After the deletion the scores must equal the baseline exactly, without a tolerance,
        // although they are floating-point numbers. A score that kept a trace of the deleted
        // review would fail here.
        if (step.added == 0) {
            EXPECT_EQ(after.pageScore, before.pageScore) << step.name;
            EXPECT_EQ(after.guideScore, before.guideScore) << step.name;
        } else if (firstScore == 0) {
            // firstScore is still 0 only at the first writing, which is how the two writing steps
            // are told apart. The second is compared with this value and not with the baseline,
            // since five stars need not lie above the old average.
            firstScore = after.pageScore;
            EXPECT_LT(after.pageScore, before.pageScore) << step.name;  // one star lowers it
            EXPECT_LT(after.guideScore, before.guideScore) << step.name;
        } else {
            EXPECT_GT(after.pageScore, firstScore) << step.name;  // five stars instead of one
        }
    }
    // The traveller's review of another trip stands among its offer's reviews.
    const auto own = world.data("/v2/traveler/reservations/9001/review", "an older review of the traveller's");
    bool among = false;
    for (const auto& review : entries(world, "/v2/offers/4101/reviews", "reviews"))
        among = among || review.value("message", std::string()) == own.value("message", std::string("-"));
    EXPECT_TRUE(among) << "the traveller's review of 4101 is not among its reviews";
}

TEST_F(WorldCatalogueTest, NoReviewLiesAheadOfThePhonesClock) {
    world.signIn(true);
    long seen = 0;
    const auto check = [&](const Json& created, const std::string& where) {
        ++seen;
        // A time can be a number or a text holding one. atof gives 0 for a text that does not
        // begin with a number, and the lower bound below turns that into a fault.
        const double at = created.is_string() ? std::atof(created.get<std::string>().c_str()) : created.get<double>();
        if (!(created.is_number() || created.is_string()) || at <= 0 || at > kNow)
            world.fault("a review of " + where + " is dated " + created.dump());
    };
    for (const auto& id : everyOffer(world)) {
        const std::string list = "/v2/offers/" + id + "/reviews";
        for (const auto& review : entries(world, list, "reviews")) check(review.value("created_at", Json()), list);
        // Partner reviews stand beside the paged ones in a member of their own, so entries() would
        // not see them; they are read from the list's plain answer.
        for (const auto& review : world.data(list, "its reviews").value("istanbul_reviews", Json::array()))
            check(review.value("created_at", Json()), list + " (partner)");
    }
    for (const auto& trip : world.data("/v2/traveler/reservations/finish", "the past trips").value("reviewed_reservations", Json::array()))
        check(trip["review"].value("created_at", Json()), "trip " + textOf(trip["id"]));
    // Guards against review lists that turn out empty, in which case nothing would have been
    // checked.
    EXPECT_GT(seen, 10);
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

// Where a fixture document names a fact of the catalogue: a member naming an
// offer, reservation, guide or place that holds one, or a date.
void statedFacts(const Json& node, const std::string& at, std::vector<std::string>& facts) {
    // These are looked for anywhere inside a member's name, so "offer" also catches "offers" and
    // "offer_id". A name that holds two of them, such as "city_key_name", is recorded twice.
    static const char* const things[] = {"offer", "reservation", "guide", "city", "country", "key_name", "landmark"};
    if (node.is_array()) {
        for (std::size_t index = 0; index < node.size(); ++index) statedFacts(node[index], at + "[" + std::to_string(index) + "]", facts);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [name, value] : node.items()) {
        const std::string where = at + "." + name;
        // A member that holds nothing states no fact: null, a truth value, the number 0 or an
        // empty array or object. A text beginning with https is let through as well, because a
        // path to the offers is not an offer.
        const bool empty = value.is_null() || value.is_boolean() || (value.is_number() && value == 0) ||
                           ((value.is_array() || value.is_object()) && value.empty()) ||
                           (value.is_string() && value.get<std::string>().starts_with("https://"));
        for (const char* thing : things)
            if (name.find(thing) != std::string::npos && !empty) facts.push_back(where + " names " + value.dump());
        // The name alone decides here, so a date member is recorded even when its value is null.
        if (name.ends_with("_date") || name.ends_with("_at")) facts.push_back(where + " is a date");
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            // Looks for four digits, two and two with hyphens between, anywhere in the text. The
            // digits are sampled at places 0, 3 and 9 and the hyphens at 4 and 7; stopping ten
            // characters before the end keeps the last index inside. The cast is needed because
            // isdigit is undefined for negative values, which the bytes of Korean text can be.
            for (std::size_t i = 0; i + 10 <= text.size(); ++i)
                if (std::isdigit(static_cast<unsigned char>(text[i])) && text[i + 4] == '-' && text[i + 7] == '-' &&
                    std::isdigit(static_cast<unsigned char>(text[i + 3])) && std::isdigit(static_cast<unsigned char>(text[i + 9]))) {
                    facts.push_back(where + " dates " + text);
                    break;
                }
        }
        // The search goes on below a member that has already been recorded, so an offer object is
        // reported once for itself and again for what it holds.
        statedFacts(value, where, facts);
    }
}

TEST(WorldFixtureDocumentsTest, NoDocumentStatesAFactTheCatalogueHolds) {
    // The scan finds what it looks for.
    std::vector<std::string> planted;
    statedFacts(Json::parse(R"({"data": {"offer": {"id": 130}, "reservation_id": 501, "user": {"guide": null},
                                         "day": "2026-12-06", "paths": {"offers": "https://x/offers"}}})"),
                "", planted);
    // The three are the offer object, the reservation id and the date under "day". The null guide
    // and the https path named "offers" must stay out, so the count checks both what is found and
    // what is let through.
    EXPECT_EQ(planted.size(), 3U) << ::testing::PrintToString(planted);
    long documents = 0;
    // The iterator does not go into subdirectories, so the catalogue under "world", which is where
    // such facts belong, is not scanned.
    for (const auto& entry : std::filesystem::directory_iterator(KOZ_FIXTURES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name == "routes.json") continue;
        std::ifstream in(entry.path());
        const Json document = Json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << name;
        ++documents;
        std::vector<std::string> facts;
        statedFacts(document, name, facts);
        for (const auto& fact : facts) ADD_FAILURE() << fact;
    }
    // A wrong directory or one without documents would otherwise pass.
    EXPECT_GT(documents, 5);
}

// The texts an offer's card shows, which a search's words are read against:
// its page's title, city, country and kind, and the tags and themes whose
// lists hold it.
std::vector<std::string> shownTexts(WorldCrawl& world, const std::string& id) {
    const Json offer = world.data("/v2/offers/" + id, "a found offer").value("offer", Json::object());
    std::vector<std::string> texts = {offer.value("title", std::string()), offer.value("city_name", std::string()),
                                      offer.value("country_name", std::string()),
                                      offer.value("category_info", Json::object()).value("name", std::string())};
    // Says whether a list holds this offer on any of its pages. The lists are asked again for each
    // offer, but WorldCrawl keeps the answers, so a tag's or theme's list is sent once.
    const auto holds = [&](const std::string& list) {
        for (const auto& card : entries(world, list, "offers"))
            if (textOf(card["id"]) == id) return true;
        return false;
    };
    // Tags and themes are taken from list membership, as the offer's page is not read for them. A
    // tag therefore counts for an offer exactly when asking for that tag finds it.
    for (const auto& tag : world.data("/v2/offers", "every offer").value("tags", Json::array()))
        if (holds("/v2/offers?tags[]=" + tag.get<std::string>())) texts.push_back(tag.get<std::string>());
    for (const auto& theme : entries(world, "/v2/themes", "themes"))
        if (holds("/v2/offers?theme_id=" + textOf(theme["id"]))) texts.push_back(theme.value("title", std::string()));
    return texts;
}

std::vector<std::string> wordsOf(const std::string& query) {
    std::vector<std::string> words;
    std::istringstream in(query);
    // Splits at any white space, so several spaces make no empty word. An empty word would be
    // found in every text and prove nothing.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST_F(WorldCatalogueTest, EverySuggestionFindsOffersAndEachOfferFoundMatchesEveryWord) {
    // What the world suggests: the search's recommended keywords, and the
    // related queries of the empty search and of each city's.
    std::set<std::string> suggested;
    for (const auto& keyword : world.data("/search/paths", "the search's paths").value("recommended_keyword", Json::array()))
        suggested.insert(keyword.get<std::string>());
    // The empty query stands for the search page before anything is typed; the cities' names
    // follow from the seeds.
    std::vector<std::string> asked = {""};
    for (const auto& target : seeds())
        if (target.starts_with("/v2/search?query=")) asked.push_back(target.substr(std::string("/v2/search?query=").size()));
    for (const auto& query : asked)
        for (const auto& related : world.data("/v2/search?query=" + query, "a search").value("suggested_queries", Json::array()))
            suggested.insert(related.get<std::string>());
    for (const std::string named : {"오사카 야경", "오사카 가족여행", "방콕 한국어 가이드"})
        EXPECT_TRUE(suggested.contains(named)) << named << " is not suggested";
    // What an offer shows is gathered once and used for all queries that find it, since gathering
    // it goes through each tag's and theme's list.
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& query : suggested) {
        const auto found = entries(world, "/v2/search/offers?query=" + query, "offers");
        EXPECT_FALSE(found.empty()) << query << " finds nothing";
        for (const auto& offer : found) {
            const std::string id = textOf(offer["id"]);
            if (!texts.contains(id)) texts[id] = shownTexts(world, id);
            // Each word needs one text that contains it, and different words may be found in
            // different texts: the city's name in one and a theme in another is a match. The words
            // are compared as they are written, as parts of a text and without regard to their
            // order.
            for (const auto& word : wordsOf(query)) {
                bool shown = false;
                for (const auto& text : texts[id]) shown = shown || text.find(word) != std::string::npos;
                EXPECT_TRUE(shown) << query << " finds offer " << id << ", which shows no " << word;
            }
        }
    }
    // Words no one offer shows together find nothing, and an offer's words
    // in any order find it.
    struct Case {
        const char* name;
        const char* query;
        const char* holds;  // an offer id, or none: nothing is found
    };
    const Case cases[] = {
        {"title and theme", "오사카 야경", "101"},
        {"words in another order", "야경 오사카", "101"},
        {"country and kind", "일본 티켓", "102"},
        {"two cities", "오사카 방콕", nullptr},
        {"a word no card shows", "오사카 스키", nullptr},
    };
    for (const auto& item : cases) {
        std::set<std::string> ids;
        for (const auto& offer : entries(world, std::string("/v2/search/offers?query=") + item.query, "offers")) ids.insert(textOf(offer["id"]));
        // With an id the search may find other offers too, as long as this one is among them.
        // Without one it has to find nothing, so a search that matched any single word would fail
        // on the two cities.
        if (item.holds) {
            EXPECT_TRUE(ids.contains(item.holds)) << item.name;
        } else {
            EXPECT_TRUE(ids.empty()) << item.name;
        }
    }
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

// The bundled world as the fixture traveller asks it, at the server's time `now`.
class TravellerCatalogue {
public:
    explicit TravellerCatalogue(double now) : now_(now) { EXPECT_TRUE(state_.load(KOZ_FIXTURES_DIR, error_)) << error_; }
    Json data(const std::string& path, std::vector<std::pair<std::string, std::string>> fields = {},
              const std::string& token = "fixture-traveller-token") {
        // The fields go as pairs beside the path, not as a query inside it. An empty token asks as
        // a visitor.
        const FixtureReply reply = askFixture(state_, "GET", path, std::move(fields), token, now_);
        EXPECT_EQ(reply.status, 200) << path;
        // A wrong status is a failure but does not stop the test; the body's data, if there is
        // any, is still returned. A body that is no object gives an empty one, so members are best
        // read with a default.
        return reply.body.is_object() ? reply.body.value("data", Json::object()) : Json::object();
    }
    // For requests that may be refused or that change the world: the status is left to the caller
    // to check.
    FixtureReply ask(const std::string& method, const std::string& path, std::vector<std::pair<std::string, std::string>> fields,
                     const std::string& token = "fixture-traveller-token") {
        return askFixture(state_, method, path, std::move(fields), token, now_);
    }

private:
    double now_;
    FixtureState state_;
    std::string error_;
};

TEST(WorldCatalogueTravellerTest, ABalanceEqualsItsHistory) {
    constexpr double kAt = 1797483000.0;  // 2026-12-17T13:50:00+09:00
    TravellerCatalogue world(kAt);
    // The history as its rows read: amounts earned are usable from their day
    // to their last, a use spends what ends soonest first.
    struct Row {
        // The moment as the answer gives it, in seconds like kAt, not a number of days.
        long day;
        long point;
        long until;
    };
    std::vector<Row> rows;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/traveler/points", {{"page", std::to_string(page)}});
        pages = answer["pagination"].value("total_pages", 1L);
        // A row without an end date gets the largest long as its last moment, so it outlives any
        // date and is spent after all that end.
        for (const auto& row : answer["points"])
            rows.push_back({row["created_at"].get<long>(), row["point"].get<long>(),
                            row.contains("end_date") ? row["end_date"].get<long>() : std::numeric_limits<long>::max()});
    }
    ASSERT_GE(rows.size(), 3U);
    // The history has to be replayed from its oldest row, since a use can only spend what was
    // earned before it.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.day < b.day; });
    std::vector<Row> lots;
    long owed = 0;
    for (const Row& row : rows) {
        // Amounts that ended before this row are gone and can't pay for it. One whose last moment
        // equals the row's is still usable, which is why the comparison is strict.
        std::erase_if(lots, [&](const Row& lot) { return lot.until < row.day; });
        if (row.point > 0) {
            lots.push_back(row);
            continue;
        }
        // The lots are sorted anew for each use, because amounts earned since the last one may end
        // sooner than those already held.
        std::sort(lots.begin(), lots.end(), [](const Row& a, const Row& b) { return a.until < b.until; });
        long spent = -row.point;
        // Takes from each lot in turn until the use is covered. A use of 1,500 against 1,000
        // ending first and 2,000 ending later takes 1,000 and then 500, leaving 0 and 1,500.
        // Emptied lots stay in the list with 0 and no longer matter.
        for (Row& lot : lots) {
            const long taken = std::min(lot.point, spent);
            lot.point -= taken;
            spent -= taken;
        }
        // What the lots could not cover is remembered and taken off the balance, so a history that
        // spends more than it had gives a lower sum instead of hiding the difference.
        owed += spent;
    }
    // Only lots that have not ended by the catalogue's time still count, so an amount that ran out
    // after the last row is left out here, not in the replay.
    long balance = -owed;
    for (const Row& lot : lots)
        if (lot.until >= static_cast<long>(kAt)) balance += lot.point;
    // Every answer that carries the traveller's account states that balance.
    EXPECT_EQ(world.data("/v2/auth")["user"]["point"], balance);
}

// The world's accounts as its file states them, by id.
Json worldAccounts() {
    // A missing or broken file gives an empty object, and loops over the accounts then do nothing.
    // Lower bounds in the tests, such as the number of trips checked, are what notices it.
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "travellerAccount.json");
    const Json file = Json::parse(in, nullptr, false);
    return file.is_object() ? file.value("accounts", Json::object()) : Json::object();
}

// The texts an account of the world holds that no document may state:
// its token, password, code, name, e-mail and invite link.
std::set<std::string> accountTexts() {
    const Json accounts = worldAccounts();
    std::set<std::string> texts;
    for (const auto& [id, account] : accounts.items()) {
        // The credentials stand on the account itself, while the texts of the next loop are in its
        // `user` member. Keys that an account lacks are skipped; equal texts of two accounts
        // become one entry.
        for (const char* key : {"token", "password", "verification_code"})
            if (account.contains(key)) texts.insert(account[key].get<std::string>());
        for (const char* key : {"username", "email", "invite_friend_url"})
            if (account["user"].contains(key)) texts.insert(account["user"][key].get<std::string>());
    }
    return texts;
}

void textsOf(const Json& node, const std::string& at, std::vector<std::pair<std::string, std::string>>& texts) {
    // Each text is recorded with the way to it, for instance "name.json.data.user.email", so a
    // failure tells where to look.
    if (node.is_string()) texts.emplace_back(at, node.get<std::string>());
    if (node.is_object())
        for (const auto& [name, value] : node.items()) textsOf(value, at + "." + name, texts);
    if (node.is_array())
        for (std::size_t index = 0; index < node.size(); ++index) textsOf(node[index], at + "[" + std::to_string(index) + "]", texts);
}

TEST(WorldCatalogueTravellerTest, NoDocumentStatesWhatAnAccountHolds) {
    // Not even the login the console stores: the fixture API renders it
    // from the world as it starts.
    const std::set<std::string> held = accountTexts();
    // With no texts to look for, the scan below would find nothing in any document.
    ASSERT_GE(held.size(), 6U);
    for (const auto& entry : std::filesystem::directory_iterator(KOZ_FIXTURES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name == "routes.json") continue;
        std::ifstream in(entry.path());
        const Json document = Json::parse(in, nullptr, false);
        std::vector<std::pair<std::string, std::string>> texts;
        textsOf(document, name, texts);
        // A text is compared whole, so a name inside a longer sentence is not found by this.
        for (const auto& [where, text] : texts)
            EXPECT_FALSE(held.contains(text)) << where << " states " << text << ", which an account holds";
        if (document.contains("data") && document["data"].is_object() && document["data"].contains("user")) {
            EXPECT_TRUE(document["data"]["user"].is_null()) << name << " states a user";
        }
    }
}

TEST(WorldCatalogueTravellerTest, TheStoredLoginIsTheFirstAccountsSessionAsAnswered) {
    FixtureState fixtures;
    std::string error;
    ASSERT_TRUE(fixtures.load(KOZ_FIXTURES_DIR, error)) << error;
    // The same instant is given to the start, to the stored login and to the request below, so no
    // difference between the two records can come from the clock.
    fixtures.startRun(1797483000.0);
    const auto login = fixtures.travellerLogin(1797483000.0);
    ASSERT_TRUE(login);
    const Json record = Json::parse(*login, nullptr, false);
    const std::string token = record["data"]["api_client"].value("token", std::string());
    // The answer is asked with the token taken from the stored login itself. It is checked first,
    // so a login without a valid token fails with this message and not as a difference of two
    // records.
    ASSERT_TRUE(fixtures.isTraveller(token)) << "the login carries no account's token";
    const auto answered = fixtures.answer(FixtureRequest{"GET", "/v2/auth", {}, token, ""}, 1797483000.0);
    ASSERT_TRUE(answered);
    // The whole records are compared, envelope included, so the application reads the stored login
    // and a fresh answer in the same way.
    EXPECT_EQ(record, Json::parse(answered->body, nullptr, false));
    EXPECT_EQ(record["data"]["user"]["email"], "traveller@example.com");
}

TEST(WorldCatalogueTravellerTest, EveryReviewOfTheTravellerCarriesAnAgeGroupAndAPurpose) {
    TravellerCatalogue world(1797483000.0);
    // One written now, beside the catalogue's.
    world.ask("POST", "/v2/traveler/reservations/9101/review", {{"score", "4"}, {"message", "좋았어요"}});
    long seen = 0;
    for (const char* offer : {"101", "203", "4101", "521"})
        for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
            const Json answer = world.data(std::string("/v2/offers/") + offer + "/reviews", {{"page", std::to_string(page)}});
            pages = answer["pagination"].value("total_pages", 1L);
            for (const auto& review : answer["reviews"]) {
                // The lists hold other people's reviews as well, and the rule is stated only for
                // those of this user id.
                if (review["user"]["id"] != 5001) continue;
                ++seen;
                // The defaults are the very values that fail, so a review that leaves out its age
                // group or purpose is treated like one that has them empty.
                EXPECT_GT(review.value("age_group", 0), 0) << "review " << textOf(review["id"]);
                EXPECT_FALSE(review.value("purpose", std::string()).empty()) << "review " << textOf(review["id"]);
                EXPECT_EQ(review["user"]["username"], "김여행");
            }
        }
    // At least two reviews must have been met, for if the user's id changed the loop would skip
    // them all.
    EXPECT_GE(seen, 2);
}

TEST(WorldCatalogueTravellerTest, NoMessageOrNotificationLiesAheadOfThePhonesClock) {
    // The docs' instant, a morning a year on, just after midnight, the last minute of a day.
    for (const double now : {1797483000.0, 1829264400.0, 1803481500.0, 1798124340.0}) {
        // A new world is loaded for each instant, so nothing that the state derived for an earlier
        // one is carried into the next.
        TravellerCatalogue world(now);
        const long clock = static_cast<long>(now);
        std::vector<std::pair<std::string, long>> moments;
        const Json rooms = world.data("/v2/messenger/rooms")["rooms"];
        for (const auto& room : rooms) {
            const std::string id = room["id"];
            const Json detail = world.data("/v2/messenger/rooms/" + id);
            moments.emplace_back("room " + id + "'s last message", room["current_chatted_at"].get<long>());
            for (const auto& message : detail["messages"])
                moments.emplace_back("message " + textOf(message["id"]), message["created_at"].get<long>());
            // Read marks are moments too: one ahead of the clock would mark messages as read
            // before they are written. A member without one gives 0 and fails the lower bound
            // below.
            for (const auto& member : detail["room"]["members"])
                moments.emplace_back("room " + id + "'s read mark of " + textOf(member["id"]), member.value("checked_at", 0L));
        }
        // Empty for the first request; afterwards it names the notification to go on from.
        std::vector<std::pair<std::string, std::string>> page;
        for (int pages = 0; pages < 20; ++pages) {
            const Json answer = world.data("/v2/notifications", page);
            for (const auto& notification : answer["notifications"]) {
                moments.emplace_back("notification " + textOf(notification["id"]), notification["created_at"].get<long>());
                // Overwritten at each notification, so after the loop it holds the last one of the
                // page, and the next request asks for those before it.
                page = {{"which", "before"}, {"flag_id", textOf(notification["id"])}};
            }
            // An answer without last_page counts as the last, and at most 20 pages are asked, so a
            // flag that stays false can't keep the test running.
            if (answer.value("last_page", true)) break;
        }
        EXPECT_GT(moments.size(), 10U);
        for (const auto& [what, at] : moments) {
            EXPECT_LE(at, clock) << what << " lies ahead of the clock " << clock;
            EXPECT_GT(at, 0) << what << " has no moment";
        }
    }
}

// Every trip card of the lists of the account of `token`: waiting and
// ahead, behind, cancelled.
std::vector<Json> tripCards(TravellerCatalogue& world, const std::string& token) {
    // A trip that stands on several lists gives several cards, and the caller compares each with
    // the trip's page.
    std::vector<Json> cards;
    const Json ongoing = world.data("/v2/traveler/reservations/ongoing", {}, token);
    for (const auto& trip : ongoing.value("ongoing_reservations", Json::array())) cards.push_back(trip);
    // Trips ahead are grouped into travels, so they lie one level deeper than the waiting ones.
    for (const auto& travel : ongoing.value("upcoming_travels", Json::array()))
        for (const auto& trip : travel.value("reservations", Json::array())) cards.push_back(trip);
    const Json finished = world.data("/v2/traveler/reservations/finish", {}, token);
    for (const char* list : {"unreviewed_reservations", "reviewed_reservations"})
        for (const auto& trip : finished.value(list, Json::array())) cards.push_back(trip);
    // Asks for up to 100 in one answer instead of paging; an account with more trips than that
    // would need a loop here.
    for (const auto& trip : world.data("/v2/traveler/reservations", {{"per", "100"}}, token).value("reservations", Json::array()))
        cards.push_back(trip);
    return cards;
}

long krw(const Json& holder, const char* member) {
    // Anything missing on the way counts as 0, so a trip without a coupon or points can go through
    // the same sum.
    return holder.is_object() ? holder.value(member, Json::object()).value("krw_amount", 0L) : 0L;
}

TEST(WorldCatalogueTravellerTest, EveryTripOfEveryAccountStatesOneOrderAndOneAmountOnItsCardAndItsPage) {
    TravellerCatalogue world(1797483000.0);
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "travellerTrips.json");
    const Json trips = Json::parse(in, nullptr, false).value("reservations", Json::object());
    std::ifstream catalogue(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "offers.json");
    // Keyed by the id as text, so trips can look up their offer whichever JSON type either file
    // uses.
    Json offered = Json::object();  // offer id: its options
    for (const auto& offer : Json::parse(catalogue, nullptr, false).value("offers", Json::array()))
        offered[textOf(offer["id"])] = offer.value("options", Json::array());
    long checked = 0;
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        const std::string token = account.value("token", std::string());
        // Collects the trips seen on the account's lists, to find afterwards those the catalogue
        // holds and no list shows.
        std::set<std::string> carded;
        for (const auto& card : tripCards(world, token)) {
            const std::string trip = textOf(card["id"]);
            carded.insert(trip);
            const Json page = world.data("/v2/traveler/reservations/" + trip, {}, token);
            const std::string where = "account " + id + "'s trip " + trip;
            ++checked;
            // The card and the page: one offer, one headcount, one total, one payment.
            EXPECT_EQ(card["offer"]["title"], page["offer"]["title"]) << where;
            EXPECT_EQ(card["number_of_people"], page["number_of_people"]) << where;
            // Both sides default to null, so a total missing from both is equal, while one missing
            // from only the card or only the page is a fault.
            EXPECT_EQ(card.value("total_price", Json()), page.value("total_price", Json())) << where;
            EXPECT_EQ(card.value("payment", Json()), page.value("payment", Json())) << where;
            // The page's order: its lines add up to the total, its tickets to the
            // headcount, and what was paid is the total less the coupon and points.
            if (!page.contains("total_price")) continue;
            // A stay states its order under another member, and in another form: its lines carry
            // their full price, those of other trips the price of one piece.
            const bool stay = page["type"] == "LodgingReservation";
            const Json lines = page.value(stay ? "price_grouped_orders" : "orders", Json::array());
            EXPECT_FALSE(lines.empty()) << where << " states no order on its page";
            long total = 0, tickets = 0;
            for (const auto& line : lines) {
                // For two tickets at 30,000 and one at 15,000 the total is 75,000 and the tickets
                // are 3. Multiplying a stay's line by its quantity would count it more than once.
                total += stay ? krw(line, "total_price") : krw(line, "price") * line.value("quantity", 0L);
                tickets += line.value("quantity", 0L);
            }
            EXPECT_EQ(total, krw(page, "total_price")) << where << "'s order lines add up to another amount";
            // A stay's quantity is not compared with the number of people, as one room may hold
            // several.
            if (!stay) {
                EXPECT_EQ(tickets, page.value("number_of_people", 0L)) << where << "'s order is for another headcount";
            }
            if (page.contains("payment")) {
                // Points used are stated as a negative amount, so the absolute value is taken. A
                // total of 100,000 with a coupon of 5,000 and points of -3,000 gives 8,000 to take
                // off and 92,000 paid.
                const long less = krw(page.value("coupon_code", Json::object()).value("coupon", Json::object()), "price") +
                                  std::labs(page.value("user_point", Json::object()).value("point", 0L));
                EXPECT_EQ(krw(page["payment"], "price"), krw(page, "total_price") - less) << where;
            }
        }
        // Every trip the account holds is on a list, and orders only what its offer offers.
        for (const auto& trip : trips.value(id, Json::array())) {
            const std::string where = "account " + id + "'s trip " + textOf(trip["id"]);
            EXPECT_TRUE(carded.contains(textOf(trip["id"]))) << where << " is on no list";
            // An offer that is not in the catalogue gives no options, so each order of such a trip
            // fails the check below.
            const Json options = offered.value(textOf(trip.value("offer", Json())), Json::array());
            for (const auto& order : trip.value("orders", Json::array())) {
                const bool known = std::any_of(options.begin(), options.end(), [&](const Json& option) {
                    return order.contains("option") && option.value("id", Json()) == order["option"];
                });
                EXPECT_TRUE(known && order.value("quantity", 0L) > 0) << where << " orders " << order.dump() << ", no option of its offer";
            }
        }
    }
    // Keeps the test from passing when the accounts or their lists come out empty.
    EXPECT_GE(checked, 15);
}

// The Seoul day of an instant, in days from the phone's today.
long dayOf(long instant) {
    // Seoul is nine hours ahead of UTC without summer time, so adding them before dividing puts
    // the day's edge at Seoul's midnight. kNow lies 49,800 seconds into its day: an instant 49,800
    // seconds earlier is still day 0, one second more makes it -1.
    const auto seoulDay = [](long at) { return (at + 9 * 3600) / 86400; };
    // Today is the day of kNow, whatever time a world was made with, so the tests that use this
    // have to make theirs at that same instant. A moment missing from an answer and read as 0
    // lands some twenty thousand days back and matches no stated day.
    return seoulDay(instant) - seoulDay(static_cast<long>(kNow));
}

// Each account's trips as the catalogue states them, by account id.
Json catalogueTrips() {
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "travellerTrips.json");
    const Json file = Json::parse(in, nullptr, false);
    return file.is_object() ? file.value("reservations", Json::object()) : Json::object();
}

// Every page of an account's points' history.
std::vector<Json> pointHistory(TravellerCatalogue& world, const std::string& token) {
    // Rows are kept in the order the pages give them, which the invitation test relies on for the
    // newest entry.
    std::vector<Json> history;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/traveler/points", {{"page", std::to_string(page)}}, token);
        pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
        for (const auto& row : answer.value("points", Json::array())) history.push_back(row);
    }
    return history;
}

TEST(WorldCatalogueTravellerTest, EveryCouponATripAppliesIsAUsedEntryOfTheBoxOnItsPaymentDayAndEveryUsedEntryATrips) {
    TravellerCatalogue world(kNow);
    const Json trips = catalogueTrips();
    long applied = 0;
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        const std::string token = account.value("token", std::string());
        std::map<std::string, Json> used;  // entry id: the box's used entry
        // Entries that can no longer be used come together in this answer; only those really used
        // are kept, since the others belong to no trip.
        for (const auto& held : world.data("/v2/traveler/coupons", {{"status", "disable"}}, token).value("coupon_codes", Json::array()))
            if (held.value("used", false)) used[textOf(held["id"])] = held;
        // Counted separately from `used`, so that both directions can be checked: a trip whose
        // coupon is not in the box, and an entry applied on no trip or on several.
        std::map<std::string, long> applying;  // entry id: trips applying it
        for (const auto& trip : trips.value(id, Json::array())) {
            const std::string where = "account " + id + "'s trip " + textOf(trip["id"]);
            const Json page = world.data("/v2/traveler/reservations/" + textOf(trip["id"]), {}, token);
            if (!page.contains("coupon_code")) continue;
            ++applied;
            const Json& coupon = page["coupon_code"];
            ++applying[textOf(coupon["id"])];
            const auto entry = used.find(textOf(coupon["id"]));
            if (entry == used.end()) {
                // Reported without ending the test, so the account's other trips are still looked
                // at. The iterator may not be read from here on.
                ADD_FAILURE() << where << " applies coupon " << textOf(coupon["id"]) << ", no used entry of the box";
                continue;
            }
            // The page's coupon is the box's entry, read alike on both.
            EXPECT_EQ(coupon, entry->second) << where;
            // The link has to hold in both directions: the page names the coupon, and the coupon
            // names this trip.
            EXPECT_EQ(coupon.value("reservation_id", Json()), trip["id"]) << where;
            EXPECT_EQ(coupon.value("used_title", std::string()), page["offer"].value("title", std::string())) << where;
            // The payment day is read as a number on the next line. It is counted in days from
            // today, so it can be compared with dayOf directly.
            ASSERT_TRUE(trip.contains("booked")) << where << " applies a coupon and states no payment day";
            EXPECT_EQ(dayOf(coupon.value("used_at", 0L)), trip["booked"].get<long>()) << where << "'s coupon is used on another day";
        }
        // operator[] gives 0 for an entry that no trip applied, so one check covers both faults: 0
        // for a used coupon without a trip, 2 or more for one applied twice.
        for (const auto& [entry, held] : used)
            EXPECT_EQ(applying[entry], 1) << "account " << id << "'s used coupon " << entry << " (" << held["coupon"]["title"]
                                          << ") is applied on " << applying[entry] << " trips";
    }
    EXPECT_GE(applied, 2);
}

TEST(WorldCatalogueTravellerTest, EveryPointUseIsOneTripsAppliedPointsOnItsPaymentDayAndEveryTripsAppliedPointsOneUse) {
    TravellerCatalogue world(kNow);
    const Json trips = catalogueTrips();
    long paid = 0;
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        const std::string token = account.value("token", std::string());
        std::map<std::string, Json> uses;  // use id: the history's row
        // Only the rows that take points away are uses; earned amounts have no trip to answer for
        // them.
        for (const auto& row : pointHistory(world, token))
            if (row.value("point", 0L) < 0) uses[textOf(row["id"])] = row;
        std::map<std::string, long> applying;  // use id: trips applying it
        for (const auto& trip : trips.value(id, Json::array())) {
            const std::string where = "account " + id + "'s trip " + textOf(trip["id"]);
            const Json page = world.data("/v2/traveler/reservations/" + textOf(trip["id"]), {}, token);
            if (!page.contains("user_point")) continue;
            ++paid;
            const Json& points = page["user_point"];
            // Counts the trips for each use, as the coupon test does for its entries, for the
            // check that follows the loop.
            ++applying[textOf(points["id"])];
            const auto use = uses.find(textOf(points["id"]));
            if (use == uses.end()) {
                ADD_FAILURE() << where << " applies " << points.dump() << ", no use of the history";
                continue;
            }
            EXPECT_EQ(points, use->second) << where;
            EXPECT_EQ(points.value("reservation_id", Json()), trip["id"]) << where;
            // The history's title is the offer's title with the word for a booking behind it, so a
            // changed offer title must show in the history as well.
            EXPECT_EQ(points.value("title", std::string()), page["offer"].value("title", std::string()) + " 예약") << where;
            ASSERT_TRUE(trip.contains("booked")) << where << " applies points and states no payment day";
            EXPECT_EQ(dayOf(points.value("created_at", 0L)), trip["booked"].get<long>()) << where << "'s points are spent on another day";
        }
        // A use must belong to exactly one trip. A row without one would be points gone for no
        // reason, and a row with two would pay for both trips at the price of one.
        for (const auto& [use, row] : uses)
            EXPECT_EQ(applying[use], 1) << "account " << id << "'s use " << use << " (" << row.value("title", std::string())
                                        << ") is applied on " << applying[use] << " trips";
    }
    EXPECT_GE(paid, 2);
}

// Every notification of the account of `token`, page by page.
std::vector<Json> notificationsOf(TravellerCatalogue& world, const std::string& token) {
    std::vector<Json> all;
    // Starts empty and then names the last notification seen, so each request asks for those
    // before it. The walk ends at last_page or after 20 answers.
    std::vector<std::pair<std::string, std::string>> page;
    for (int pages = 0; pages < 20; ++pages) {
        const Json answer = world.data("/v2/notifications", page, token);
        for (const auto& notification : answer.value("notifications", Json::array())) {
            all.push_back(notification);
            page = {{"which", "before"}, {"flag_id", textOf(notification["id"])}};
        }
        if (answer.value("last_page", true)) break;
    }
    return all;
}

// An amount as a text writes it ("6,500"), as a number.
long amountOf(std::string text) {
    // atol stops at the first character that is no digit, so "6,500" with its comma would read as
    // 6.
    std::erase(text, ',');
    return std::atol(text.c_str());
}

TEST(WorldCatalogueTravellerTest, EveryAmountANotificationNamesOfPointsOrCouponsIsAnEntryOfTheAccountsOnItsDay) {
    TravellerCatalogue world(1797483000.0);
    // Digits with commas, then at most one space, then the word for points. The first group is the
    // number without the word.
    const std::regex points(R"(([0-9][0-9,]*) ?포인트)");
    // A coupon is named by its amount in bold, followed by the words for a discount coupon. The
    // amount is kept as text, since the box's `present` price is text too.
    const std::regex coupon(R"(<b>([^<]*)</b> ?할인 쿠폰)");
    long named = 0;
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        const std::string token = account.value("token", std::string());
        // Amount and day are kept as a pair, so the right amount on the wrong day does not count,
        // and neither does another amount of that day.
        std::set<std::pair<long, long>> earned;  // amount, day
        for (const auto& row : pointHistory(world, token)) earned.emplace(row.value("point", 0L), dayOf(row.value("created_at", 0L)));
        std::set<std::pair<std::string, long>> amounts;  // amount, first day
        // Both statuses are asked and their entries joined, because a coupon that a message once
        // announced may have been used or have ended since.
        for (const char* status : {"", "disable"})
            for (const auto& held : world.data("/v2/traveler/coupons", {{"status", status}}, token).value("coupon_codes", Json::array()))
                amounts.emplace(held["coupon"]["price"].value("present", std::string()), dayOf(held.value("start_date", 0L)));
        for (const auto& notification : notificationsOf(world, token)) {
            const std::string message = notification.value("message", std::string());
            const long day = dayOf(notification.value("created_at", 0L));
            const std::string where = "account " + id + "'s notification " + textOf(notification["id"]) + " (" + message +
                                      ") of day " + std::to_string(day);
            // A message may name several amounts, and each match is checked and counted. The
            // iterator refers to the text of `message`, which is why that is a variable that
            // outlives the loop.
            for (std::sregex_iterator it(message.begin(), message.end(), points), end; it != end; ++it, ++named)
                EXPECT_TRUE(earned.contains({amountOf((*it)[1].str()), day})) << where << " names points the history does not earn that day";
            for (std::sregex_iterator it(message.begin(), message.end(), coupon), end; it != end; ++it, ++named)
                EXPECT_TRUE(amounts.contains({(*it)[1].str(), day})) << where << " names a coupon the box does not give that day";
        }
    }
    // If the wording of the messages changed, the patterns would match nothing and every check
    // would be skipped; this notices it.
    EXPECT_GE(named, 2) << "no notification names points or a coupon";
}

TEST(WorldCatalogueTravellerTest, AVerifiedPhoneHasItsNumber) {
    TravellerCatalogue world(1797483000.0);
    const auto check = [](const Json& user, const std::string& who) {
        // An account that is not verified may lack a number, so nothing is asked of it.
        if (!user.value("phone_verified", false)) return;
        const Json phone = user.value("phone", Json::object());
        EXPECT_FALSE(!phone.is_object() || phone.value("number", std::string()).empty()) << who << " is verified without a number";
    };
    long verified = 0;
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        // The account is read as its holder would read it after logging in, not from the file, so
        // a number lost on the way to the answer is noticed.
        const Json user = world.data("/v2/auth", {}, account.value("token", std::string())).value("user", Json::object());
        verified += user.value("phone_verified", false) ? 1 : 0;
        check(user, "account " + id);
    }
    EXPECT_GE(verified, 1);
    // An account made in the run, its code checked before any number was sent.
    const FixtureReply made = world.ask("POST", "/v2/users", {{"email", "phone@example.org"}, {"username", "박수민"},
                                                              {"password", "sumin2027"}}, "");
    ASSERT_EQ(made.status, 200);
    const std::string token = made.body["data"]["api_client"].value("token", std::string());
    // The verification's own status is not checked. Whether it is refused or accepted, the account
    // must not end up verified without a number, and that is what the next line looks at.
    world.ask("POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, token);
    check(world.data("/v2/auth", {}, token).value("user", Json::object()), "an account verified with no code sent");
}

// An address with its ASCII letters in small case.
std::string folded(std::string email) {
    for (char& c : email)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return email;
}

TEST(WorldCatalogueTravellerTest, NoTwoAccountsShareAnEmailWhateverItsCase) {
    std::map<std::string, std::string> held;  // folded address: the account holding it
    const Json accounts = worldAccounts();
    for (const auto& [id, account] : accounts.items()) {
        const std::string email = account.value("user", Json::object()).value("email", std::string());
        // emplace does not replace an existing entry, so on a clash `at` points to the account
        // that came first and the message can name both.
        const auto [at, fresh] = held.emplace(folded(email), id);
        EXPECT_TRUE(fresh) << "accounts " << at->second << " and " << id << " share " << email;
    }
    // Nor do the accounts a run signs up: an address any account holds, in
    // any case, is refused, and logs in to the one account holding it.
    TravellerCatalogue world(1797483000.0);
    const auto signUp = [&](const std::string& email) {
        return world.ask("POST", "/v2/users", {{"email", email}, {"username", "박수민"}, {"password", "sumin2027"}}, "");
    };
    const FixtureReply made = signUp("sumin.park@example.org");
    ASSERT_EQ(made.status, 200);
    const std::string token = made.body["data"]["api_client"].value("token", std::string());
    // Two of these are the address just signed up, written in other cases, and the third belongs
    // to an account of the catalogue. The rule is thus tried against accounts of both origins.
    for (const std::string again : {"SUMIN.PARK@EXAMPLE.ORG", "Sumin.Park@example.org", "TRAVELLER@example.com"})
        EXPECT_EQ(signUp(again).status, 409) << again << " made a second account";
    const FixtureReply login = world.ask("POST", "/v2/users/session", {{"email", "SUMIN.PARK@EXAMPLE.ORG"}, {"password", "sumin2027"}}, "");
    ASSERT_EQ(login.status, 200);
    // The same token as at sign-up shows that the login reached the existing account. The address
    // comes back as it was first written, not as it was typed now.
    EXPECT_EQ(login.body["data"]["api_client"]["token"], token);
    EXPECT_EQ(login.body["data"]["user"]["email"], "sumin.park@example.org");
}

// Calls `check` with every trip the catalogue states of every account,
// where it is ("account 5001's trip 501") and its page as the account reads it.
void forEveryTripPage(TravellerCatalogue& world,
                      const std::function<void(const std::string&, const Json&, const Json&)>& check) {
    const Json trips = catalogueTrips();
    const Json accounts = worldAccounts();
    // Each page is asked with its own account's token. The trip and page are passed by reference
    // and the page is a temporary, so a callback that wants to keep either has to copy it. A page
    // that fails is reported and still handed on, as an empty object.
    for (const auto& [id, account] : accounts.items())
        for (const auto& trip : trips.value(id, Json::array()))
            check("account " + id + "'s trip " + textOf(trip["id"]), trip,
                  world.data("/v2/traveler/reservations/" + textOf(trip["id"]), {}, account.value("token", std::string())));
}

// Every trip the catalogue states a payment of: its page, the box and the
// history agree on one payment moment, of the day the trip states.
TEST(WorldCatalogueTravellerTest, EveryPaidTripHasAPaymentDayItsCouponAndPointsAreUsedOn) {
    TravellerCatalogue world(kNow);
    long paid = 0;
    forEveryTripPage(world, [&](const std::string& where, const Json& trip, const Json& page) {
        if (!trip.contains("payment")) return;
        ++paid;
        // A missing moment reads as 0, which dayOf puts far in the past, so it fails the
        // comparison with the stated day.
        const long at = page.value("payment", Json::object()).value("paid_at", 0L);
        // Inside the lambda a failed ASSERT returns from the lambda alone, so the remaining trips
        // are still checked.
        ASSERT_TRUE(trip.contains("booked")) << where << " is paid and states no payment day";
        EXPECT_EQ(dayOf(at), trip["booked"].get<long>()) << where << " reads another payment day";
        EXPECT_LE(at, static_cast<long>(kNow)) << where << " is paid ahead of the clock";
        if (page.contains("coupon_code")) {
            // The seconds have to agree here, not just the day: coupon and points are compared
            // with the one moment the payment states.
            EXPECT_EQ(page["coupon_code"].value("used_at", 0L), at) << where << "'s coupon is used at another moment";
        }
        if (page.contains("user_point")) {
            EXPECT_EQ(page["user_point"].value("created_at", 0L), at) << where << "'s points are spent at another moment";
        }
    });
    EXPECT_GE(paid, 10);
}

// Every trip's page, which its documents read, tells what its offer's page
// tells of the offer's terms and meeting, its length and its courses, and
// how to reach the guide of its offer.
TEST(WorldCatalogueTravellerTest, EveryTripsDocumentFieldsAreItsOffersAndItsGuides) {
    TravellerCatalogue world(kNow);
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / "guides.json");
    // The guides come from the catalogue file, so the contact on the trip's page is compared with
    // its source.
    Json guides = Json::object();  // guide id: the guide
    for (const auto& guide : Json::parse(in, nullptr, false).value("guides", Json::array())) guides[textOf(guide["id"])] = guide;
    long told = 0, contacts = 0;
    forEveryTripPage(world, [&](const std::string& where, const Json& trip, const Json& page) {
        const Json offer = world.data("/v2/offers/" + textOf(trip["offer"])).value("offer", Json::object());
        for (const char* fact : {"meeting_time", "meeting_point", "meeting_time_extra", "duration", "attention",
                                 "including_service", "excluding_service"}) {
            // Missing on both sides counts as equal. A fact that only the trip's page or only the
            // offer's page states is a failure.
            EXPECT_EQ(page.value(fact, Json()), offer.value(fact, Json())) << where << "'s " << fact;
            // Counts the facts that were really there, since a comparison of two missing ones
            // proves nothing; the bound at the end is set on this number.
            told += offer.contains(fact) ? 1 : 0;
        }
        const Json courses = offer.value("courses", Json::array());
        // The description must be there exactly when the offer has courses. It is one text, so the
        // loop below looks for each course's title inside it.
        EXPECT_EQ(page.contains("course_description"), !courses.empty()) << where << "'s courses";
        for (const auto& course : courses)
            EXPECT_NE(page.value("course_description", std::string()).find(course.value("title", std::string())),
                      std::string::npos)
                << where << " leaves out the course " << course.value("title", std::string());
        // Goes from the trip's offer to its guide_id and from there to the guide's stated contact.
        // An unknown guide gives an empty contact, and the page must then state none either.
        const Json stated = guides.value(textOf(offer.value("guide_id", Json())), Json::object()).value("contact", Json::object());
        const Json contact = page.value("guide_contact", Json::object());
        EXPECT_EQ(contact.value("email", Json()), stated.value("email", Json())) << where << "'s guide's e-mail";
        EXPECT_EQ(contact.value("kakao_id", Json()), stated.value("kakao_id", Json())) << where << "'s guide's KakaoTalk";
        const Json phones = stated.value("phones", Json::array());
        const Json infos = contact.value("contact_infos", Json::array());
        // The telephones are compared by position, so the order counts and the numbers of entries
        // must be equal before they are indexed.
        ASSERT_EQ(infos.size(), phones.size()) << where << "'s guide's telephones";
        for (std::size_t n = 0; n < phones.size(); ++n) {
            EXPECT_EQ(infos[n].value("phone_number", Json()), phones[n].value("number", Json())) << where;
            EXPECT_EQ(infos[n].value("phone_icc", Json()), phones[n].value("icc", Json())) << where;
            EXPECT_FALSE(infos[n].value("city_name", std::string()).empty()) << where << "'s guide's telephone names no city";
        }
        // Counts the trips whose guide has a telephone, so the bound below makes sure the loop
        // over them was not idle.
        contacts += phones.empty() ? 0 : 1;
    });
    EXPECT_GE(told, 40);
    EXPECT_GE(contacts, 15);
}

// A friend signed up with the traveller's code and verified: the friend's
// invitation earns the traveller the promised points once, dated the day it
// was earned, and the balance follows; the friend asking again earns nothing
// more, and the traveller's own code is refused with a reason of its own.
// The reviewer's home reminds of the trip it came back from until the
// review is written, which its own data, holding no review before, keeps;
// the traveller's home, whose unreviewed trips ask for no reminder, and a
// visitor's name none.
TEST(WorldCatalogueTravellerTest, TheReviewersHomeRemindsOfItsTripUntilItIsReviewed) {
    constexpr const char* kReviewer = "fixture-reviewer-token";
    TravellerCatalogue world(kNow);
    // Reads the reminders afresh at each call, so the same function gives the state before and
    // after the review is written. An empty token reads a visitor's home.
    const auto reminded = [&](const std::string& token) {
        std::vector<long> ids;
        for (const auto& entry :
             world.data("/v2/main/content", {}, token).value("reservations_for_review_reminder", Json::array()))
            ids.push_back(entry.value("reservation_id", 0L));
        return ids;
    };
    EXPECT_EQ(reminded(kReviewer), std::vector<long>{3101});
    EXPECT_EQ(reminded("fixture-traveller-token"), std::vector<long>{});
    EXPECT_EQ(reminded(""), std::vector<long>{});
    EXPECT_EQ(world.ask("POST", "/v2/traveler/reservations/3101/review", {{"score", "5"}, {"message", "야경이 멋졌어요"}},
                        kReviewer)
                  .status,
              200);
    // The same reviewer is asked again: the reminder goes because the trip now has its review, and
    // the next check shows that the review itself was kept.
    EXPECT_EQ(reminded(kReviewer), std::vector<long>{});
    EXPECT_EQ(world.data("/v2/traveler/reservations/3101/review", {}, kReviewer).value("message", std::string()),
              "야경이 멋졌어요");
}

TEST(WorldCatalogueTravellerTest, AnInvitationGrantsTheInviterOnce) {
    TravellerCatalogue world(kNow);
    // Picks the inviter's entries by title and amount, and returns their days in the history's
    // order. The number of entries and their dates can then be compared in one step.
    const auto invitations = [&] {
        std::vector<long> days;
        for (const auto& row : pointHistory(world, "fixture-traveller-token"))
            if (row.value("title", std::string()) == "친구 초대 적립" && row.value("point", 0L) == 2000)
                days.push_back(dayOf(row.value("start_date", 0L)));
        return days;
    };
    const auto balance = [&] { return world.data("/v2/auth")["user"].value("point", 0L); };
    // The catalogue may already hold invitations of this account, so entries and balance are
    // compared with what they were before, not with fixed numbers.
    const std::vector<long> before = invitations();
    const long was = balance();
    // Signs up a new account, has a code sent to the given number and confirms it, and returns the
    // account's token. The steps need this order, since the token comes from the sign-up and the
    // code is sent before it is checked. Each friend is given an address and number of their own.
    const auto verifiedFriend = [&](const std::string& email, const std::string& number) {
        const FixtureReply made =
            world.ask("POST", "/v2/users", {{"email", email}, {"username", "박수민"}, {"password", "sumin2027"}}, "");
        EXPECT_EQ(made.status, 200);
        const std::string token = made.body["data"]["api_client"].value("token", std::string());
        world.ask("POST", "/v2/verifications/send_code", {{"user[phone_number]", number}}, token);
        EXPECT_EQ(world.ask("POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, token).status, 200);
        return token;
    };
    const std::string invited = verifiedFriend("sumin.park@example.org", "01012345678");
    EXPECT_EQ(world.ask("POST", "/v2/invite_friends", {{"invite_friend_code", "KOZ5001"}}, invited).status, 200);
    // The expected days are the old ones with a 0, today, in front, so the new entry must be the
    // first of the history and dated today. Comparing the whole list also shows that the older
    // entries were not touched.
    std::vector<long> after = before;
    after.insert(after.begin(), 0);
    EXPECT_EQ(invitations(), after) << "the invitation is not one entry of today";
    EXPECT_EQ(balance(), was + 2000);
    // The same friend with the same code is refused, and the two checks below show that the
    // refusal left neither an entry nor a change of balance.
    EXPECT_EQ(world.ask("POST", "/v2/invite_friends", {{"invite_friend_code", "KOZ5001"}}, invited).status, 422);
    EXPECT_EQ(invitations(), after) << "the friend's second ask earned the inviter again";
    EXPECT_EQ(balance(), was + 2000);
    // Another friend is another invitation.
    const std::string second = verifiedFriend("minho.lee@example.org", "01055556666");
    EXPECT_EQ(world.ask("POST", "/v2/invite_friends", {{"invite_friend_code", "KOZ5001"}}, second).status, 200);
    EXPECT_EQ(invitations().size(), before.size() + 2);
    EXPECT_EQ(balance(), was + 4000);
    // No token is passed, so the request is the traveller's own, and the code is the one the
    // friends used. The message is compared because the status alone is the same as for a second
    // ask.
    const FixtureReply own = world.ask("POST", "/v2/invite_friends", {{"invite_friend_code", "KOZ5001"}});
    EXPECT_EQ(own.status, 422);
    EXPECT_EQ(own.body["result"].value("message", std::string()), "본인의 초대 코드는 사용할 수 없습니다.");
    EXPECT_EQ(balance(), was + 4000);
}

}  // namespace
