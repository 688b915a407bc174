// The fixture API's world as a whole: every answer its places lead to is
// rendered, and every link in them resolves, every count equals the list it
// counts, and an offer reads the same in every answer that carries it.
#include "tools/fixture-api/FixtureState.h"

#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// The world of the bundled fixtures, asked as the application asks, with
// every answer kept by its path.
class WorldCrawl {
public:
    WorldCrawl() { loaded_ = state_.load(KOZ_FIXTURES_DIR, error_); }
    bool loaded() const { return loaded_; }
    const std::string& error() const { return error_; }

    // The answer of GET `target` ("/v2/offers?city=osaka"): its status and body.
    std::pair<int, Json> get(const std::string& target) {
        if (auto kept = answers_.find(target); kept != answers_.end()) return kept->second;
        FixtureRequest request{"GET", target.substr(0, target.find('?')), {}, "", "127.0.0.1:1"};
        if (auto query = target.find('?'); query != std::string::npos) {
            std::string rest = target.substr(query + 1);
            for (std::size_t at = 0; at <= rest.size();) {
                const auto end = std::min(rest.find('&', at), rest.size());
                const std::string pair = rest.substr(at, end - at);
                const auto equals = pair.find('=');
                if (!pair.empty()) request.fields.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
                at = end + 1;
            }
        }
        auto answer = state_.answer(request, 1797483000.0);
        std::pair<int, Json> result{404, Json()};
        if (answer) result = {answer->status, Json::parse(answer->body, nullptr, false)};
        return answers_[target] = result;
    }

    // The data of an answer that must succeed; a fault names it otherwise.
    Json data(const std::string& target, const std::string& why) {
        const auto [status, body] = get(target);
        if (status != 200 || !body.is_object()) {
            fault(why + ": " + target + " answered " + std::to_string(status));
            return Json::object();
        }
        return body.value("data", Json::object());
    }

    // How many entries of `member` every page of a paged list holds, and its stated total.
    std::pair<long, long> listed(const std::string& target, const std::string& member) {
        const char* joint = target.find('?') == std::string::npos ? "?" : "&";
        long count = 0, total = -1;
        for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
            const Json answer = data(target + joint + "page=" + std::to_string(page), "a page of a list");
            const Json pagination = answer.value("pagination", Json::object());
            pages = pagination.value("total_pages", 1L);
            total = pagination.value("total_count", -1L);
            count += static_cast<long>(answer.value(member, Json::array()).size());
        }
        return {count, total};
    }

    void fault(const std::string& text) { faults.insert(text); }
    std::set<std::string> faults;

private:
    FixtureState state_;
    bool loaded_ = false;
    std::string error_;
    std::map<std::string, std::pair<int, Json>> answers_;
};

std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// An offer card's facts, each compared with the offer's own page.
void checkOfferCard(WorldCrawl& world, const Json& card, const std::string& where) {
    const std::string id = textOf(card["id"]);
    const Json page = world.data("/v2/offers/" + id, "an offer " + where + " links").value("offer", Json::object());
    if (page.empty()) return;
    const auto same = [&](const char* fact, const Json& onCard, const Json& onPage) {
        if (onCard != onPage) world.fault("offer " + id + "'s " + fact + " reads " + onCard.dump() + " " + where + ", " + onPage.dump() + " on its page");
    };
    if (card.contains("title")) same("title", card["title"], page["title"]);
    for (const char* price : {"main_price", "original_price"})
        if (card.contains(price) && card[price].contains("present")) same(price, card[price]["present"], page[price]["present"]);
    for (const char* fact : {"reviews_count", "score", "type", "city", "category_info"})
        if (card.contains(fact)) same(fact, card[fact], page[fact]);
    if (card.contains("total_traveler_reviews")) same("review count", card["total_traveler_reviews"], page["reviews_count"]);
    if (card.contains("guide") && card["guide"].contains("id")) same("guide", card["guide"]["id"], page["guide"]["id"]);
    const auto [reviews, total] = world.listed("/v2/offers/" + id + "/reviews", "reviews");
    if (reviews != page.value("reviews_count", -1L) || total != reviews)
        world.fault("offer " + id + " counts " + page.value("reviews_count", Json()).dump() + " reviews, its review list holds " + std::to_string(reviews));
}

// Every link inside `node` (a member named `member` of its parent) resolves.
void walk(WorldCrawl& world, const Json& node, const std::string& member, const std::string& where,
          std::deque<std::string>& next) {
    if (node.is_array()) {
        for (const auto& item : node) walk(world, item, member, where, next);
        return;
    }
    if (!node.is_object()) return;
    static const std::set<std::string> cityMembers = {"city_info", "city_infos", "cities", "hotel_city_infos",
                                                      "lodging_city_infos", "popular_cities", "child_areas"};
    static const std::set<std::string> countryMembers = {"country_info", "country_infos", "lodgings_countries", "root_areas"};
    if (node.contains("id") && node.contains("title") && (node.contains("main_price") || node.contains("category_info"))) {
        checkOfferCard(world, node, "in " + where);
        next.push_back("/v2/offers/" + textOf(node["id"]));
    }
    const std::string key = node.value("key_name", node.value("code", std::string()));
    if (!key.empty() && (cityMembers.contains(member) || node.value("type", "") == "city")) {
        world.data("/v2/cities?key_name=" + key, "a city " + where + " names");
    } else if (!key.empty() && (countryMembers.contains(member) || node.value("type", "") == "country")) {
        world.data("/v2/countries?key_name=" + key, "a country " + where + " names");
    }
    if (member == "landmarks" && node.contains("offers_count")) {
        const auto [count, total] = world.listed("/v2/offers?landmarks[]=" + key, "offers");
        if (count != node["offers_count"].get<long>() || total != count)
            world.fault("the landmark " + key + " " + where + " counts " + node["offers_count"].dump() + ", its list holds " + std::to_string(count));
    }
    // A theme's card counts its list wherever it states a count; the themes'
    // list and the tour-and-ticket home's carousel always do ("· 3개").
    const bool themes = member == "themes" || member == "main_themes" || member == "experience_featured_themes";
    const bool counted = member == "main_themes" || where.starts_with("/v2/themes");
    const Json& theme = themes && node.contains("theme") ? node["theme"] : node;
    if (themes && theme.contains("id")) {
        const auto [count, total] = world.listed("/v2/offers?theme_id=" + textOf(theme["id"]), "offers");
        if ((counted && !theme.contains("offers_count")) ||
            (theme.contains("offers_count") && count != theme["offers_count"].get<long>()) || count == 0 || total != count)
            world.fault("the theme " + textOf(theme["id"]) + " " + where + " counts " + theme.value("offers_count", Json()).dump() + ", its list holds " + std::to_string(count));
    }
    if (member == "guide" && node.contains("id")) {
        const Json guide = world.data("/v2/guides/" + textOf(node["id"]), "a guide " + where + " names");
        const std::string name = node.value("name", node.value("username", std::string()));
        if (!guide.empty() && guide.value("name", std::string()) != name)
            world.fault("guide " + textOf(node["id"]) + " is " + name + " " + where + ", " + guide.value("name", std::string()) + " on its page");
    }
    if (node.contains("link_for_ios")) {
        const std::string link = node["link_for_ios"].get<std::string>();
        if (link.starts_with("koz://offers")) world.data("/v2" + link.substr(5), "a banner " + where + " links");
    }
    for (const auto& [name, value] : node.items()) walk(world, value, name, where, next);
}

class WorldCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.loaded()) << world.error(); }

    // The answers every place of the world leads to.
    std::vector<std::string> seeds() {
        std::vector<std::string> targets = {"/v2/cities/popular", "/v2/regions", "/v2/accommodations", "/v2/experiences",
                                            "/v2/themes", "/v2/themes?page=2", "/v2/offers/hot-deal", "/v2/offers",
                                            "/v2/search"};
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
                    const std::string place = "country=" + key + "&city=" + city["key_name"].get<std::string>();
                    targets.push_back("/v2/cities?key_name=" + city["key_name"].get<std::string>());
                    for (const std::string path : {"/v2/offers?", "/v2/landmarks?", "/v2/hotels?", "/v2/accommodations/lodgings/offers?",
                                                   "/v2/accommodations/hotels/offers?", "/v2/offers/check-categories?"})
                        targets.push_back(path + place);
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
        const std::string target = next.front();
        next.pop_front();
        if (!seen.insert(target).second) continue;
        walk(world, world.data(target, "a page of the world"), "data", target, next);
    }
    EXPECT_GT(seen.size(), 100U) << "the world's places lead to too few answers";
    for (const auto& fault : world.faults) ADD_FAILURE() << fault;
}

TEST_F(WorldCatalogueTest, EveryCountEqualsTheListItCounts) {
    for (const auto& target : seeds()) {
        if (!target.starts_with("/v2/countries?key_name=")) continue;
        const std::string key = target.substr(target.find('=') + 1);
        const Json country = world.data(target, "a country");
        const auto cities = world.data("/v2/countries/popular-cities?key_name=" + key, "its cities").value("city_infos", Json::array());
        EXPECT_EQ(country.value("cities_count", -1L), static_cast<long>(cities.size())) << key;
        EXPECT_EQ(country.value("offers_count", -1L), world.listed("/v2/offers?country=" + key, "offers").first) << key;
        for (const auto& city : country.value("city_infos", Json::array())) {
            const std::string list = "/v2/offers?country=" + key + "&city=" + city["key_name"].get<std::string>();
            EXPECT_EQ(city.value("offers_count", -1L), world.listed(list, "offers").first) << list;
            // Each category chip counts what its list holds, and the chips the whole list.
            long chips = 0;
            for (const auto& chip : world.data(list, "a city's list").value("categories", Json::array())) {
                chips += chip["count"].get<long>();
                const auto [count, total] = world.listed(list + "&categories[]=" + chip["code"].get<std::string>(), "offers");
                EXPECT_EQ(chip["count"].get<long>(), count) << list << " " << chip["code"];
                EXPECT_EQ(total, count) << list << " " << chip["code"];
            }
            EXPECT_EQ(chips, world.listed(list, "offers").first) << list;
        }
    }
    // A review list's score summary adds up to its count.
    for (const std::string path : {"/v2/offers/101/reviews", "/v2/guides/7/reviews"}) {
        const Json reviews = world.data(path, "a review list");
        long summed = 0;
        for (const auto& summary : reviews.value("review_score_summaries", Json::array())) summed += summary["count"].get<long>();
        EXPECT_EQ(summed, reviews["pagination"]["total_count"].get<long>()) << path;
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
        if (!target.starts_with("/v2/offers?country=") || target.find("&city=") == std::string::npos) continue;
        const std::string place = target.substr(target.find('?') + 1);
        const std::string city = place.substr(place.find("&city=") + 6);
        for (const auto& [query, kinds] : asked) {
            const std::string list = "/v2/offers?" + query + "&" + place;
            for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
                const Json answer = world.data(list + "&page=" + std::to_string(page), "a list");
                pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
                for (const auto& card : answer.value("offers", Json::array())) {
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
    ASSERT_GE(kinds.size(), 2U);
    for (const std::string area : {"", "&area=japan", "&area=osaka", "&area=thailand"}) {
        for (const std::string& kind : {std::string(), textOf(kinds[0]["code"]), textOf(kinds[1]["code"])}) {
            const std::string list = "/v2/offers/hot-deal?order=popular" + area + (kind.empty() ? "" : "&categories[]=" + kind);
            const bool airtels = kind.empty() || kind == textOf(kinds[0]["code"]);
            const Json offers = world.data(list, "a hot-deal list").value("offers", Json::array());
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
    const std::map<std::string, Kind> kinds = {{"guide_tour", {"tour", false}}, {"ticket", {"eticket", false}},
                                               {"activity", {"eticket", true}}, {"lodging", {"lodging", false}},
                                               {"airtel", {"hotdeal", false}}};
    std::set<std::string> cities;
    for (const auto& target : seeds())
        if (target.starts_with("/v2/cities?key_name="))
            cities.insert(world.data(target, "a city").value("city_info", Json::object()).value("name", std::string()));
    cities.erase("");
    ASSERT_GE(cities.size(), 5U);
    std::set<std::string> seen;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/offers?page=" + std::to_string(page), "every offer");
        pages = answer.value("pagination", Json::object()).value("total_pages", 1L);
        for (const auto& card : answer.value("offers", Json::array())) {
            const std::string id = textOf(card["id"]);
            const Json offer = world.data("/v2/offers/" + id, "an offer's page").value("offer", Json::object());
            const auto kind = kinds.find(categoryOf(card));
            ASSERT_NE(kind, kinds.end()) << id << " is of " << categoryOf(card);
            seen.insert(kind->first);
            EXPECT_EQ(offer.value("type", std::string()), kind->second.type) << id;
            EXPECT_EQ(offer.value("voucher", false), kind->second.voucher) << id;
            EXPECT_EQ(offer.contains("meeting_time"), kind->second.type == "tour") << id;
            // A title that names a city names the offer's own.
            const std::string title = offer.value("title", std::string());
            const Json places = offer.value("city_infos", Json::array());
            const std::string own = places.empty() ? std::string() : places[0].value("name", std::string());
            for (const auto& city : cities) {
                if (title.find(city) != std::string::npos) {
                    EXPECT_NE(title.find(own), std::string::npos) << id << " " << title << " lies in " << own;
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), kinds.size()) << "every kind of offer has one";
}

TEST_F(WorldCatalogueTest, AnIdOrPlaceTheWorldDoesNotHoldAnswersTheNotFoundEnvelope) {
    for (const std::string target : {"/v2/offers/999999", "/v2/offers/999999/reviews", "/v2/guides/999",
                                     "/v2/cities?key_name=atlantis", "/v2/countries?key_name=atlantis",
                                     "/v2/countries/atlantis", "/v2/offers?country=greece&city=atlantis",
                                     "/v2/landmarks?country=atlantis", "/v2/offers/hot-deal?area=atlantis"}) {
        const auto [status, body] = world.get(target);
        EXPECT_EQ(status, 404) << target;
        EXPECT_EQ(body.dump(), Json::parse(FixtureState::notFoundBody()).dump()) << target;
    }
}

// The bundled world as the fixture traveller asks it, at the server's time `now`.
class TravellerCatalogue {
public:
    explicit TravellerCatalogue(double now) : now_(now) { EXPECT_TRUE(state_.load(KOZ_FIXTURES_DIR, error_)) << error_; }
    Json data(const std::string& path, std::vector<std::pair<std::string, std::string>> fields = {}) {
        const FixtureReply reply = askFixture(state_, "GET", path, std::move(fields), "fixture-traveller-token", now_);
        EXPECT_EQ(reply.status, 200) << path;
        return reply.body.is_object() ? reply.body.value("data", Json::object()) : Json::object();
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
        long day;
        long point;
        long until;
    };
    std::vector<Row> rows;
    for (long page = 1, pages = 1; page <= pages && page < 50; ++page) {
        const Json answer = world.data("/v2/traveler/points", {{"page", std::to_string(page)}});
        pages = answer["pagination"].value("total_pages", 1L);
        for (const auto& row : answer["points"])
            rows.push_back({row["created_at"].get<long>(), row["point"].get<long>(),
                            row.contains("end_date") ? row["end_date"].get<long>() : std::numeric_limits<long>::max()});
    }
    ASSERT_GE(rows.size(), 3U);
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.day < b.day; });
    std::vector<Row> lots;
    long owed = 0;
    for (const Row& row : rows) {
        std::erase_if(lots, [&](const Row& lot) { return lot.until < row.day; });
        if (row.point > 0) {
            lots.push_back(row);
            continue;
        }
        std::sort(lots.begin(), lots.end(), [](const Row& a, const Row& b) { return a.until < b.until; });
        long spent = -row.point;
        for (Row& lot : lots) {
            const long taken = std::min(lot.point, spent);
            lot.point -= taken;
            spent -= taken;
        }
        owed += spent;
    }
    long balance = -owed;
    for (const Row& lot : lots)
        if (lot.until >= static_cast<long>(kAt)) balance += lot.point;
    // Every answer that carries the traveller's account states that balance.
    EXPECT_EQ(world.data("/v2/auth")["user"]["point"], balance);
    nlohmann::json stored = Json::parse(std::ifstream(std::string(KOZ_FIXTURES_DIR) + "/session.json"), nullptr, false);
    EXPECT_EQ(stored["data"]["user"]["point"], balance) << "the stored session states another balance";
}

TEST(WorldCatalogueTravellerTest, NoMessageOrNotificationLiesAheadOfThePhonesClock) {
    // The docs' instant, a morning a year on, just after midnight, the last minute of a day.
    for (const double now : {1797483000.0, 1829264400.0, 1803481500.0, 1798124340.0}) {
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
            for (const auto& member : detail["room"]["members"])
                moments.emplace_back("room " + id + "'s read mark of " + textOf(member["id"]), member.value("checked_at", 0L));
        }
        std::vector<std::pair<std::string, std::string>> page;
        for (int pages = 0; pages < 20; ++pages) {
            const Json answer = world.data("/v2/notifications", page);
            for (const auto& notification : answer["notifications"]) {
                moments.emplace_back("notification " + textOf(notification["id"]), notification["created_at"].get<long>());
                page = {{"which", "before"}, {"flag_id", textOf(notification["id"])}};
            }
            if (answer.value("last_page", true)) break;
        }
        EXPECT_GT(moments.size(), 10U);
        for (const auto& [what, at] : moments) {
            EXPECT_LE(at, clock) << what << " lies ahead of the clock " << clock;
            EXPECT_GT(at, 0) << what << " has no moment";
        }
    }
}

}  // namespace
