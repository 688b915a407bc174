#include "traveler/features/places/country/KOZCountryTopRows.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/places/country/KOZCountryPageCells.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

std::optional<std::string> mediumLandscape(const std::shared_ptr<KOZLandscapeProtocol>& landscape) {
    auto urls = landscape ? landscape->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

// Grid geometry: tiles and lines advance by 5 points.
constexpr int kLineStep = 135;
constexpr CGFloat kTileHeight = 130;
constexpr CGFloat kMoreTileHeight = 55;
constexpr int kClosedLines = 4;
constexpr int kCitiesBeforeMore = 6;

int lines(const KOZCountryCityCollectionTableViewCell::Items& items) { return items.large + items.small / 2; }

}  // namespace

// ---- title rows

void KOZCountryTopTitleTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{20, 24, 335, 28});
    label->setNumberOfLines(0);
    contentView()->addSubview(label);
    titleLabel = label;
}

void KOZCountryTopTitleTableViewCell::updateCellWithString(const std::string& text) {
    if (auto label = titleLabel.lock()) label->setText(text);
}

NSAttributedString tightenedThemeTitle(const std::string& title) {
    NSMutableAttributedString tightened(title);
    const std::size_t count = text::graphemeCount(title);
    if (count < 2) return tightened;
    // The last character starts where the tighter spacing ends.
    const auto lastStart = text::byteOffsetOfCharacter(title, count - 1);
    const auto end = lastStart ? text::utf16Offset(title, *lastStart) : std::nullopt;
    if (end && *end > 0)
        tightened.addAttribute(NSAttributedStringKey::kern, -0.9, NSMakeRange(0, static_cast<std::int64_t>(*end)));
    return tightened;
}

void KOZCountryActivityInnerHeaderTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{16, 20, 343, 25});
    contentView()->addSubview(label);
    contextLabel = label;
}

void KOZCountryActivityInnerHeaderTableViewCell::updateCellWithTheme(const std::shared_ptr<KOZThemeProtocol>& theme) {
    if (!theme) return;
    if (auto label = contextLabel.lock()) label->setAttributedText(tightenedThemeTitle(theme->title()));
}

// ---- city grid

void KOZCountryCityCollectionTableViewCell::buildInterface() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->minimumLineSpacing = 5;
    layout->minimumInteritemSpacing = 5;
    collectionView = std::make_shared<UICollectionView>(CGRect{16, 0, 343, 130}, layout);
    contentView()->addSubview(collectionView);
    collectionViewHeightConstraint = std::make_shared<NSLayoutConstraint>(
        collectionView, NSLayoutAttribute::height, NSLayoutRelation::equal, nullptr, NSLayoutAttribute::notAnAttribute,
        1, kTileHeight);
    NSLayoutConstraint::activate({collectionViewHeightConstraint});
}

void KOZCountryCityCollectionTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (!collectionView) return;
    collectionView->scrollsToTop = false;
    collectionView->registerNib(std::string(kKOZCountryCityCollectionViewCell),
                                std::string(kKOZCountryCityCollectionViewCell));
    collectionView->registerNib(std::string(kKOZCountryMoreCityCollectionViewCell),
                                std::string(kKOZCountryMoreCityCollectionViewCell));
    auto self = std::dynamic_pointer_cast<KOZCountryCityCollectionTableViewCell>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
}

void KOZCountryCityCollectionTableViewCell::updateCellWithData(
    const std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>>& cities) {
    if (!cities) return;
    cities_ = cities;
    items = itemsForCell(static_cast<int>(cities->size()));
    if (collectionView) collectionView->reloadData();
}

KOZCountryCityCollectionTableViewCell::Items KOZCountryCityCollectionTableViewCell::itemsForCell(int itemCount) {
    const bool odd = itemCount % 2 != 0;
    Items split;
    split.large = itemCount < kCitiesBeforeMore ? (odd ? 1 : 2) : (odd ? 3 : 2);
    split.small = itemCount - split.large;
    return split;
}

CGFloat KOZCountryCityCollectionTableViewCell::heightForCellWithCount(int count, bool isOpened) {
    const int rows = lines(itemsForCell(count));
    CGFloat grid = 0;
    if (isOpened)
        grid = static_cast<CGFloat>((rows - 1) * kLineStep) + kTileHeight + 10;
    else if (rows > kClosedLines)
        grid = static_cast<CGFloat>((kClosedLines - 1) * kLineStep) + kTileHeight + kMoreTileHeight;
    else
        grid = static_cast<CGFloat>((rows - 1) * kLineStep) + kTileHeight;
    if (collectionViewHeightConstraint) collectionViewHeightConstraint->setConstant(grid);
    return grid + 19;
}

CGFloat KOZCountryCityCollectionTableViewCell::widthOfCityCellAtIndexPath(const IndexPath& indexPath) const {
    const CGFloat width = collectionView ? collectionView->bounds().size.width : 0;
    return indexPath.item() < items.large ? width : (width - 5) / 2;
}

int KOZCountryCityCollectionTableViewCell::numberOfSections(UICollectionView&) {
    return cities_ && static_cast<int>(cities_->size()) > kCitiesBeforeMore ? 2 : 1;
}

int KOZCountryCityCollectionTableViewCell::numberOfItemsInSection(UICollectionView&, int section) {
    if (section == 1) return 1;
    if (!cities_) return 0;
    if (isOpenedAllCities_) return static_cast<int>(cities_->size());
    const int shown = std::min(lines(items), kClosedLines);
    return items.large + (shown - items.large) * 2;
}

std::shared_ptr<UICollectionViewCell> KOZCountryCityCollectionTableViewCell::cellForItemAt(
    UICollectionView& collection, const IndexPath& indexPath) {
    if (indexPath.section == 1)
        return collection.dequeueReusableCell(std::string(kKOZCountryMoreCityCollectionViewCell), indexPath);
    auto cell = collection.dequeueReusableCell(std::string(kKOZCountryCityCollectionViewCell), indexPath);
    auto tile = std::dynamic_pointer_cast<KOZCountryCityCollectionViewCell>(cell);
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (tile && cities_ && indexPath.item() >= 0 && index < cities_->size()) tile->setCity((*cities_)[index]);
    return cell;
}

std::optional<CGSize> KOZCountryCityCollectionTableViewCell::sizeForItemAt(UICollectionView& collection,
                                                                           UICollectionViewLayout&,
                                                                           const IndexPath& indexPath) {
    const CGFloat width = collection.bounds().size.width;
    if (indexPath.section == 1) return CGSize{width, kMoreTileHeight};
    return CGSize{widthOfCityCellAtIndexPath(indexPath), kTileHeight};
}

void KOZCountryCityCollectionTableViewCell::didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) {
    if (indexPath.section == 0) {
        const auto index = static_cast<std::size_t>(indexPath.item());
        if (!cities_ || indexPath.item() < 0 || index >= cities_->size()) return;
        KOZLog("select: " + (*cities_)[index]->keyName());
        if (auto listener = delegate.lock()) listener->selectItemAtIndex(indexPath.item());
        return;
    }
    isOpenedAllCities_ = true;
    if (auto listener = delegate.lock()) listener->openAllItem();
    const int shown = collection.numberOfItems(0);
    const int count = cities_ ? static_cast<int>(cities_->size()) : 0;
    std::vector<IndexPath> added;
    for (int item = shown; item < count; ++item) added.emplace_back(item, 0);
    if (!added.empty()) collection.insertItems(added);
}

// ---- things to do

namespace {
constexpr CGFloat kFirstThemeHeader = 53;
constexpr int kThemeHeader = 86;
constexpr CGFloat kOfferRow = 90;
}  // namespace

void KOZCountryActivityTableViewCell::buildInterface() {
    tableView = std::make_shared<UITableView>(contentView()->bounds(), UITableViewStyle::plain);
    tableView->isScrollEnabled = false;
    contentView()->addSubview(tableView);
}

void KOZCountryActivityTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (!tableView) return;
    tableView->registerNib(std::string(kKOZCountryActivityInnerHeaderTableViewCell),
                           std::string(kKOZCountryActivityInnerHeaderTableViewCell));
    tableView->registerNib(std::string(kKOZCountryActivityInnerProductTableViewCell),
                           std::string(kKOZCountryActivityInnerProductTableViewCell));
    auto self = std::dynamic_pointer_cast<KOZCountryActivityTableViewCell>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setDelegate(self);
}

CGFloat KOZCountryActivityTableViewCell::heightForCellWithThemes(
    const std::optional<std::vector<std::shared_ptr<KOZThemeProtocol>>>& list) const {
    if (!list) return 0;
    std::size_t offers = 0;
    for (const auto& theme : *list)
        if (theme) offers += theme->offers().size();
    return static_cast<CGFloat>(static_cast<int>(list->size()) * kThemeHeader) - 38 +
           kOfferRow * static_cast<CGFloat>(offers);
}

void KOZCountryActivityTableViewCell::setupCellWithThemes(
    const std::optional<std::vector<std::shared_ptr<KOZThemeProtocol>>>& list) {
    if (!list) return;
    themes = list;
    if (tableView) tableView->reloadData();
}

std::shared_ptr<KOZThemeProtocol> KOZCountryActivityTableViewCell::theme(int section) const {
    if (!themes || section < 0 || static_cast<std::size_t>(section) >= themes->size()) return nullptr;
    return (*themes)[static_cast<std::size_t>(section)];
}

int KOZCountryActivityTableViewCell::numberOfSections(UITableView&) {
    return themes ? static_cast<int>(themes->size()) : 0;
}

int KOZCountryActivityTableViewCell::numberOfRowsInSection(UITableView&, int section) {
    auto shown = theme(section);
    const int offers = shown ? static_cast<int>(shown->offers().size()) : 0;
    return offers > 0 ? offers + 1 : 0;
}

std::optional<CGFloat> KOZCountryActivityTableViewCell::heightForRowAt(UITableView&, const IndexPath& indexPath) {
    if (indexPath.row == 0) return indexPath.section == 0 ? kFirstThemeHeader : CGFloat(kThemeHeader);
    return kOfferRow;
}

std::shared_ptr<UITableViewCell> KOZCountryActivityTableViewCell::cellForRowAt(UITableView& table,
                                                                               const IndexPath& indexPath) {
    auto shown = theme(indexPath.section);
    if (indexPath.row == 0) {
        auto cell = table.dequeueReusableCell(std::string(kKOZCountryActivityInnerHeaderTableViewCell), indexPath);
        if (auto header = std::dynamic_pointer_cast<KOZCountryActivityInnerHeaderTableViewCell>(cell))
            header->updateCellWithTheme(shown);
        return cell;
    }
    auto cell = table.dequeueReusableCell(std::string(kKOZCountryActivityInnerProductTableViewCell), indexPath);
    auto line = std::dynamic_pointer_cast<KOZCountryActivityInnerProductTableViewCell>(cell);
    const auto offers = shown ? shown->offers() : std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{};
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    if (line) line->updateCellWithOffer(index < offers.size() ? offers[index] : nullptr);
    return cell;
}

void KOZCountryActivityTableViewCell::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    KOZLog("section[" + std::to_string(indexPath.section) + "] row[" + std::to_string(indexPath.row) + "]");
    if (!themes || indexPath.row < 1) return;
    auto shown = theme(indexPath.section);
    const auto offers = shown ? shown->offers() : std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{};
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    if (index >= offers.size()) return;
    if (auto listener = delegate.lock()) listener->didSelectOffer(offers[index]);
}

// ---- all trips and greeting

void KOZCountryMoreTripTableViewCell::buildInterface() {
    moreTripButton = std::make_shared<UIButton>(CGRect{16, 10, 343, 44});
    moreTripButton->setTitle("모든 여행 보기", UIControlState::normal);
    std::weak_ptr<KOZCountryMoreTripTableViewCell> weak =
        std::dynamic_pointer_cast<KOZCountryMoreTripTableViewCell>(shared_from_this());
    moreTripButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->allTripButtonAction();
        },
        UIControlEvents::touchUpInside);
    contentView()->addSubview(moreTripButton);
}

void KOZCountryMoreTripTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (!moreTripButton) return;
    moreTripButton->layer().cornerRadius = 2;
    moreTripButton->setClipsToBounds(true);
}

void KOZCountryMoreTripTableViewCell::updateCellWithData(const std::shared_ptr<KOZCountryProtocol>& country) {
    const std::string name = country ? country->name() : std::string();
    if (!name.empty() && moreTripButton) moreTripButton->setTitle(name + "의 모든 여행 보기", UIControlState::normal);
}

void KOZCountryMoreTripTableViewCell::allTripButtonAction() {
    if (auto listener = delegate.lock()) listener->selectItemAtIndex(-1);
}

void KOZCountryStudyingWordTableViewCell::buildInterface() {
    bgImageView = std::make_shared<UIImageView>(CGRect{0, 0, 375, 200});
    titleLabel = std::make_shared<UILabel>(CGRect{20, 40, 335, 20});
    titleLabel->setText("현지 인사말");
    foreignWordsLabel = std::make_shared<UILabel>(CGRect{20, 80, 335, 40});
    listenButton = std::make_shared<UIButton>(CGRect{20, 140, 80, 32});
    listenButton->setTitle("듣기", UIControlState::normal);
    std::weak_ptr<KOZCountryStudyingWordTableViewCell> weak =
        std::dynamic_pointer_cast<KOZCountryStudyingWordTableViewCell>(shared_from_this());
    listenButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->llistenButtonAction();
        },
        UIControlEvents::touchUpInside);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{bgImageView, titleLabel, foreignWordsLabel,
                                                                 listenButton})
        contentView()->addSubview(view);
}

void KOZCountryStudyingWordTableViewCell::updateCellWithData(const std::shared_ptr<KOZCountryProtocol>& country) {
    if (!country) return;
    foreignWordsLabel->setText(country->helloMessage().value_or(""));
    ext::load(*bgImageView, mediumLandscape(country->landscape()));
}

void KOZCountryStudyingWordTableViewCell::llistenButtonAction() { KOZLog("listen!!!"); }

void registerCountryTopNibs() {
    registerCountryPageNibs();
    registerCellNib<KOZCountryTopTitleTableViewCell>();
    registerCellNib<KOZCountryActivityInnerHeaderTableViewCell>();
    registerCellNib<KOZCountryCityCollectionTableViewCell>();
    registerCellNib<KOZCountryMoreCityCollectionViewCell>();
    registerCellNib<KOZCountryActivityTableViewCell>();
    registerCellNib<KOZCountryMoreTripTableViewCell>();
    registerCellNib<KOZCountryStudyingWordTableViewCell>();
}
