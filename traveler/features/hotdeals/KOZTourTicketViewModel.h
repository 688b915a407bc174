#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class KOZCityProtocol;
class KOZExperienceProtocol;
class KOZMainCover;
class KOZMainV2CityProtocol;
class KOZOfferLeastProtocol;
class KOZThemeProtocol;

// What opens the tour-and-ticket home; it carries nothing.
struct KOZTourTicketViewParam {};

// The view model of the tour-and-ticket home: asks GET "/experiences" and
// builds the home's rows in two sections (header, contents): the popular
// cities, the event banners, each group of offers under its title, the
// featured themes and the theme travel block with its "테마 더보기" button.
// Taps go out through the handlers the screen sets. Every answer ends the
// loading state (a failure or an answer without a home leaves an empty table
// and no cover); an answer to a request a newer one replaced is dropped.
// Made with make(); the request holds it weakly. Main thread only.
class KOZTourTicketViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { header = 0, contents = 1 };
    static constexpr std::array<Section, 2> allSections{Section::header, Section::contents};

    static std::shared_ptr<KOZTourTicketViewModel> make(const KOZTourTicketViewParam& viewParam,
                                                        const std::shared_ptr<UITableView>& tableView);
    KOZTourTicketViewModel() = default;

    // Whether loading shows the loader row rather than the indicator; never changed.
    bool isNeedLoadingPlaceHolder = true;

    std::function<void(const std::shared_ptr<KOZMainCover>&)> updateCover;
    std::function<void(const std::shared_ptr<KOZThemeProtocol>&)> themeSelectHandler;
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> pushOfferDetailHandler;
    std::function<void(const std::shared_ptr<KOZMainV2CityProtocol>&)> pushOfferlistHandler;
    std::function<void()> pushMoreThemeHandler;
    // Kept for the screen; no row calls it.
    std::function<void(const std::shared_ptr<KOZCityProtocol>&)> pushCityHandler;

    // One empty section per Section case.
    void setupDataSource() override;
    // Empties every section and reloads.
    void updateNewValue() override;
    // Appends the loader row to the header section and reloads.
    void addLoaderCell();
    // With `scrollToTop` the table is also scrolled to its top.
    virtual void requestExperiences(bool scrollToTop = false);
    // A tap on an offer or theme row hands its value to its handler; other
    // rows report their own taps.
    void didSelectRow(const IndexPath& indexPath);

    std::shared_ptr<KOZExperienceProtocol> home() const { return home_; }

private:
    void processExperiences(const KOZRequestResult<KOZExperienceProtocol>& result);
    void addRows(const KOZExperienceProtocol& home);

    std::shared_ptr<KOZExperienceProtocol> home_;
    std::uint64_t requestNumber_ = 0;
};
