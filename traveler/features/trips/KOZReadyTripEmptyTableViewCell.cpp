/*
 * Fills the trips list when no trip is planned: a message, a search button and a grid of city
 * tiles, two to a line. buildInterface makes the views, awakeFromNib connects the grid to the
 * cell, and setCities stores the list, sizes the grid and reloads it. The grid then asks the cell
 * for counts, tiles and sizes, all answered from that stored list and the constants below. Taps
 * leave either through the navigator or through the delegate.
 */
#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"

#include <cmath>

namespace {
// The search box ends at 70 + 50 = 120, so the grid starts 30 points below it. Tile height and
// spacing are shared by the layout, sizeForItemAt and the height sum in setCities, which must
// agree or tiles would be cut off.
constexpr CGFloat kEmptyTripGridTop = 150;
constexpr CGFloat kEmptyTripTileHeight = 100;
constexpr CGFloat kEmptyTripTileSpacing = 3;
}  // namespace

void KOZReadyTripEmptyTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    auto content = contentView();
    auto message = std::make_shared<UILabel>(CGRect{20, 20, width - 40, 40});
    message->setText(std::string("예정된 여행이 없습니다."));
    message->setFont(ext::font::semiBold(17));
    message->setTextColor(ColorName::gray800.color());
    auto search = std::make_shared<UIView>(CGRect{20, 70, width - 40, 50});
    search->setBackgroundColor(ColorName::white.color());
    auto button = std::make_shared<UIButton>(CGRect{0, 0, width - 40, 50});
    button->setTitle(std::string("어디로 떠나세요?"), UIControlState::normal);
    button->setTitleColor(ColorName::gray500.color(), UIControlState::normal);
    button->setAccessibilityIdentifier("trips.search");
    // The button belongs to the cell's own view tree, so a strong pointer in its callback would
    // form a cycle and keep the cell alive for good.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    button->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZReadyTripEmptyTableViewCell>(weak.lock()))
                cell->searchButtonAction();
        },
        UIControlEvents::touchUpInside);
    search->addSubview(button);
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->minimumInteritemSpacing = kEmptyTripTileSpacing;
    layout->minimumLineSpacing = kEmptyTripTileSpacing;
    // Starts with no height, as no cities are known yet; setCities gives it one.
    auto grid = std::make_shared<UICollectionView>(CGRect{0, kEmptyTripGridTop, width, 0}, layout);
    grid->isScrollEnabled = false;
    content->addSubview(message);
    content->addSubview(search);
    content->addSubview(grid);
    moveSearchView = search;
    collectionView = grid;
}

void KOZReadyTripEmptyTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // The grid must exist by now: setupCollectionView returns quietly without it, and the grid
    // would be left with no tile class, data source or delegate.
    setupCollectionView();
    if (auto search = moveSearchView.lock()) {
        auto& layer = search->layer();
        layer.shadowOffset = CGSize{0, 1};
        layer.shadowOpacity = 1.0f;
        layer.shadowRadius = 1;
        layer.cornerRadius = 1;
        search->setClipsToBounds(true);
    }
}

void KOZReadyTripEmptyTableViewCell::setupCollectionView() {
    auto grid = collectionView.lock();
    if (!grid) return;
    // cellForItemAt dequeues by this same constant, so the two must change together.
    const std::string identifier(kKOZCountryCityCollectionViewCell);
    grid->registerNib(identifier, identifier);
    auto self = shared_from_this();
    grid->setDataSource(std::dynamic_pointer_cast<UICollectionViewDataSource>(self));
    grid->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(self));
}

void KOZReadyTripEmptyTableViewCell::setCities(std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cities) {
    // Stored before the reload below, because the data source methods answer from this field.
    cities_ = std::move(cities);
    if (!cities_) return;
    auto grid = collectionView.lock();
    if (!grid) return;
    // The grid shows every city: the row grows with it instead of scrolling.
    const auto lines = static_cast<CGFloat>((cities_->size() + 1) / 2);
    CGRect frame = grid->frame();
    // Five cities make (5 + 1) / 2 = 3 lines and 3 * 100 + 2 * 3 = 306 points. The test for zero
    // lines keeps an empty list from giving a height of -3.
    frame.size.height = lines > 0 ? lines * kEmptyTripTileHeight + (lines - 1) * kEmptyTripTileSpacing : 0;
    grid->setFrame(frame);
    grid->reloadData();
}

void KOZReadyTripEmptyTableViewCell::searchButtonAction() {
    // The notification and the statistics event go out before the search is opened, and neither
    // depends on whether opening it succeeds.
    NotificationCenter::defaultCenter().post(ext::NotificationName::showKeyboardInSearchTab);
    KOZStatistics::event(KOZStatistics::event::clickSearch{"MyReservation", std::nullopt, std::nullopt}).post();
    (void)navigator().openURL(URLConvertible("koz://search"));
}

int KOZReadyTripEmptyTableViewCell::numberOfItemsInSection(UICollectionView&, int) {
    return cities_ ? static_cast<int>(cities_->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> KOZReadyTripEmptyTableViewCell::cellForItemAt(UICollectionView& grid,
                                                                                    const IndexPath& indexPath) {
    auto cell = grid.dequeueReusableCell(std::string(kKOZCountryCityCollectionViewCell), indexPath);
    auto tile = std::dynamic_pointer_cast<KOZCountryCityCollectionViewCell>(cell);
    const auto item = static_cast<std::size_t>(indexPath.item());
    // The checks guard only the filling of the tile; the dequeued cell is returned either way,
    // since the grid expects one for each item.
    if (tile && cities_ && item < cities_->size()) tile->setCity((*cities_)[item]);
    return cell;
}

std::optional<CGSize> KOZReadyTripEmptyTableViewCell::sizeForItemAt(UICollectionView& grid, UICollectionViewLayout&,
                                                                    const IndexPath&) {
    // One gap is taken off before halving, so two tiles and their gap fill the line: a width of
    // 375 gives 186 each.
    return CGSize{(grid.frame().size.width - kEmptyTripTileSpacing) / 2, kEmptyTripTileHeight};
}

void KOZReadyTripEmptyTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    KOZLog("select!!" + std::to_string(indexPath.item()));
    const auto item = static_cast<std::size_t>(indexPath.item());
    // The range test comes before the element is read. A negative item turns into a huge number in
    // the unsigned cast and fails it too.
    if (!cities_ || item >= cities_->size() || !(*cities_)[item]) return;
    const auto& city = (*cities_)[item];
    auto country = city->country();
    if (!country) return;
    // The listener gets a new city and country made from just key name and name, not the objects
    // in the list. A city without a country has already ended the tap above.
    auto newCountry = KOZCountry::make(country->keyName(), country->name());
    auto newCity = KOZCity::make(city->keyName(), city->name());
    if (auto listener = delegate.lock()) listener->didSelect(newCity, newCountry);
}
