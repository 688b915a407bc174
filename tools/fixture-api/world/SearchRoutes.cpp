// The unified search, from the catalogue: the offers of which every word of
// the query stands in what their card shows, their guides and reviews, and
// the places whose Korean or English names hold the query (Latin letters in
// any case).
#include "tools/fixture-api/world/WorldCards.h"

#include <algorithm>

namespace {

// The order of arguments matters: the text searched comes first, then what is looked for in it.
// `suggestions` puts the query itself in the first place.
bool holds(const std::string& text, const std::string& words) { return worldTextHolds(text, words); }

// The words of a query, as its spaces part them.
std::vector<std::string> wordsOf(const std::string& query) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < query.size()) {
        // For the last word `find` returns `npos`, which `min` cuts to the query's length.
        // Leading, trailing or doubled spaces make `end` equal to `at` and add no word. In "seoul
        // tour" the ends are 5, 6 and 11: "seoul" is taken, the gap at 6 is skipped, and "tour" is
        // taken.
        const std::size_t end = std::min(query.find(' ', at), query.size());
        if (end > at) words.push_back(query.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Each word of the query marked where it stands in a text, as the search highlights it.
std::string highlighted(const std::string& text, const std::string& query) {
    // One flag per byte of the text. Marking first and writing the tags afterwards lets words that
    // overlap or touch merge into one highlighted run instead of nesting tags.
    std::vector<bool> marked(text.size(), false);
    // The folded text has the text's bytes in their places.
    const std::string plain = worldFoldedLatin(text);
    for (const std::string& asked : wordsOf(query)) {
        const std::string word = worldFoldedLatin(asked);
        // The search steps on by the word's length, so an empty word would never advance.
        // `wordsOf` yields none, and that keeps this loop finite.
        for (auto at = plain.find(word); at != std::string::npos; at = plain.find(word, at + word.size()))
            std::fill(marked.begin() + static_cast<long>(at), marked.begin() + static_cast<long>(at + word.size()), true);
    }
    std::string result;
    // A tag opens where a marked byte follows an unmarked one or starts the text, and closes where
    // the run ends. For the text "Tour tours" and the query "tour ours", bytes 0 to 3 and 5 to 9
    // are marked, so "Tour" and "tours" each get one pair of tags. The original letters are
    // written, not the folded ones.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (marked[at] && (at == 0 || !marked[at - 1])) result += "<em>";
        result += text[at];
        if (marked[at] && (at + 1 == text.size() || !marked[at + 1])) result += "</em>";
    }
    return result;
}

// What a card shows of an offer, which the query's words are read against:
// its title, city and country (by either name), kind, tags and themes.
std::vector<std::string> searchedTexts(const FixtureWorld& world, const WorldJson& offer) {
    std::vector<std::string> texts = {worldValue(offer, "title", std::string())};
    // The country is reached through the city, so an offer whose city is not found is searched by
    // neither city nor country names.
    if (const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string()))) {
        texts.push_back(worldValue(*city, "name", std::string()));
        texts.push_back(worldValue(*city, "name_en", std::string()));
        if (const WorldJson* country = worldCountry(world, worldValue(*city, "country", std::string()))) {
            texts.push_back(worldValue(*country, "name", std::string()));
            texts.push_back(worldValue(*country, "name_en", std::string()));
        }
    }
    if (const WorldJson* category = worldCategory(world, worldValue(offer, "category", std::string())))
        texts.push_back(worldValue(*category, "name", std::string()));
    for (const auto& tag : worldValue(offer, "tags", WorldJson::array())) texts.push_back(worldText(tag));
    // Offers hold theme ids, while the query is read against titles. An id with no theme in the
    // catalogue adds nothing.
    for (const auto& id : worldValue(offer, "themes", WorldJson::array()))
        if (const WorldJson* theme = world.find("themes", "id", worldText(id)))
            texts.push_back(worldValue(*theme, "title", std::string()));
    return texts;
}

// An offer the query finds: every word of it stands in something its card shows.
bool found(const FixtureWorld& world, const WorldJson& offer, const std::string& query) {
    const auto words = wordsOf(query);
    // `all_of` is true for an empty range, so without this line an empty query, or one of spaces
    // alone, would find every offer.
    if (words.empty()) return false;
    const auto texts = searchedTexts(world, offer);
    // The words need not stand together or in the same text: one may match the city's name and
    // another a tag. One word that matches nowhere rules the offer out.
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return holds(text, word); });
    });
}

// Every offer the query finds, of any kind: tours and tickets, lodgings and
// the hot deals' airtels alike.
std::vector<const WorldJson*> foundOffers(const FixtureWorld& world, const std::string& words) {
    return world.select("offers", [&](const WorldJson& offer) { return found(world, offer, words); });
}

// Builds on the ordinary offer card and renames some of its fields for the search: "reviews_count"
// becomes "total_traveler_reviews", and the guide's "name" becomes "username". The description
// highlighted is the introduction, which `searchedTexts` does not include, so an offer can be
// found without a mark in it.
WorldJson searchCard(const FixtureWorld& world, const WorldJson& offer, const std::string& words) {
    const WorldJson card = renderOfferCard(world, offer);
    const std::string id = worldText(offer["id"]);
    WorldJson result = {{"id", offer["id"]}, {"title", card["title"]},
                        {"search_title", highlighted(card["title"].get<std::string>(), words)},
                        {"search_description", highlighted(worldValue(offer, "introduction", std::string()), words)},
                        {"score", card["score"]}, {"total_traveler_reviews", card["reviews_count"]},
                        {"main_price", card["main_price"]}};
    // `card` is const, so reading a key it lacks would not create it. Optional fields, this one
    // and "guide" below, are therefore tested with `contains` first.
    if (card.contains("original_price")) result["original_price"] = card["original_price"];
    result["main_photo"] = {{"offer_id", offer["id"]},
                            {"urls", {{"small", worldAddressMark("/photos/offers/" + id + "_s.png")},
                                      {"medium", worldAddressMark("/photos/offers/" + id + "_m.png")}}}};
    if (const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string())))
        result["city_infos"] = WorldJson::array({renderCityInfo(world, *city)});
    if (card.contains("guide")) {
        result["guide_id"] = card["guide"]["id"];
        result["guide"] = {{"id", card["guide"]["id"]}, {"username", card["guide"]["name"]}};
    }
    return result;
}

// The reviews of the offers found; `marked` marks the query in their titles,
// as the reviews tab shows them (the all-results tab shows titles plain).
std::vector<WorldJson> foundReviews(const FixtureWorld& world, const std::string& words, bool photosOnly,
                                    bool marked = true) {
    std::vector<WorldJson> reviews;
    // Runs the offer search itself, so the result covers the reviews of all the offers found, not
    // just those on the current page. They come grouped by offer, in the order of `foundOffers`.
    for (const WorldJson* offer : foundOffers(world, words))
        for (const WorldJson* review : worldReviewsOf(world, worldText((*offer)["id"]))) {
            // Skipped before rendering, so a review without a photo costs no card.
            if (photosOnly && !worldValue(*review, "photo", false)) continue;
            WorldJson card = renderReview(world, *review);
            card["search_title"] = marked ? highlighted(worldValue(*offer, "title", std::string()), words)
                                          : worldValue(*offer, "title", std::string());
            if (const WorldJson* city = worldCity(world, worldValue(*offer, "city", std::string())))
                card["offer"]["city_infos"] = WorldJson::array({renderCityInfo(world, *city)});
            reviews.push_back(std::move(card));
        }
    return reviews;
}

// The lodging page of a city or a country that a place found offers.
WorldJson hotelURLs(const WorldJson& place) {
    return {{"ios", worldAddressMark("/hotels/" + worldValue(place, "key_name", std::string()))}};
}

// Cities come before countries, each group in catalogue order. Entries of both kinds share one
// array, and "type" tells them apart.
WorldJson foundPlaces(const FixtureWorld& world, const std::string& words) {
    WorldJson places = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
        if (worldPlaceNamed(city, words)) {
            WorldJson info = renderCityInfo(world, city);
            info["type"] = "city";
            info["featured"] = worldValue(city, "featured", false);
            info["hotel_urls"] = hotelURLs(city);
            places.push_back(std::move(info));
        }
    for (const auto& country : worldValue(world.catalogue(), "countries", WorldJson::array())) {
        // A country is also found through its cities: a query that names only a city lists that
        // city and then its country. The country appears once, however many of its cities match.
        bool named = worldPlaceNamed(country, words);
        for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
            named = named ||
                    (worldValue(city, "country", std::string()) == worldValue(country, "key_name", std::string()) &&
                     worldPlaceNamed(city, words));
        if (!named) continue;
        WorldJson info = renderCountryInfo(country);
        info["type"] = "country";
        info["featured"] = worldValue(country, "featured", false);
        info["landscape"] = {
            {"urls",
             {{"medium", worldAddressMark("/photos/offers/country_" + worldValue(country, "key_name", std::string()) +
                                          "_m.png")}}}};
        info["hotel_urls"] = hotelURLs(country);
        places.push_back(std::move(info));
    }
    return places;
}

// The offers passed in decide which guides appear; they do not decide the count shown. A guide
// with 1 offer found out of 5 is listed with 5, because "offers_count" comes from a fresh filter
// holding the guide alone.
WorldJson foundGuides(const FixtureWorld& world, const std::vector<const WorldJson*>& offers) {
    WorldJson guides = WorldJson::array();
    for (const auto& guide : worldValue(world.catalogue(), "guides", WorldJson::array())) {
        long count = 0;
        for (const WorldJson* offer : offers)
            count += worldText(worldValue(*offer, "guide", WorldJson())) == worldText(guide["id"]);
        if (count == 0) continue;
        OfferFilter own;
        own.guide = worldText(guide["id"]);
        const std::string id = worldText(guide["id"]);
        guides.push_back({{"id", guide["id"]},
                          {"username", guide["name"]},
                          {"job", worldValue(guide, "job", std::string())},
                          {"offers_count", static_cast<long>(worldOffers(world, own).size())},
                          {"newbie", false},
                          {"kozuna_guide", true},
                          {"profile_image_urls",
                           {{"small", worldAddressMark("/photos/offers/guide_" + id + "_s.png")},
                            {"large", worldAddressMark("/photos/offers/guide_" + id + "_l.png")}}}});
    }
    return guides;
}

// The searches that narrow the query: the query with a tag of what it finds.
WorldJson suggestions(const FixtureWorld& world, const std::vector<const WorldJson*>& offers, const std::string& words) {
    WorldJson queries = WorldJson::array();
    // With nothing typed, the names of the first three popular cities are suggested. A query of
    // spaces is not empty here, but it finds no offers, so the loop below leaves the list empty.
    if (words.empty()) {
        for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
            if (worldValue(city, "popular", false) && queries.size() < 3) queries.push_back(city["name"]);
        return queries;
    }
    for (const WorldJson* offer : offers)
        for (const auto& tag : worldValue(*offer, "tags", WorldJson::array())) {
            // A tag the query already asks for narrows nothing.
            if (holds(words, tag.get<std::string>())) continue;
            // Tags are taken offer by offer until three queries stand. For the query "paris" a tag
            // "night" gives "paris night"; a second offer with the same tag gives an equal string,
            // which `find` keeps from being listed twice.
            WorldJson query = words + " " + tag.get<std::string>();
            if (queries.size() < 3 && std::find(queries.begin(), queries.end(), query) == queries.end()) queries.push_back(query);
        }
    return queries;
}

// An absent query is treated as an empty one and still gets an answer: no offers, guides or
// reviews, but suggestions drawn from the popular cities.
std::optional<WorldJson> search(const WorldRequest& request, FixtureWorld& world) {
    const std::string words = request.field("query").value_or("");
    const auto offers = foundOffers(world, words);
    std::vector<WorldJson> cards;
    for (const WorldJson* offer : offers) cards.push_back(searchCard(world, *offer, words));
    // Only the offers are paged. Guides and suggestions below are worked out from the full
    // `offers` list and so do not change from page to page.
    const auto page = worldPageOf(cards, request, 3);
    WorldJson reviews = WorldJson::array();
    // This preview takes the first three reviews, with or without photos, and passes `false` last
    // to keep their titles plain.
    for (auto& review : foundReviews(world, words, false, false))
        if (reviews.size() < 3) reviews.push_back(std::move(review));
    WorldJson data = {{"query", words}, {"pagination", page.pagination}, {"locations", foundPlaces(world, words)},
                      {"offers", page.items}, {"guides", foundGuides(world, offers)}, {"reviews", std::move(reviews)},
                      {"photo_reviews", WorldJson::array()}, {"suggested_queries", suggestions(world, offers, words)}};
    WorldJson priority = WorldJson::array();
    // The order of this list is the order of the sections, and empty ones are dropped. If only
    // guides are missing, the result is locations, offers, reviews, suggested_queries. It must run
    // after `data` is filled, since it reads the sections from there.
    for (const char* part : {"locations", "offers", "guides", "reviews", "suggested_queries"})
        if (!data[part].empty()) priority.push_back(part);
    data["priority"] = std::move(priority);
    return worldEnvelope(std::move(data));
}

// Serves both review tabs. `photosOnly` decides which reviews are gathered and under which key the
// page goes: "photo_reviews" alone, or "reviews" with "photo_reviews" beside it.
std::optional<WorldJson> searchReviews(const WorldRequest& request, FixtureWorld& world, bool photosOnly) {
    const std::string words = request.field("query").value_or("");
    const auto page = worldPageOf(foundReviews(world, words, photosOnly), request, 5);
    WorldJson data = {{"query", words}, {"pagination", page.pagination}};
    if (photosOnly) {
        data["photo_reviews"] = page.items;
    } else {
        // The first page leads with the photos of the reviews found.
        data["reviews"] = page.items;
        data["photo_reviews"] = WorldJson::array();
        // The page number is read from the pagination worked out above, not from the request. The
        // photos are gathered by a second search and are not paged; on later pages the key stays,
        // with an empty array.
        if (page.pagination["current_page"] == 1)
            for (auto& review : foundReviews(world, words, true)) data["photo_reviews"].push_back(std::move(review));
    }
    return worldEnvelope(std::move(data));
}

}  // namespace

void registerSearchRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/search", search);
    routes.add("GET /v2/search/*", search);
    routes.add("GET /v2/search/reviews",
               [](const WorldRequest& request, FixtureWorld& world) { return searchReviews(request, world, false); });
    routes.add("GET /v2/search/photo-reviews",
               [](const WorldRequest& request, FixtureWorld& world) { return searchReviews(request, world, true); });
}
