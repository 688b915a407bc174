#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/extensions/foundation/InitializeStructure.h"
#include "traveler/models/places/KOZLocationType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZSearchLocation;
class KOZSearchOffer;
class KOZSearchProtocol;
class UIImage;

// The content records of the legacy search: four result records built from
// one unified search answer (suggested queries, destinations, the
// accommodation prompt, offers) and three records of the content before a
// search (the nearby row, the recent searches, the popular destinations).
//
// Plain values: copying a record copies its lists, while the hits it points
// to are shared and only read. Without an answer a result record has its
// initial values and is disabled. Destinations and the accommodation prompt
// are filled only when "locations" leads the answer's priority list. The
// recent searches and popular destinations are read afresh from the store
// and the app-wide list on every call, so an old record shows the current
// content. Main thread only.
namespace KOZSearchStructure {

struct SuggestQueries final : InitializeStructure {
    SuggestQueries() = default;
    // Without an answer: the initial values.
    explicit SuggestQueries(const KOZSearchProtocol* search);

    std::string leftTitle = "추천";
    std::vector<std::string> queries;

    bool isEnabled() const { return !queries.empty(); }
    void initialize() override;
};

struct Locations final : InitializeStructure {
    struct Item {
        std::string title;
        // Starts with a line break; a city's country name follows it.
        std::string subTitle;
        std::optional<std::string> imageUrl;
        KOZLocationType location;
    };

    Locations() = default;
    // Without an answer: the initial values.
    explicit Locations(const KOZSearchProtocol* search);

    std::string title = "여행지";
    std::vector<Item> items;

    bool isEnabled() const { return !items.empty(); }
    void initialize() override;
};

struct DoYouFindAccommodation final : InitializeStructure {
    struct WebView {
        std::string title;
        std::optional<std::string> url;
    };

    DoYouFindAccommodation() = default;
    // Without an answer: the initial values.
    explicit DoYouFindAccommodation(const KOZSearchProtocol* search);

    bool isEnabled = false;
    std::string title;
    std::string name;
    std::shared_ptr<KOZSearchLocation> location;
    std::string buttonTitle = "숙소 검색하기";
    std::optional<WebView> webview;

    // Keeps `location`: only what is shown is emptied.
    void initialize() override;
};

struct Offers final : InitializeStructure {
    Offers() = default;
    // Without an answer: the initial values.
    explicit Offers(const KOZSearchProtocol* search);

    std::string title = "여행 상품";
    std::vector<std::shared_ptr<KOZSearchOffer>> items;

    bool isEnabled() const { return !items.empty(); }
    void initialize() override;
};

struct NearBy {
    NearBy();

    std::shared_ptr<UIImage> icon;
    std::string title = "지금, 근처에서 할 수 있는 것";
    CGFloat spacing = 10;
};

struct RecentlySearching {
    std::string title = "최근 검색어";
    std::string buttonTitle = "지우기";

    // The stored recent searches as stored, at most the shown count; none
    // when nothing or something other than a list of texts is stored.
    std::vector<std::string> strings() const;
    bool isEnabled() const { return !strings().empty(); }
};

struct PopularLocations {
    std::string title = "인기 여행지";

    // The app-wide popular cities as they are now.
    std::vector<std::shared_ptr<KOZCityProtocol>> locations() const;
    bool isEnabled() const { return !locations().empty(); }
};

// The records an answer gives, built afresh at each call.
SuggestQueries suggestQueriesModel(const KOZSearchProtocol& search);
Locations locationsModel(const KOZSearchProtocol& search);
Offers offersModel(const KOZSearchProtocol& search);
DoYouFindAccommodation findAccommodationsModel(const KOZSearchProtocol& search);
// True when the answer has no suggested query, no destination shown and no
// offer; the accommodation prompt, guides and reviews do not count.
bool isEmpty(const KOZSearchProtocol& search);

}  // namespace KOZSearchStructure
