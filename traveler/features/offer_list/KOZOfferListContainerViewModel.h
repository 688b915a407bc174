#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewParam.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

class KOZCity;
class KOZCountry;
class KOZLandmarkProtocol;
class KOZOfferCheckCatetoriesProtocol;
class KOZOfferListV3ViewModel;
class KOZOffers;

struct KOZOfferListContainerVerticalCases {
    enum class Case : std::uint8_t { experience, hotdeal, hotel, landmark, nearby };
    static constexpr std::array<std::pair<Case, int>, 5> rawValues{{
        {Case::experience, 0}, {Case::hotdeal, 1}, {Case::hotel, 2}, {Case::landmark, 3}, {Case::nearby, 4}}};
};

// The kind of offers the container shows; `title` is what the navigation
// title and the vertical dialog call it.
class KOZOfferListContainerVertical
    : public RawValueEnum<KOZOfferListContainerVertical, KOZOfferListContainerVerticalCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZOfferListContainerVertical experience;
    static const KOZOfferListContainerVertical hotdeal;
    static const KOZOfferListContainerVertical hotel;
    static const KOZOfferListContainerVertical landmark;
    static const KOZOfferListContainerVertical nearby;

    std::string_view title() const;
    // The screen name its analytics go under ("offerlist_tourticket", ...).
    std::string_view screenName() const;
};

inline constexpr KOZOfferListContainerVertical KOZOfferListContainerVertical::experience{Case::experience};
inline constexpr KOZOfferListContainerVertical KOZOfferListContainerVertical::hotdeal{Case::hotdeal};
inline constexpr KOZOfferListContainerVertical KOZOfferListContainerVertical::hotel{Case::hotel};
inline constexpr KOZOfferListContainerVertical KOZOfferListContainerVertical::landmark{Case::landmark};
inline constexpr KOZOfferListContainerVertical KOZOfferListContainerVertical::nearby{Case::nearby};

// The offer list container's model: which vertical it opens on (from the
// list kind and the entry's "group"), the place, landmark or position it is
// about, the one page model whose query every tab page copies and every
// flow changes, and the answer of the vertical check.
//
// The entry's "start_date"/"end_date" (only when "from" is "country_city")
// come from outside: anything but real "yyyy-MM-dd" dates, or an end before
// the start, gives no date range. Both requests hold the model weakly; every
// list reload ends in `updateCategoryHandler`, success or failure, with or
// without offers, so the screen always leaves its loading state. Main
// thread only.
class KOZOfferListContainerViewModel : public std::enable_shared_from_this<KOZOfferListContainerViewModel> {
public:
    using Vertical = KOZOfferListContainerVertical;
    using ListType = Parameters::OfferList::ListType;

    static std::shared_ptr<KOZOfferListContainerViewModel> make(const KOZOfferListContainerViewParam& param);

    std::function<void()> updateCategoryHandler;
    std::shared_ptr<KOZOfferCheckCatetoriesProtocol> offerCheckCatetories;
    Vertical verticalIndex = Vertical::experience;
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::shared_ptr<KOZOfferListV3ViewModel> offerListViewModel;
    bool useOfferListViewModelCache = false;
    ListType listType;
    std::shared_ptr<KOZLandmarkProtocol> landmark;
    std::optional<double> lat;
    std::optional<double> lng;

    // The shared query of the page model; null without one.
    std::shared_ptr<Parameters::OfferList> sharedQuery() const;

    // GET "/offers/check-categories" with the place's key names. A failure
    // forgets the stored answer and is told `categoriesFailedHandler` (the
    // screen asks again on the heal), an answer `categoriesAnsweredHandler`;
    // an answer without data keeps the stored one. The
    // completion runs once in every case.
    void requestCheckVertical(std::function<void()> completion = nullptr);
    std::function<void()> categoriesFailedHandler;
    std::function<void()> categoriesAnsweredHandler;
    bool categoriesFailed() const { return categoriesFailed_; }
    // Reloads the page model's list (for `newListType` when given, which
    // also becomes the query's list kind), takes the answer's place and
    // calls `updateCategoryHandler`.
    void requestListData(std::optional<ListType> newListType = std::nullopt);
    // Whether the last list reload failed: the tabs and the place wait for
    // an answer to the same question.
    bool listFailed() const { return listFailed_; }
    // The first page the list's own page answered while the reload had
    // failed: the same question, so it stands for the reload's answer (its
    // place and its categories). False, and nothing taken, otherwise.
    bool adoptListAnswer(const std::shared_ptr<KOZOffers>& answer);
    // The list's own page asks the list's question itself (its reset): the
    // tabs and the place wait for its answer (adoptListAnswer) instead of a
    // reload asking the same again.
    void awaitListAnswer() { listFailed_ = true; }

    explicit KOZOfferListContainerViewModel(const KOZOfferListContainerViewParam& param);

private:
    void takePlace(const std::shared_ptr<KOZOffers>& answer);
    bool categoriesFailed_ = false;
    bool listFailed_ = false;
};
