/*
 * Shows one country as a table of four sections: its cities, its themes, words to study and review
 * photos. viewDidLoad builds the views and sends the request; processRequest stores the answer
 * through setCountry and reloads, and the rows are then read from country_. Until a country is set
 * the sections have no rows. Taps lead to routes registered in KOZPlacesScreens, to the photo
 * gallery or to the photo viewer, and a route that is not set makes the tap do nothing.
 * Asynchronous callbacks hold the page weakly, so an answer that arrives after the page is gone is
 * ignored.
 */
#include "traveler/features/places/KOZCountryTopViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"
#include "traveler/ui/kit/navigation/KOZNavigationBar.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>

namespace {

constexpr CGFloat kHotelButtonHeight = 44;
constexpr CGFloat kHotelButtonPadding = 42;  // 20 + 2 + 20 around the title
// Counted in heights of the scroll view, not in points.
constexpr CGFloat kUpButtonScreens = 1.3;

using Section = KOZCountryTopViewController::Section;

// The footer overlay holds its delegate strongly and the gallery outlives
// the tap: this hands the offer link to the page without keeping it.
class TopPageFooterLink : public KOZPhotoLayerFooterViewDelegate {
public:
    explicit TopPageFooterLink(std::weak_ptr<KOZCountryTopViewController> page) : page_(std::move(page)) {}
    void moveOfferDetailwithID(std::int64_t offerID) override {
        // Once the page is gone the tap on the offer link does nothing.
        if (auto page = page_.lock()) page->moveOfferDetailwithID(offerID);
    }

private:
    std::weak_ptr<KOZCountryTopViewController> page_;
};

// A review, its photo or the photo's urls may each be absent; any gap gives no address.
std::optional<std::string> mediumPhoto(const std::shared_ptr<KOZReviewProtocol>& review) {
    auto photo = review ? review->photo() : nullptr;
    auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

// Used both to measure the theme row and to fill it, so the height and the content come from the
// same list. No country gives an empty list.
std::vector<std::shared_ptr<KOZThemeProtocol>> themesOf(const std::shared_ptr<KOZCountryProtocol>& country) {
    std::vector<std::shared_ptr<KOZThemeProtocol>> themes;
    if (!country) return themes;
    for (const auto& theme : country->themes()) themes.push_back(theme);
    return themes;
}

// The first image view holding an image inside the tapped tile's first subview.
std::shared_ptr<UIImageView> shownImage(const std::shared_ptr<UIView>& tapped) {
    // The emptiness check must come first, because front() on an empty list is undefined. The
    // image is looked for exactly two levels below the tapped view.
    if (!tapped || tapped->subviews().empty()) return nullptr;
    for (const auto& view : tapped->subviews().front()->subviews()) {
        auto image = std::dynamic_pointer_cast<UIImageView>(view);
        if (image && image->image()) return image;
    }
    return nullptr;
}

}  // namespace

// Returns a reference so that setupTableView can store the cell through it. The cell is shared by
// all pages of this class: it is null until the first table is set up, and each later page
// replaces it.
std::shared_ptr<KOZCountryCityCollectionTableViewCell>& KOZCountryTopViewController::Static::citySizingCell() {
    static std::shared_ptr<KOZCountryCityCollectionTableViewCell> cell;
    return cell;
}

std::shared_ptr<KOZCountryActivityTableViewCell>& KOZCountryTopViewController::Static::themeSizingCell() {
    static std::shared_ptr<KOZCountryActivityTableViewCell> cell;
    return cell;
}

std::shared_ptr<KOZCountryPhotoCollectionTableViewCell>& KOZCountryTopViewController::Static::reviewSizingCell() {
    static std::shared_ptr<KOZCountryPhotoCollectionTableViewCell> cell;
    return cell;
}

KOZCountryTopViewController::KOZCountryTopViewController()
    : KOZViewController(std::string("KOZCountryTopViewController")) {
    // Made here and not in viewDidLoad, since viewWillAppear and processRequest use it without a
    // null check.
    loadFailureView = KOZLoadFailureView::make("countryTop.loadFailure");
}

// Key and name are kept beside the model, because the page can be opened with them and send its
// request before a country exists. Null clears both. The grid check compares pointers, so a
// different object for the same country closes the grid as well.
void KOZCountryTopViewController::setCountry(std::shared_ptr<KOZCountryProtocol> country) {
    if (country) {
        countryKeyName = country->keyName();
        countryName = country->name();
    } else {
        countryKeyName.reset();
        countryName.reset();
    }
    // Another country's grid starts closed again.
    if (country != country_) isOpenedAllCities = false;
    // Moved last, since the key, the name and the comparison above still need the argument.
    country_ = std::move(country);
}

// The table is added before the up button, so the button lies on top of it. The request comes
// last, when the cells are registered and the failure view is attached, because the answer uses
// both.
void KOZCountryTopViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    tableView = std::make_shared<UITableView>(view()->bounds(), UITableViewStyle::plain);
    view()->addSubview(tableView);
    std::weak_ptr<KOZCountryTopViewController> again =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    // The closure holds the page weakly: the page owns the failure view, and a strong capture
    // could make the two keep each other alive.
    loadFailureView->attach(tableView, [again] {
        if (auto self = again.lock()) self->request();
    });
    // A 44 point button placed 60 points in from the right and bottom edges leaves a margin of 16.
    // In a view 375 wide it spans 315 to 359.
    upButton = std::make_shared<UIButton>(CGRect{view()->bounds().size.width - 60, view()->bounds().size.height - 60, 44, 44});
    view()->addSubview(upButton);
    std::weak_ptr<KOZCountryTopViewController> weak =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    if (auto button = std::dynamic_pointer_cast<UIButton>(upButton))
        (void)button->addTarget(
            [weak](UIControl&) {
                if (auto self = weak.lock()) self->upButtonAction();
            },
            UIControlEvents::touchUpInside);
    upButton->layer().cornerRadius = 1.0;
    upButton->setClipsToBounds(true);
    // Starts invisible; scrollViewDidScroll brings it in.
    upButton->setAlpha(0);

    setupTableView();
    addRightButton();
    // A name given in advance fills the bar before the answer arrives. processRequest sets it
    // again with the loaded name.
    if (countryName) updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::Featured{*countryName}));
    request();
}

void KOZCountryTopViewController::setupTableView() {
    auto self = std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    // The estimate stands in until a row is measured. Rows for which heightForRowAt returns the
    // automatic value are sized by their own layout.
    tableView->estimatedRowHeight = 100;
    tableView->rowHeight = UITableViewAutomaticDimension;
    // Each name serves as both nib name and reuse identifier, so the row builders must dequeue
    // with these same constants. Registration has to precede the three dequeues below.
    for (auto name : {kKOZCountryTopTitleTableViewCell, kKOZCountryCityCollectionTableViewCell,
                      kKOZCountryFooterTableViewCell, kKOZCountryActivityTableViewCell, kKOZCountryMoreTripTableViewCell,
                      kKOZCountryStudyingWordTableViewCell, kKOZCountryPhotoCollectionTableViewCell})
        tableView->registerNib(std::string(name), std::string(name));
    // These cells are used for measuring and are not returned as rows. If a cast fails the slot
    // becomes null, and heightForRowAt falls back to automatic height.
    Static::citySizingCell() = std::dynamic_pointer_cast<KOZCountryCityCollectionTableViewCell>(
        tableView->dequeueReusableCell(std::string(kKOZCountryCityCollectionTableViewCell)));
    Static::themeSizingCell() = std::dynamic_pointer_cast<KOZCountryActivityTableViewCell>(
        tableView->dequeueReusableCell(std::string(kKOZCountryActivityTableViewCell)));
    Static::reviewSizingCell() = std::dynamic_pointer_cast<KOZCountryPhotoCollectionTableViewCell>(
        tableView->dequeueReusableCell(std::string(kKOZCountryPhotoCollectionTableViewCell)));
}

// Without a name there is no button. It runs again after each loaded country and replaces the bar
// item, so both the text and the width follow the new name.
void KOZCountryTopViewController::addRightButton() {
    if (!countryName) return;
    const std::string text = *countryName + " 숙소";
    // Measured with the same font as the button title below; if the two differ, the computed width
    // no longer fits the text.
    UILabel measure(CGRect{0, 0, 200, 44});
    measure.setFont(ext::font::medium(12));
    measure.setTextColor(ColorName::gray800.color());
    measure.setText(text);
    measure.sizeToFit();

    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    // A title 80 points wide gives a button of 80 + 42 = 122 points.
    button->setFrame(CGRect{0, 0, measure.frame().size.width + kHotelButtonPadding, kHotelButtonHeight});
    button->setImage(UIImage::named("ic_hotel_grey"), UIControlState::normal);
    button->setTitle(text, UIControlState::normal);
    button->setTitleEdgeInsets(UIEdgeInsets{0, 10, 0, 0});
    button->titleLabel()->setFont(ext::font::medium(12));
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->titleLabel()->sizeToFit();
    std::weak_ptr<KOZCountryTopViewController> weak =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    (void)button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

void KOZCountryTopViewController::rightButtonAction() {
    // The address is read at the time of the tap, so a button shown before the country has loaded
    // does nothing.
    auto url = country_ ? country_->externalHotelUrl() : std::nullopt;
    // A server address opens in the web view only over http or https.
    if (!url || !ext::isWebAddress(*url)) return;
    navigator().present(KOZWebLink(WebViewType::customUrl{*url, std::string("호텔 예약")}));
}

// Runs on every appearance, so the bar gets this page's look again after a return from another
// page. The closing retry can lead back to request() through the closure attached in viewDidLoad.
void KOZCountryTopViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // The body relies on a bar being returned only when the page sits in a navigation controller.
    if (auto bar = ext::showOpaqueNavigationBar(*this, true,
                                                {.hidesBottomLine = false,
                                                 .background = ColorName::white.color(),
                                                 .barTint = ColorName::white.color()})) {
        bar->setBackgroundImage(nullptr);
        navigationController()->view()->setBackgroundColor(ColorName::white.color());
    }
    extendedLayoutIncludesOpaqueBars = true;
    setStatusBarStyleDefault();
    // Sent on each appearance, whether or not the country has loaded yet.
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
    (void)loadFailureView->retry();
}

// Without a key nothing is sent and the indicator does not start. The key may already name a
// different country than country_ while a newly chosen one is loading.
void KOZCountryTopViewController::request() {
    if (!countryKeyName) return;
    startIndicator();
    std::weak_ptr<KOZCountryTopViewController> weak =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    // The request layer encodes the key once and refuses an empty, "." or
    // ".." key before anything is sent.
    KOZRequest::country::keyName(*countryKeyName, [weak](const KOZRequestResult<KOZCountryProtocol>& result) {
        if (auto self = weak.lock()) self->processRequest(result);
    });
}

void KOZCountryTopViewController::processRequest(const KOZRequestResult<KOZCountryProtocol>& result) {
    // Stopped before the result is looked at, so success, failure and an empty answer all end the
    // indicator that request() started.
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Over a country shown no words stand, and the failed load still
        // heals.
        loadFailureView->update(result.error(), !country_);
        return;
    }
    // Hidden before the check for a country, so a successful answer without a model clears the
    // failure view too.
    loadFailureView->hide();
    // An answer without a country leaves the shown country, its title and its button as they were.
    if (!*result) return;
    // Must come before the lines below: the button reads countryName, and the bar and the table
    // read country_.
    setCountry(*result);
    addRightButton();
    updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::Featured{country_->name()}));
    if (tableView) tableView->reloadData();
}

// Before a country is loaded section 0 has no rows, and scrolling a table view to a row that does
// not exist is an error, hence both count checks.
void KOZCountryTopViewController::upButtonAction() {
    if (tableView && tableView->numberOfSections() > 0 && tableView->numberOfRows(0) > 0)
        tableView->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, true);
}

void KOZCountryTopViewController::tappedInCountry(const std::shared_ptr<Object>&) {
    if (!country_) return;
    auto chooser = std::make_shared<KOZCountryListForRegionViewController>();
    chooser->delegate = std::dynamic_pointer_cast<KOZCountryListForRegionViewControllerDelegate>(shared_from_this());
    chooser->settingData(country_, nullptr);
    // The chooser is presented and not pushed, so it needs a navigation controller of its own to
    // have a bar.
    auto navigation = std::make_shared<KOZNavigationController>(chooser);
    if (auto bar = navigation->navigationBar()) ext::makeOpaque(*bar);
    // If the page itself is not inside a navigation controller, nothing is presented.
    if (auto own = navigationController()) KOZPresenter::present(navigation, own);
}

// Fixed at the number of Section values; a section with nothing to show reports zero rows instead
// of disappearing, so the section numbers stay stable.
int KOZCountryTopViewController::numberOfSections(UITableView&) { return 4; }

// These counts must match the row branches in the builders below. Cities have title, grid and
// footer; themes have title, themes, more trips and footer; words have the word row and a footer;
// photos have a title and the photo row.
int KOZCountryTopViewController::numberOfRowsInSection(UITableView&, int section) {
    if (!country_) return 0;
    switch (static_cast<Section>(section)) {
    case Section::sectionOfCityList: return 3;
    // Without themes the title and footer go too, so no heading stands over an empty section.
    case Section::sectionOfActivityAtCountry: return country_->themes().empty() ? 0 : 4;
    case Section::sectionOfStudyingWords: return 2;
    case Section::sectionOfReviewPhoto: return 2;
    }
    return 0;
}

std::optional<CGFloat> KOZCountryTopViewController::heightForRowAt(UITableView&, const IndexPath& indexPath) {
    // Only row 1 can hold a collection whose height depends on its data. For the other rows the
    // cell's own layout decides.
    if (!country_ || indexPath.row != 1) return UITableViewAutomaticDimension;
    switch (static_cast<Section>(indexPath.section)) {
    case Section::sectionOfCityList:
        // The open flag is part of the measurement, so the row grows once openAllItem has set it.
        if (auto cell = Static::citySizingCell())
            return cell->heightForCellWithCount(static_cast<int>(country_->cities().size()), isOpenedAllCities);
        break;
    case Section::sectionOfActivityAtCountry:
        if (auto cell = Static::themeSizingCell()) return cell->heightForCellWithThemes(themesOf(country_));
        break;
    case Section::sectionOfReviewPhoto:
        if (auto cell = Static::reviewSizingCell())
            return cell->heightCell(static_cast<int>(country_->photoReviews().size()));
        break;
    default: break;
    }
    // Reached by row 1 of the words section, which is a footer, and by a section whose sizing cell
    // is null.
    return UITableViewAutomaticDimension;
}

std::shared_ptr<UITableViewCell> KOZCountryTopViewController::cellForRowAt(UITableView& table, const IndexPath& indexPath) {
    switch (static_cast<Section>(indexPath.section)) {
    case Section::sectionOfCityList: return cityListTableView(table, indexPath);
    case Section::sectionOfActivityAtCountry: return activityAtCountryTableView(table, indexPath);
    case Section::sectionOfStudyingWords: return studyingWordsTableView(table, indexPath);
    case Section::sectionOfReviewPhoto: return epiloguePhotoTableView(table, indexPath);
    }
    // A table view must be given a cell for every row it asks for, so a section number outside the
    // enum still gets the footer cell.
    return table.dequeueReusableCell(std::string(kKOZCountryFooterTableViewCell), indexPath);
}

// If the cell is not of the expected class it is returned unfilled, so the table still gets a
// cell.
std::shared_ptr<UITableViewCell> KOZCountryTopViewController::titleRow(UITableView& table, const IndexPath& indexPath,
                                                                       const std::string& text) {
    auto cell = table.dequeueReusableCell(std::string(kKOZCountryTopTitleTableViewCell), indexPath);
    if (auto title = std::dynamic_pointer_cast<KOZCountryTopTitleTableViewCell>(cell)) title->updateCellWithString(text);
    return cell;
}

std::shared_ptr<UITableViewCell> KOZCountryTopViewController::cityListTableView(UITableView& table,
                                                                                const IndexPath& indexPath) {
    if (indexPath.row == 0) return titleRow(table, indexPath, "어느 도시로 떠나시나요?");
    if (indexPath.row == 1) {
        auto cell = table.dequeueReusableCell(std::string(kKOZCountryCityCollectionTableViewCell), indexPath);
        if (auto grid = std::dynamic_pointer_cast<KOZCountryCityCollectionTableViewCell>(cell)) {
            // Cells are reused, so this one may still be open from earlier use. The page's flag
            // decides, and the grid is closed before it receives its data.
            if (!isOpenedAllCities) grid->close();
            grid->updateCellWithData(country_ ? std::optional(country_->cities()) : std::nullopt);
            grid->delegate = std::dynamic_pointer_cast<KOZCountryCityCollectionTableViewCellDelegate>(shared_from_this());
        }
        return cell;
    }
    return table.dequeueReusableCell(std::string(kKOZCountryFooterTableViewCell), indexPath);
}

std::shared_ptr<UITableViewCell> KOZCountryTopViewController::activityAtCountryTableView(UITableView& table,
                                                                                         const IndexPath& indexPath) {
    if (indexPath.row == 0) {
        // With the name "일본" the title reads "일본에서는 무엇을 할 수 있나요?". An empty name falls back to the
        // general word for a country, so the sentence keeps a subject.
        const std::string name = country_ && !country_->name().empty() ? country_->name() : "나라";
        return titleRow(table, indexPath, name + "에서는 무엇을 할 수 있나요?");
    }
    auto self = shared_from_this();
    if (indexPath.row == 1) {
        auto cell = table.dequeueReusableCell(std::string(kKOZCountryActivityTableViewCell), indexPath);
        if (auto row = std::dynamic_pointer_cast<KOZCountryActivityTableViewCell>(cell)) {
            row->setupCellWithThemes(themesOf(country_));
            row->delegate = std::dynamic_pointer_cast<KOZCountryActivityTableViewCellDelegate>(self);
        }
        return cell;
    }
    if (indexPath.row == 2) {
        auto cell = table.dequeueReusableCell(std::string(kKOZCountryMoreTripTableViewCell), indexPath);
        if (auto row = std::dynamic_pointer_cast<KOZCountryMoreTripTableViewCell>(cell)) {
            row->updateCellWithData(country_);
            row->delegate = std::dynamic_pointer_cast<KOZCountryMoreTripTableViewCellDelegate>(self);
        }
        return cell;
    }
    return table.dequeueReusableCell(std::string(kKOZCountryFooterTableViewCell), indexPath);
}

std::shared_ptr<UITableViewCell> KOZCountryTopViewController::studyingWordsTableView(UITableView& table,
                                                                                     const IndexPath& indexPath) {
    // This section has no title row: the words are row 0 and the footer is row 1, unlike the
    // sections that open with titleRow.
    if (indexPath.row == 0) {
        auto cell = table.dequeueReusableCell(std::string(kKOZCountryStudyingWordTableViewCell), indexPath);
        if (auto row = std::dynamic_pointer_cast<KOZCountryStudyingWordTableViewCell>(cell))
            row->updateCellWithData(country_);
        return cell;
    }
    return table.dequeueReusableCell(std::string(kKOZCountryFooterTableViewCell), indexPath);
}

// Used for the section title and for the gallery header, so the two read the same.
std::string KOZCountryTopViewController::photoTitle() const {
    return (country_ ? country_->name() : std::string()) + "에 다녀온 여행자들";
}

std::shared_ptr<UITableViewCell> KOZCountryTopViewController::epiloguePhotoTableView(UITableView& table,
                                                                                     const IndexPath& indexPath) {
    if (indexPath.row == 0) return titleRow(table, indexPath, photoTitle());
    // Any row but 0 is treated as the photo row; with two rows in the section that is row 1.
    KOZLog("section = " + std::to_string(indexPath.section) + ", row = " + std::to_string(indexPath.row));
    auto cell = table.dequeueReusableCell(std::string(kKOZCountryPhotoCollectionTableViewCell), indexPath);
    if (auto row = std::dynamic_pointer_cast<KOZCountryPhotoCollectionTableViewCell>(cell)) {
        row->delegate = std::dynamic_pointer_cast<kKOZCountryPhotoCollectionTableViewCellDelegate>(shared_from_this());
        row->updateCellWithPhotos(country_ ? std::optional(country_->photoReviews()) : std::nullopt, indexPath);
    }
    return cell;
}

void KOZCountryTopViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    if (!upButton) return;
    // For a scroll view 600 high the threshold is 1.3 * 600 = 780. An offset of 700 gives -80,
    // clamped to 0; 780.5 gives 0.5; 800 gives 20, clamped to 1. The button therefore fades in
    // over a single point of scrolling.
    const CGFloat alpha = scrollView.contentOffset().y - kUpButtonScreens * scrollView.bounds().size.height;
    upButton->setAlpha(std::clamp<CGFloat>(alpha, 0, 1));
}

// A featured country is loaded into this same page; any other one opens its offer list, with the
// chosen city if there is one.
void KOZCountryTopViewController::processViewControllerByCountry(const std::shared_ptr<KOZCountryProtocol>& chosen,
                                                                 const std::shared_ptr<KOZCityProtocol>& city, int) {
    if (!chosen) return;
    if (chosen->featured()) {
        // Only the key changes here. The old country stays on screen until the answer arrives, and
        // after a failure a retry asks for the new key.
        countryKeyName = chosen->keyName();
        request();
        return;
    }
    if (auto& route = KOZPlacesScreens::shared().offerList)
        route(*this, Parameters::OfferList::ListType::offerListTab{chosen, city, std::nullopt});
}

// A negative index means no particular city and opens the list for the whole country. With 5
// cities, 4 picks the last, 5 is ignored and -1 gives the country. The sign is tested first
// because a negative value cast to size_t would become huge.
void KOZCountryTopViewController::selectItemAtIndex(int index) {
    std::shared_ptr<KOZCityProtocol> city;
    if (index >= 0) {
        const auto cities = country_ ? country_->cities() : std::vector<std::shared_ptr<KOZCityProtocol>>{};
        // An index past the country's cities names no city: ignored.
        if (static_cast<std::size_t>(index) >= cities.size()) return;
        city = cities[static_cast<std::size_t>(index)];
    }
    KOZLog("city = " + (city && city->name() ? *city->name() : std::string("null")));
    // Without a country only a negative index gets this far, since for any other the empty city
    // list has already ended the call.
    if (!country_) return;
    if (auto& route = KOZPlacesScreens::shared().offerList)
        route(*this, Parameters::OfferList::ListType::offerListTab{country_, city, std::nullopt});
}

void KOZCountryTopViewController::openAllItem() {
    // Set before the update below, because heightForRowAt reads it when the table asks for heights
    // again.
    isOpenedAllCities = true;
    if (!tableView) return;
    // An empty update block makes the table view query its row heights and animate the change
    // without reloading cells, so the grid cell that was tapped stays in place.
    tableView->beginUpdates();
    tableView->endUpdates();
}

void KOZCountryTopViewController::didSelectOffer(const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
    if (auto& route = KOZPlacesScreens::shared().offer; route && offer) route(*this, offer);
}

std::vector<std::string> KOZCountryTopViewController::galleryAddresses() const {
    std::vector<std::string> urls;
    if (!country_) return urls;
    // A review without a medium photo adds an empty string instead of being skipped, so positions
    // match photoReviews. Three reviews with no photo on the second still give three entries, and
    // gallery page 2 is still the third review.
    for (const auto& review : country_->photoReviews()) urls.push_back(mediumPhoto(review).value_or(""));
    return urls;
}

void KOZCountryTopViewController::showPhotoReviewGalleryWithIndex(int index,
                                                                  const std::shared_ptr<UIView>& displacedView) {
    if (!country_) return;
    auto image = shownImage(displacedView);
    // The gallery opens from an image already on screen, so a tile without one opens nothing.
    if (!image) return;
    const auto urls = galleryAddresses();
    auto provider = std::make_shared<SomeImageProvider>(urls);
    auto header = KOZPhotoLayerHeaderView::make(CGRect{0, 0, SCREEN_WIDTH(), 100});
    auto footer = KOZPhotoLayerFooterView::make(CGRect{0, 0, SCREEN_WIDTH(), 255});
    std::weak_ptr<KOZCountryTopViewController> weak =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    footer->delegate = std::make_shared<TopPageFooterLink>(weak);
    auto gallery = GalleryViewController::make(provider, image, static_cast<int>(urls.size()), index,
                                               defaultGalleryConfiguration(), header, footer);
    if (!gallery) return;
    // Header and footer are handed to the gallery; the page callback holds them weakly so that it
    // does not prolong their life.
    std::weak_ptr<KOZPhotoLayerHeaderView> weakHeader = header;
    std::weak_ptr<KOZPhotoLayerFooterView> weakFooter = footer;
    ext::setGalleryLogCompletions(*gallery, [weak, weakHeader, weakFooter](int page) {
        auto self = weak.lock();
        // The callback can run long after the tap, when the page may be gone or may have no
        // country.
        if (!self || !self->country_) return;
        if (auto shownHeader = weakHeader.lock()) shownHeader->updateViewWithTitle(self->photoTitle());
        // The reviews are read afresh on each page change. The country may have been replaced by
        // one with fewer reviews since the gallery opened, so the page number is checked against
        // the current list before use.
        const auto reviews = self->country_->photoReviews();
        if (auto shownFooter = weakFooter.lock(); shownFooter && page >= 0 && static_cast<std::size_t>(page) < reviews.size())
            shownFooter->setReview(reviews[static_cast<std::size_t>(page)]);
    });
    ext::presentImageGallery(*this, gallery);
}

void KOZCountryTopViewController::presentPhotoViewController(int index) {
    KOZPhotoDetailSetup setup;
    setup.countryKeyName = countryKeyName;
    // Taken from the loaded model and not from countryName, so it stays empty until a country is
    // loaded, even if the page was opened with a name.
    setup.countryName = country_ ? std::optional(country_->name()) : std::nullopt;
    if (country_) setup.reviews = country_->photoReviews();
    setup.index = index;
    auto viewer = makePhotoDetailScreen(
        setup, std::dynamic_pointer_cast<KOZPhotoDetailViewControllerDelegate>(shared_from_this()));
    if (!viewer) return;
    // The viewer is presented from the root of the key window, not from this page. Without a
    // window or a root nothing is shown.
    auto window = UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (root) KOZPresenter::present(viewer, root);
}

// The footer link in the gallery ends up here. The visible controller, which may be one presented
// over the page, is dismissed first and the offer opens in the completion, because a screen
// presented during a running dismissal may not appear.
void KOZCountryTopViewController::moveOfferDetailwithID(std::int64_t offerID) {
    auto navigation = navigationController();
    auto visible = navigation ? navigation->visibleViewController() : nullptr;
    if (!visible) return;
    std::weak_ptr<KOZCountryTopViewController> weak =
        std::dynamic_pointer_cast<KOZCountryTopViewController>(shared_from_this());
    // The page is held weakly during the animation; if it is gone by the end, no offer opens.
    visible->dismiss(true, [weak, offerID] {
        if (auto self = weak.lock()) self->presentOfferDetail(offerID);
    });
}

// Uses the route that takes an ID, as no offer model is at hand here, unlike in didSelectOffer.
void KOZCountryTopViewController::presentOfferDetail(std::int64_t offerID) {
    if (auto& route = KOZPlacesScreens::shared().offerWithID) route(*this, offerID);
}
