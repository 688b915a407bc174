#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/places/country/KOZCountryListForRegionViewController.h"
#include "traveler/features/places/country/KOZCountryPageCells.h"
#include "traveler/features/places/country/KOZCountryTopRows.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerFooterView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCountryProtocol;
class KOZLoadFailureView;
class KOZOfferLeastProtocol;

// A featured country's top page, one table of four sections: the cities as
// a grid, things to do by theme with the all-trips button, the greeting, and
// travellers' photos. One request, GET /countries/<key>, fills it; the title
// opens the region list, and a featured country chosen there loads into this
// same page. The bar's "<country> 숙소" button opens the country's hotel page.
// Reached only through the featured-country route. Main thread only.
class KOZCountryTopViewController : public KOZViewController,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate,
                                    public KOZCountryListForRegionViewControllerDelegate,
                                    public KOZCountryCityCollectionTableViewCellDelegate,
                                    public KOZCountryActivityTableViewCellDelegate,
                                    public KOZCountryMoreTripTableViewCellDelegate,
                                    public kKOZCountryPhotoCollectionTableViewCellDelegate,
                                    public KOZPhotoLayerFooterViewDelegate,
                                    public KOZPhotoDetailViewControllerDelegate {
public:
    enum class Section : int { sectionOfCityList = 0, sectionOfActivityAtCountry, sectionOfStudyingWords, sectionOfReviewPhoto };

    // The never-shown rows the heights are measured with; the latest page's
    // rows replace earlier ones.
    struct Static {
        static std::shared_ptr<KOZCountryCityCollectionTableViewCell>& citySizingCell();
        static std::shared_ptr<KOZCountryActivityTableViewCell>& themeSizingCell();
        static std::shared_ptr<KOZCountryPhotoCollectionTableViewCell>& reviewSizingCell();
    };

    // Where the page leads beyond its feature comes through KOZPlacesScreens.

    KOZCountryTopViewController();

    std::shared_ptr<UITableView> tableView;
    // Over the table: why the country failed to load while none shows; the
    // page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UIView> upButton;
    std::optional<std::string> countryName;
    // Set by the creator before the view loads.
    std::optional<std::string> countryKeyName;
    bool isOpenedAllCities = false;

    const std::shared_ptr<KOZCountryProtocol>& country() const { return country_; }
    // Copies the country's key and name first; none clears both. A new
    // country closes the city grid again.
    void setCountry(std::shared_ptr<KOZCountryProtocol> country);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupTableView();
    void addRightButton();
    void rightButtonAction() override;
    void request();
    void processRequest(const KOZRequestResult<KOZCountryProtocol>& result);
    void upButtonAction();
    void tappedInCountry(const std::shared_ptr<Object>& sender) override;

    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void processViewControllerByCountry(const std::shared_ptr<KOZCountryProtocol>& chosen,
                                        const std::shared_ptr<KOZCityProtocol>& city, int selectedIndex) override;
    // A city of the country by index, or with a negative index the whole
    // country; an index past the cities is ignored.
    void selectItemAtIndex(int index) override;
    void openAllItem() override;
    void didSelectOffer(const std::shared_ptr<KOZOfferLeastProtocol>& offer) override;
    void showPhotoReviewGalleryWithIndex(int index, const std::shared_ptr<UIView>& displacedView) override;
    // The review-photo viewer over the key window's root with this page
    // behind it as its delegate, so its offer link closes it before the
    // offer opens through the navigator.
    void presentPhotoViewController(int index) override;
    void moveOfferDetailwithID(std::int64_t offerID) override;
    void presentOfferDetail(std::int64_t offerID) override;

    // One medium address per photo review, in order ("" for a review
    // without one), so the gallery's page index also picks the review.
    std::vector<std::string> galleryAddresses() const;

private:
    std::shared_ptr<UITableViewCell> cityListTableView(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> activityAtCountryTableView(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> studyingWordsTableView(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> epiloguePhotoTableView(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> titleRow(UITableView& tableView, const IndexPath& indexPath, const std::string& text);
    std::string photoTitle() const;

    std::shared_ptr<KOZCountryProtocol> country_;
};
