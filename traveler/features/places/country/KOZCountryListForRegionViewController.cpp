/*
 * Shows the countries of a region as two columns of tiles under subregion headers, and reports the
 * tapped one to a delegate after closing. settingData() must supply the country before the view
 * loads, because viewDidLoad() sends the request with its key name. processGet() fills `regions`,
 * and the collection view methods read from it, mostly through countries(), which does the range
 * check for them. The tile and header classes come from nibs that
 * registerCountryListForRegionNibs() has to register before the collection view asks for them.
 */
#include "traveler/features/places/country/KOZCountryListForRegionViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZCountries.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// The spacing of a reduced tile, and the vertical scroll offset at or above which letting go of
// the list closes the screen.
constexpr CGFloat kCompactSpacing = 10;
constexpr CGFloat kCloseOffset = -65;

// Builds an equality with multiplier 1: first edge = second edge + constant.
std::shared_ptr<NSLayoutConstraint> spacing(const std::shared_ptr<UIView>& first, NSLayoutAttribute attribute,
                                            const std::shared_ptr<UIView>& second, CGFloat constant) {
    return std::make_shared<NSLayoutConstraint>(first, attribute, NSLayoutRelation::equal, second, attribute, 1,
                                                constant);
}

}  // namespace

// ---- tile and title strip

KOZSearchAllPlaceCountryCollectionViewCell::KOZSearchAllPlaceCountryCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 166, 37}),
      coverFlagView(std::make_shared<UIView>(CGRect{12, 10, 24, 17})),
      nameLabel(std::make_shared<UILabel>(CGRect{44, 8, 110, 21})),
      flagImageView(std::make_shared<UIImageView>(CGRect{12, 10, 24, 17})) {
    auto content = contentView();
    // The cover shares the flag's frame and is added before it, so the flag is drawn on top.
    content->addSubview(coverFlagView);
    content->addSubview(flagImageView);
    content->addSubview(nameLabel);
    // The three constraints are kept in fields because setMarginSpaceReduce() changes their
    // constants later.
    flagImageViewLeadingSpaceConstraint = spacing(flagImageView, NSLayoutAttribute::leading, content, 12);
    nameLabelLeadingSpaceConstraint = spacing(nameLabel, NSLayoutAttribute::leading, flagImageView, 8);
    // The content comes first so that the constant is positive: its trailing edge lies 12 points
    // beyond the label's.
    nameTrailingSpaceConstraint = spacing(content, NSLayoutAttribute::trailing, nameLabel, 12);
}

// Reducing sets the three gaps of 12, 8 and 12 points to 10 each, which gives the name 2 more
// points in all. Passing false just records the value and leaves the constants as they are.
void KOZSearchAllPlaceCountryCollectionViewCell::setMarginSpaceReduce(bool reduce) {
    marginSpaceReduce_ = reduce;
    if (!reduce) return;
    for (const auto& constraint :
         {flagImageViewLeadingSpaceConstraint, nameTrailingSpaceConstraint, nameLabelLeadingSpaceConstraint})
        if (constraint) constraint->setConstant(kCompactSpacing);
}

void KOZSearchAllPlaceCountryCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    // The small corner radius shows on the image only because clipping is turned on with it.
    flagImageView->layer().cornerRadius = 1;
    flagImageView->setClipsToBounds(true);
}

// Fills the tile for a country, or blanks it when `shown` is null, as for the filler tile that
// completes a row. Tiles are reused, so visibility and colours are set on each call, whatever the
// tile showed before.
void KOZSearchAllPlaceCountryCollectionViewCell::updateCellWithRegion(const std::shared_ptr<KOZCityProtocol>&,
                                                                      const std::shared_ptr<KOZCountryProtocol>& shown,
                                                                      bool selected) {
    setMarginSpaceReduce(deviceVersion() < 6);
    country = shown;
    auto content = contentView();
    // Hides the subviews for a blank tile and shows them again when the tile is reused for a
    // country.
    for (const auto& view : content->subviews()) view->setHidden(!country);
    if (country) {
        nameLabel->setText(country->name());
        // A country may have no flag image; the loader is then called without an address.
        auto flag = country->flagImage();
        ext::load(*flagImageView, flag ? flag->small() : std::nullopt, nullptr, true);
    }
    // Background and text change together: white text on blue when selected, dark text on white
    // otherwise.
    content->setBackgroundColor(selected ? ColorName::blue400.color() : ColorName::white.color());
    nameLabel->setTextColor(selected ? ColorName::white.color() : ColorName::gray800.color());
}

KOZSearchAllPlaceHeaderView::KOZSearchAllPlaceHeaderView()
    : UICollectionReusableView(CGRect{0, 0, 375, 45}), subRegionNameLabel(std::make_shared<UILabel>(CGRect{20, 15, 335, 22})) {
    addSubview(subRegionNameLabel);
}

// A header in a modal screen is grey, which sets it apart from the white tiles; elsewhere it is
// white.
void KOZSearchAllPlaceHeaderView::updateViewWithName(const std::optional<std::string>& name, bool isModal) {
    subRegionNameLabel->setText(name);
    setBackgroundColor(isModal ? ColorName::gray200.color() : ColorName::white.color());
}

// ---- screen

KOZCountryListForRegionViewController::KOZCountryListForRegionViewController()
    : KOZViewController(std::string("KOZCountryListForRegionViewController")) {
    loadFailureView = KOZLoadFailureView::make("regionCountries.loadFailure");
}

// Only stores the values. It has to be called before the view loads, since request() does nothing
// without a country.
void KOZCountryListForRegionViewController::settingData(const std::shared_ptr<KOZCountryProtocol>& shown,
                                                        const std::shared_ptr<KOZCityProtocol>& chosenCity) {
    country = shown;
    city = chosenCity;
}

// The collection view is set up before the request goes out, so the answer finds a list to reload
// and a failure view that is already attached.
void KOZCountryListForRegionViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    setupCollectionView();
    request();
}

// Gives a load that failed earlier another chance each time the screen appears.
void KOZCountryListForRegionViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)loadFailureView->retry();
}

void KOZCountryListForRegionViewController::setupCollectionView() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // The flow layout adds no gaps of its own; the space between tiles comes from sizeForItemAt()
    // and insetForSectionAt().
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collectionView = std::make_shared<UICollectionView>(view()->bounds(), layout);
    view()->addSubview(collectionView);
    auto self = std::dynamic_pointer_cast<KOZCountryListForRegionViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    // The header is made by instantiating its registered nib, and the cast gives null if that nib
    // yields another kind of view.
    collectionView->registerSupplementary(
        [] {
            return std::dynamic_pointer_cast<UICollectionReusableView>(
                UINib(std::string(kKOZSearchAllPlaceHeaderView)).instantiate());
        },
        UICollectionElementKindSectionHeader, std::string(kKOZSearchAllPlaceHeaderView));
    collectionView->registerNib(std::string(kKOZSearchAllPlaceCountryCollectionViewCell),
                                std::string(kKOZSearchAllPlaceCountryCollectionViewCell));
    collectionView->scrollsToTop = false;
    // The 20 points on the left and right are part of the width calculation in sizeForItemAt(), so
    // the two must change together.
    collectionView->setContentInset(UIEdgeInsets{0, 20, 30, 20});
    // The controller owns the failure view, which keeps this action, so a strong capture would
    // form a cycle.
    std::weak_ptr<KOZCountryListForRegionViewController> again =
        std::dynamic_pointer_cast<KOZCountryListForRegionViewController>(shared_from_this());
    loadFailureView->attach(collectionView, [again] {
        if (auto self = again.lock()) self->request();
    });
}

// Without a country it returns before the indicator starts, as no answer would come to stop it. A
// controller gone before the answer arrives is skipped.
void KOZCountryListForRegionViewController::request() {
    if (!country) return;
    startIndicator();
    std::weak_ptr<KOZCountryListForRegionViewController> weak =
        std::dynamic_pointer_cast<KOZCountryListForRegionViewController>(shared_from_this());
    KOZRequest::regions::list(country->keyName(), [weak](const KOZRequestResult<KOZCountriesProtocol>& result) {
        if (auto self = weak.lock()) self->processGet(result);
    });
}

void KOZCountryListForRegionViewController::processGet(const KOZRequestResult<KOZCountriesProtocol>& result) {
    // Comes before the early returns, so the indicator stops for a failure and for an answer
    // without a model as well.
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Over regions shown no words stand, and the failed load still heals.
        if (loadFailureView) loadFailureView->update(result.error(), regions.empty());
        return;
    }
    // A load that succeeded removes the message of an earlier failure, even if the answer holds no
    // model.
    if (loadFailureView) loadFailureView->hide();
    const auto& answer = *result;
    if (!answer) return;
    const auto infos = answer->regionInfos();
    // The title comes from the area of the first region. An area that is missing or not in
    // `regionNames` clears the title rather than keeping an old one.
    if (infos && !infos->empty() && infos->front()) {
        const auto area = infos->front()->area();
        const auto name = area ? regionNames.find(*area) : regionNames.end();
        updateNavigation(name == regionNames.end() ? std::nullopt : std::optional<std::string>(name->second));
    }
    // Null regions are dropped here because countries() and the header code use the entries
    // without a null test.
    if (infos)
        for (const auto& region : *infos)
            if (region) regions.push_back(region);
    if (collectionView) collectionView->reloadData();
}

// Makes a new list on each call, with the country objects shared. A section outside `regions`
// gives an empty list, so callers need to check just the item index.
std::vector<std::shared_ptr<KOZCountryProtocol>> KOZCountryListForRegionViewController::countries(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= regions.size()) return {};
    std::vector<std::shared_ptr<KOZCountryProtocol>> list;
    for (const auto& shown : regions[static_cast<std::size_t>(section)]->countries()) list.push_back(shown);
    return list;
}

// Closes the screen first and reports the choice when the dismissal has finished, so the listener
// can open another screen without this one in the way. If the controller is gone by then, nothing
// is reported.
void KOZCountryListForRegionViewController::selectItem(const std::shared_ptr<KOZCountryProtocol>& chosen,
                                                       const std::shared_ptr<KOZCityProtocol>& chosenCity,
                                                       int selectedIndex) {
    std::weak_ptr<KOZCountryListForRegionViewController> weak =
        std::dynamic_pointer_cast<KOZCountryListForRegionViewController>(shared_from_this());
    dismiss(true, [weak, chosen, chosenCity, selectedIndex] {
        auto self = weak.lock();
        if (!self || !self->delegate) return;
        // The delegate is cleared before it is called, so a second tap during the dismissal finds
        // none and the choice is reported once.
        auto listener = self->delegate;
        self->delegate = nullptr;
        listener->processViewControllerByCountry(chosen, chosenCity, selectedIndex);
    });
}

int KOZCountryListForRegionViewController::numberOfSections(UICollectionView&) {
    return static_cast<int>(regions.size());
}

// Rounds up to an even number so that the last row has two tiles: 5 countries give 5 + 1 = 6
// items, 4 stay 4. The extra item has no country, and the methods that take an index path must
// allow for it.
int KOZCountryListForRegionViewController::numberOfItemsInSection(UICollectionView&, int section) {
    const int count = static_cast<int>(countries(section).size());
    return count + count % 2;
}

std::shared_ptr<UICollectionViewCell> KOZCountryListForRegionViewController::cellForItemAt(
    UICollectionView& collection, const IndexPath& indexPath) {
    auto cell = collection.dequeueReusableCell(std::string(kKOZSearchAllPlaceCountryCollectionViewCell), indexPath);
    auto tile = std::dynamic_pointer_cast<KOZSearchAllPlaceCountryCollectionViewCell>(cell);
    if (!tile) return cell;
    const auto list = countries(indexPath.section);
    const auto index = static_cast<std::size_t>(indexPath.item());
    // The sixth item of a section with 5 countries has index 5, which fails this test and becomes
    // a blank tile.
    if (indexPath.item() >= 0 && index < list.size()) {
        // Compared by key name, since the answer holds its own country objects rather than the one
        // passed to settingData().
        const bool selected = country && list[index] && list[index]->keyName() == country->keyName();
        tile->updateCellWithRegion(nullptr, list[index], selected);
    } else {
        tile->updateCellWithRegion(nullptr, nullptr, false);
    }
    return cell;
}

std::shared_ptr<UICollectionReusableView> KOZCountryListForRegionViewController::viewForSupplementaryElementOfKind(
    UICollectionView& collection, std::string_view kind, const IndexPath& indexPath) {
    // Headers are the one kind registered here, so other kinds get no view.
    if (kind != UICollectionElementKindSectionHeader) return nullptr;
    auto view = collection.dequeueReusableSupplementaryView(kind, std::string(kKOZSearchAllPlaceHeaderView), indexPath);
    auto header = std::dynamic_pointer_cast<KOZSearchAllPlaceHeaderView>(view);
    if (header && indexPath.section >= 0 && static_cast<std::size_t>(indexPath.section) < regions.size())
        header->updateViewWithName(regions[static_cast<std::size_t>(indexPath.section)]->name(), true);
    return view;
}

// The first header is 45 points high and later ones 57, which leaves 12 more points between a
// region's tiles and the next title.
std::optional<CGSize> KOZCountryListForRegionViewController::referenceSizeForHeaderInSection(UICollectionView&,
                                                                                            UICollectionViewLayout&,
                                                                                            int section) {
    return CGSize{SCREEN_WIDTH(), section == 0 ? 45.0 : 57.0};
}

// Two tiles fit in a row. For a width of 375 the result is (375 - 41) / 2 - 1 = 166. The content
// insets take 40 and the section insets 2, leaving 333 for two tiles of 166. A larger tile would
// drop the layout to one column.
std::optional<CGSize> KOZCountryListForRegionViewController::sizeForItemAt(UICollectionView& collection,
                                                                           UICollectionViewLayout&, const IndexPath&) {
    return CGSize{(collection.bounds().size.width - 41) / 2 - 1, 37};
}

std::optional<UIEdgeInsets> KOZCountryListForRegionViewController::insetForSectionAt(UICollectionView&,
                                                                                    UICollectionViewLayout&, int) {
    // The one point at each side is part of the width left for the two tiles.
    return UIEdgeInsets{1, 1, 1, 1};
}

// A tap on the blank filler tile fails the range test and does nothing. The index reported is the
// position within the section, not within the whole list.
void KOZCountryListForRegionViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    const auto list = countries(indexPath.section);
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (indexPath.item() < 0 || index >= list.size()) return;
    selectItem(list[index], nullptr, indexPath.item());
}

void KOZCountryListForRegionViewController::didDeselectItemAt(UICollectionView& collection, const IndexPath& indexPath) {
    // A tile scrolled out of view has no cell and is skipped; cellForItemAt() sets its colours
    // when it is shown again.
    if (auto cell = collection.cellForItem(indexPath)) cell->contentView()->setBackgroundColor(ColorName::white.color());
}

// Pulling the list down past its top closes the screen. The offset is negative there and is read
// when the finger lifts: -70 closes, -40 lets the list spring back. Whether the list goes on
// scrolling is logged but plays no part.
void KOZCountryListForRegionViewController::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
    const CGFloat offset = scrollView.contentOffset().y;
    KOZLog("offset : [" + std::to_string(offset) + "], decelerate: " + (willDecelerate ? "true" : "false"));
    if (offset <= kCloseOffset) back();
}

// Has to run before the screen loads, because setupCollectionView() refers to both nibs by name.
// The header's maker ignores the object it is given and returns a new view each time.
void registerCountryListForRegionNibs() {
    registerCellNib<KOZSearchAllPlaceCountryCollectionViewCell>();
    UINib::registerNib(std::string(kKOZSearchAllPlaceHeaderView),
                       [](const AnyObject&) -> std::shared_ptr<UIView> {
                           return std::make_shared<KOZSearchAllPlaceHeaderView>();
                       });
}
