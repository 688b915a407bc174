#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZExperienceProtocol;
class KOZMainCover;
class KOZMainV2CityProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;
class KOZSeparatorView;
class KOZSmallOffersType1CollectionViewCellModel;
class KOZThemeProtocol;

// What opens the tour-and-ticket home; it carries nothing.
struct KOZTourTicketViewParam {};

// The view model of the tour-and-ticket home. One GET "/experiences" brings
// the whole home; every answer rebuilds both sections from scratch (header:
// only the loader row; contents: the popular cities, the event banners with
// dots, a titled offer carousel per experience group, a titled carousel with
// a "더 보기" button per featured theme that has offers, and the "테마 여행"
// theme carousel). A card header's top spacing follows the row before it.
//
// Every tap posts its analytics first and then hands over to a handler the
// screen set; the view model opens only banner links itself, through the
// navigator and only for koz, http and https addresses. Handlers hold the
// view model weakly: once it is gone a tap still posts its analytics and
// hands over nothing. Every answer ends the loading: a failure goes to the
// request layer's alert and leaves an empty table without a cover, and so
// does an answer without a home; an answer to a request a newer one
// replaced is dropped. Made with make(). Main thread only.
class KOZTourTicketViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { header = 0, contents = 1 };
    static constexpr std::array<Section, 2> allSections{Section::header, Section::contents};
    static std::optional<Section> section(int rawValue);

    static std::shared_ptr<KOZTourTicketViewModel> make(const KOZTourTicketViewParam& viewParam,
                                                        const std::shared_ptr<UITableView>& tableView);
    KOZTourTicketViewModel() = default;

    // Whether loading shows the loader row rather than the indicator; never changed.
    bool isNeedLoadingPlaceHolder = true;
    // Told the home's cover after every answer (none after a failure).
    std::function<void(const std::shared_ptr<KOZMainCover>&)> updateCover;
    // The home of the last successful answer.
    std::shared_ptr<KOZExperienceProtocol> experience;
    // Why the last request failed (set before the state turns loaded); none
    // once one has answered.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }
    std::function<void(const std::shared_ptr<KOZThemeProtocol>&)> themeSelectHandler;
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> pushOfferDetailHandler;
    // Opens a city's page; the screen sets it, though no row of the home
    // offers a city of its own (popular cities open their offer list).
    std::function<void(const std::shared_ptr<KOZCityProtocol>&)> pushCityHandler;
    std::function<void(const std::shared_ptr<KOZMainV2CityProtocol>&)> pushOfferlistHandler;
    // Opens a theme by its id; neither a row nor the screen uses it (a theme
    // tapped goes through themeSelectHandler).
    std::function<void(std::int64_t)> pushThemeHandler;
    std::function<void()> pushMoreThemeHandler;

    // One empty section per Section case.
    void setupDataSource() override;
    // Empties every section and reloads.
    void updateNewValue() override;
    // Appends the loader row to the header section and reloads.
    void addLoaderCell();
    // The row builders: each appends its rows of `experience` to the
    // contents section and reloads.
    void addPopularCity();
    void addBanner();
    void addExperiences();
    void addExperienceFeaturedThemes();
    void addThemeTravel();
    // The next card header's top spacing: 22 on an empty contents section,
    // 32 after the popular cities or the banners, else 25.
    float cellTopMarginInContents() const;
    // With `scrollToTop` the table also goes back to its top on the next
    // turn of the main queue.
    virtual void requestExperiences(bool scrollToTop = false);
    void processExperiencesResult(const KOZRequestResult<KOZExperienceProtocol>& result);

private:
    std::optional<KOZErrorData> loadFailure_;
    std::weak_ptr<KOZTourTicketViewModel> weakSelf();
    // An offer carousel of one block: a tap posts select_offer under the
    // block's name and hands the offer over; an added wish writes the
    // block's debug line and posts add_to_wishlist.
    std::shared_ptr<KOZSmallOffersType1CollectionViewCellModel> offerCarousel(
        std::vector<std::shared_ptr<KOZOfferProtocol>> offers, const std::string& section, CGFloat bottomMargin,
        std::shared_ptr<KOZSeparatorView> separator, const char* wishLogLine);
    void endLoading();

    std::uint64_t requestNumber_ = 0;
};
