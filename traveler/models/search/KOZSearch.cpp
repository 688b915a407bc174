/*
 * Reads a unified search answer and its offer, place, guide and review hits. The answer builds
 * each hit list from its own key on request, and the hits read their fields from their own JSON in
 * the same way, so no state is shared or cached. Beyond plain reading, a place hit is converted
 * into a city or country to open, a guide hit builds its deep link, and the server's section order
 * is turned into display indexes.
 */
#include "traveler/models/search/KOZSearch.h"

#include "platform/text/UnicodeText.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/search/SearchResultPriority.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"

#include <array>

namespace {

// Copies the array one for one, keeping order, repeats and empty texts. position() counts these
// elements to number the sections, so dropping any here would shift its indexes.
std::vector<std::string> texts(const JSON& value) {
    std::vector<std::string> result;
    for (const JSON& element : value.arrayValue()) {
        result.push_back(element.stringValue());
    }
    return result;
}

}  // namespace

std::string KOZSearchInfoProtocol::searchCacheKey() const { return json()["search_cache_key"].stringValue(); }
std::optional<double> KOZSearchInfoProtocol::searchScore() const { return json()["search_score"].optDouble(); }

std::string KOZSearchAdditionalProtocol::searchTitle() const { return json()["search_title"].stringValue(); }
std::string KOZSearchAdditionalProtocol::searchDescription() const {
    return json()["search_description"].stringValue();
}

// Offer hits

std::int64_t KOZSearchOfferProtocol::guideID() const { return json()["guide_id"].intValue(); }
// Falls back to 0, so a missing score looks like a real 0; searchScore() is a separate key and
// keeps the difference.
double KOZSearchOfferProtocol::score() const { return json()["score"].doubleValue(); }
std::optional<std::string> KOZSearchOfferProtocol::subtitle() const { return json()["subtitle"].optString(); }
bool KOZSearchOfferProtocol::ignoreWaitConfirm() const { return json()["ignore_wait_confirm"].boolValue(); }
std::int64_t KOZSearchOfferProtocol::totalTravelerReviews() const {
    return json()["total_traveler_reviews"].intValue();
}
std::shared_ptr<KOZPriceProtocol> KOZSearchOfferProtocol::mainPrice() const {
    return makeModel<KOZPrice>(json()["main_price"]);
}
std::shared_ptr<KOZPriceProtocol> KOZSearchOfferProtocol::originalPrice() const {
    return makeModel<KOZPrice>(json()["original_price"]);
}
std::shared_ptr<KOZPhotoProtocol> KOZSearchOfferProtocol::mainPhoto() const {
    return makeModel<KOZPhoto>(json()["main_photo"]);
}
std::shared_ptr<KOZUserProtocol> KOZSearchOfferProtocol::guide() const { return makeModel<KOZUser>(json()["guide"]); }
// Builds KOZCity objects but hands them out through their protocol, unlike the hit lists of the
// answer, which keep the concrete class.
std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> KOZSearchOfferProtocol::cityInfos() const {
    return makeOptionalModelList<KOZCity, KOZCityProtocol>(json()["city_infos"]);
}

// Place hits

std::string KOZSearchLocationProtocol::type() const { return json()["type"].stringValue(); }
bool KOZSearchLocationProtocol::featured() const { return json()["featured"].boolValue(); }
std::optional<std::string> KOZSearchLocationProtocol::hotelUrlForMobile() const {
    return json()["hotel_urls"]["ios"].optString();
}

// Sorts the hit into one of two kinds by its type text, after fetching the image both kinds share.
// It does not fail on incomplete hits: missing names become empty texts.
KOZLocationType KOZSearchLocationProtocol::locationType() const {
    std::optional<std::string> imageUrl;
    // Both the landscape and its URLs may be null, so each is tested before use; the image stays
    // none if either is missing.
    if (auto landscape = this->landscape()) {
        if (auto urls = landscape->urls()) {
            imageUrl = urls->medium();
        }
    }
    // Compared in lower case, so "City" and "CITY" count as cities too. Any other type, the empty
    // text of a missing one included, falls through to the country result.
    if (text::lowercased(type()) == "city") {
        auto country = this->country();
        // A city hit without a country is still returned, with empty country texts. Moving the
        // image URL is fine in both branches because only one of them runs.
        return KOZLocationType::CityWithCountry{
            .cityKeyName = keyName(),
            .cityName = name().value_or(""),
            .countryKeyName = country ? country->keyName() : "",
            .countryName = country ? country->name() : "",
            .imageUrl = std::move(imageUrl),
        };
    }
    // Here the hit's own key and name are the country's, so country() is not consulted. Only this
    // kind carries the featured flag.
    return KOZLocationType::Country{
        .keyName = keyName(),
        .name = name().value_or(""),
        .featured = featured(),
        .imageUrl = std::move(imageUrl),
    };
}

// Guide hits

std::shared_ptr<KOZImageUrlsProtocol> KOZSearchGuideProtocol::profileImageUrls() const {
    return makeModel<KOZImageUrls>(json()["profile_image_urls"]);
}
std::string KOZSearchGuideProtocol::job() const { return json()["job"].stringValue(); }
std::int64_t KOZSearchGuideProtocol::offersCount() const { return json()["offers_count"].intValue(); }
bool KOZSearchGuideProtocol::newbie() const { return json()["newbie"].boolValue(); }
bool KOZSearchGuideProtocol::kozunaGuide() const { return json()["kozuna_guide"].boolValue(); }
std::string KOZSearchGuideProtocol::deeplink() const {
    return std::string(KOZUNA_SCHEME) + "://guides/" + std::to_string(ID());
}

// Review hits

std::vector<std::string> KOZSearchReviewProtocol::tags() const { return texts(json()["tags"]); }

// The answer

std::string KOZSearchProtocol::query() const { return json()["query"].stringValue(); }
std::vector<std::string> KOZSearchProtocol::suggestedQueries() const { return texts(json()["suggested_queries"]); }
std::vector<std::shared_ptr<KOZSearchOffer>> KOZSearchProtocol::offers() const {
    return makeModelList<KOZSearchOffer>(json()["offers"]);
}
std::vector<std::shared_ptr<KOZSearchLocation>> KOZSearchProtocol::locations() const {
    return makeModelList<KOZSearchLocation>(json()["locations"]);
}
std::vector<std::shared_ptr<KOZSearchGuide>> KOZSearchProtocol::guides() const {
    return makeModelList<KOZSearchGuide>(json()["guides"]);
}
// Shares its hit class with reviews() and differs only in the key; neither list is merged with the
// other or filtered against it.
std::vector<std::shared_ptr<KOZSearchReview>> KOZSearchProtocol::photoReviews() const {
    return makeModelList<KOZSearchReview>(json()["photo_reviews"]);
}
std::vector<std::shared_ptr<KOZSearchReview>> KOZSearchProtocol::reviews() const {
    return makeModelList<KOZSearchReview>(json()["reviews"]);
}
double KOZSearchProtocol::consume() const { return json()["consume"].doubleValue(); }
std::vector<std::string> KOZSearchProtocol::priority() const { return texts(json()["priority"]); }

// Example: for the priority offers, an unknown name, reviews, the result is offers 0, reviews 2,
// satisfaction 3 and paging 4. Index 1 stays unused, so callers must not expect the indexes to be
// gapless.
std::map<std::string, std::int64_t> KOZSearchProtocol::position() const {
    // The sections that priority() may place. One missing from this array uses up an index but
    // gets no entry, so a new listable section has to be added here.
    static constexpr std::array listable = {SearchResultPriority::offers, SearchResultPriority::locations,
                                            SearchResultPriority::guides, SearchResultPriority::reviews,
                                            SearchResultPriority::suggested_queries};
    std::map<std::string, std::int64_t> positions;
    std::int64_t index = 0;
    for (const std::string& name : priority()) {
        for (SearchResultPriority section : listable) {
            if (section.rawValue() == name) {
                positions[name] = index;
            }
        }
        // Advances for unmatched names as well, which keeps the index equal to the element's place
        // in priority().
        ++index;
    }
    // Set after the loop, when the index equals the length of priority(). With an empty priority
    // these are the sole entries, at 0 and 1.
    positions[std::string(SearchResultPriority::satisfaction.rawValue())] = index;
    positions[std::string(SearchResultPriority::paging.rawValue())] = index + 1;
    return positions;
}
