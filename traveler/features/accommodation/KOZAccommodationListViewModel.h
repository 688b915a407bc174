#pragma once

#include "traveler/features/accommodation/KOZAccommodationListViewController.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZBaseCollectionViewModel.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class KOZAccommodationsProtocol;
class KOZCity;
class KOZCountry;

// The view model of a country's or city's accommodation page: asks GET
// "/hotels" for the place, turns the answer into the popular-hotels and
// popular-guesthouses blocks (koz_accommodation::hotelSections and
// lodgingSections) and reports its loading state to the screen.
//
// The page is one answer: every answer with a value rebuilds the list. The
// answer names the place, which then becomes `country` and `city`. An answer
// without a value, a value or a failure each end the loading state. A second
// request for the place being loaded is not sent; an answer to a request
// that a newer one (for another place) replaced is dropped. The request
// holds the view model weakly. Made with make(); main thread only.
class KOZAccommodationListViewModel : public KOZBaseCollectionViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { info = 0, banner = 1, contents = 2, more = 3 };
    static constexpr std::array<Section, 4> allSections{Section::info, Section::banner, Section::contents,
                                                        Section::more};
    static constexpr CGFloat lineSpacing(Section) { return 16; }
    // Section orders that start at 4 never had a spacing of their own.
    static std::optional<Section> section(int rawValue);

    enum class AccommodationType { hotel, lodging };
    // The section's sort order in the whole list: hotels 0-3, guesthouses 4-7.
    static constexpr int intValue(Section section, AccommodationType type) {
        return static_cast<int>(section) + (type == AccommodationType::lodging ? 4 : 0);
    }

    static std::shared_ptr<KOZAccommodationListViewModel> make(const KOZAccommodationListViewParam& viewParam,
                                                               const std::shared_ptr<UICollectionView>& collectionView);
    explicit KOZAccommodationListViewModel(const KOZAccommodationListViewParam& viewParam);

    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::function<void(const KOZAccommodationListViewController::Handler::Push&)> pushHandler;
    std::function<void(const KOZAccommodationListViewController::Handler::Present&)> presentHandler;

    // Four empty sections, sorted 0 to 3.
    void setupDataSource() override;
    // Empties every section's items and reloads.
    void updateNewValue() override;
    virtual void requestAccommodation(bool refresh = false, bool isMore = false);
    virtual void processAccommodationResult(const KOZRequestResult<KOZAccommodationsProtocol>& result, bool refresh);
    // Whether the last answer was a failure (its list stays as it was);
    // read by the screen when loading ends.
    bool lastAnswerFailed() const { return lastAnswerFailed_; }
    // Why the last answer failed; none after one that did not.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }

private:
    void scrollToTopSoon();

    std::uint64_t requestNumber_ = 0;
    bool loading_ = false;
    bool lastAnswerFailed_ = false;
    std::optional<KOZErrorData> loadFailure_;
    std::string loadingPlace_;
};
