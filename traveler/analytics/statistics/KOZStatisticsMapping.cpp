/*
 * Turns text lists and offers into values the senders can report. The offer reads stop with
 * nullopt at the first missing link, which Props::opt can then turn into an absent key.
 */
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"

#include "traveler/models/KOZCity.h"
#include "traveler/models/KOZCountry.h"
#include "traveler/models/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"

namespace koz_statistics {

// Lists need textList to become a Variant; a present but empty list still sets the key.
Props& Props::opt(std::string_view key, const std::optional<std::vector<std::string>>& value) {
    if (value) set(key, textList(*value));
    return *this;
}

Variant textList(const std::vector<std::string>& texts) {
    Variant::List list;
    for (const auto& text : texts) list.emplace_back(text);
    return Variant(std::move(list));
}

std::string plainJoin(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Tests the index, not the text so far, so empty elements keep their place: {"", "a"}
        // gives ";a".
        if (i) joined += ";";
        joined += texts[i];
    }
    return joined;
}

std::string foldJoin(const std::vector<std::string>& texts) {
    std::string joined;
    // {"", "a"} gives "a", yet {"a", "", "b"} still gives "a;;b".
    for (const auto& text : texts) joined = joined.empty() ? text : joined + ";" + text;
    return joined;
}

std::optional<std::int64_t> priceAmount(const KOZOfferLeastProtocol& offer) {
    auto price = offer.mainPrice();
    return price ? price->amount() : std::nullopt;
}

std::optional<std::string> priceCurrency(const KOZOfferLeastProtocol& offer) {
    auto price = offer.mainPrice();
    return price ? price->currencyCode() : std::nullopt;
}

std::optional<std::string> cityKey(const KOZOfferLeastProtocol& offer) {
    auto cities = offer.cities();
    // Emptiness is tested before front() is touched; a null first city gives none, and later
    // cities are not tried.
    if (cities.empty() || !cities.front()) return std::nullopt;
    return cities.front()->keyName();
}

std::optional<std::string> countryKey(const KOZOfferLeastProtocol& offer) {
    auto cities = offer.cities();
    if (cities.empty() || !cities.front()) return std::nullopt;
    auto country = cities.front()->country();
    if (!country) return std::nullopt;
    return country->keyName();
}

}  // namespace koz_statistics
