#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class KOZCityProtocol;
class KOZExperienceOffersProtocol;
class KOZOfferLeastProtocol;

// Where a block of the paged offer row takes its offers from: a city's best
// sellers (by kind, or its popular list alone in simple mode) or the
// popular cities of a country.
struct MultiPairOffersViewType {
    struct cityBestSeller {
        std::shared_ptr<KOZExperienceOffersProtocol> experiences;
        bool isSimpleMode = false;
    };
    struct countryPopularCityOffers {
        std::vector<std::shared_ptr<KOZCityProtocol>> cities;
    };
    std::variant<cityBestSeller, countryPopularCityOffers> value;
    template <class T> MultiPairOffersViewType(T v) : value(std::move(v)) {}
};

// One page of the paged offer row: its title, the key its more link hands
// on, the text of that link and its offers (never empty).
struct KOZCountryCityMultiPairOffersEntry {
    std::optional<std::string> name;
    std::optional<std::string> parameterKey;
    std::optional<std::string> moreTitle;
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;
};

// A block of paired offer lists. `datas` rebuilds the entries from the
// current data on every read: one per non-empty group, in the fixed kind
// order (best sellers) or the cities' order (popular cities). Pure; any
// thread.
class KOZCountryCityMultiPairOffersProtocol {
public:
    virtual ~KOZCountryCityMultiPairOffersProtocol() = default;
    virtual MultiPairOffersViewType viewType() const = 0;
    virtual std::vector<KOZCountryCityMultiPairOffersEntry> datas() const;
};
