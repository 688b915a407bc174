/*
 * Fills a sideways-scrolling strip with one tile per city and hands a tapped city to the row's
 * handler. The row model configures the row cell, which wraps each city in a tile model and puts
 * those into its data source; each tile model then dequeues its tile and fills in the photo and
 * two name lines. Tiles are appended in the order of the model's cities, and the tap handling
 * relies on that to turn a row number back into a city.
 */
#include "traveler/features/home/rows/KOZMainV2PopularLocationsTableViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

namespace {

// Both name lines share this style and are cut with an ellipsis at the end when too long. Passing
// no letter spacing leaves that attribute unset instead of setting it to zero.
TextStyle nameStyle(const UIFont& font, const ColorName& color, std::optional<float> letterSpacing) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, color);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    if (letterSpacing) ext::textStyle::letterSpacing(style, *letterSpacing);
    return style;
}

}  // namespace

KOZMainV2PopularLocationsTableViewCellModel::KOZMainV2PopularLocationsTableViewCellModel(
    std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities, SelectHandler selectLocationHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2PopularLocationsTableViewCell>()),
      selectLocationHandler(std::move(selectLocationHandler)), cities(std::move(cities)) {}

std::shared_ptr<UITableViewCell> KOZMainV2PopularLocationsTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2PopularLocationsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The two styles are built once per tile model, so krName and enName only apply them to the text.
KOZMainV2PopularLocationCollectionViewCellModel::KOZMainV2PopularLocationCollectionViewCellModel(
    std::shared_ptr<KOZMainV2CityProtocol> city)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMainV2PopularLocationCollectionViewCell>()),
      city(std::move(city)), krStyle(nameStyle(ext::font::medium(14), ColorName::gray800, -0.2f)),
      enStyle(nameStyle(ext::font::regular(12), ColorName::gray600, std::nullopt)) {}

// A missing city still gives the bare separator ", " and not an empty string; enName does the
// same.
NSAttributedString KOZMainV2PopularLocationCollectionViewCellModel::krName() const {
    return krStyle.apply(city ? city->name() + ", " + city->countryName() : std::string(", "));
}

NSAttributedString KOZMainV2PopularLocationCollectionViewCellModel::enName() const {
    return enStyle.apply(city ? city->nameEn() + ", " + city->countryNameEn() : std::string(", "));
}

// The photo is optional at each step: no city, no landscape or no set of addresses all end in
// nullopt, which is passed on to the image loader as it is.
std::optional<std::string> KOZMainV2PopularLocationCollectionViewCellModel::imageUrlString() const {
    const auto landscape = city ? city->landscape() : nullptr;
    const auto urls = landscape ? landscape->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::shared_ptr<UICollectionViewCell> KOZMainV2PopularLocationCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2PopularLocationCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The same 170 by 265 is set as the flow layout's itemSize in the row's buildInterface; the two
// have to agree for the fixed frames below to fit.
KOZMainV2PopularLocationCollectionViewCell::KOZMainV2PopularLocationCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 170, 265}) {}

// From the top: the photo takes 0 to 210, the first name 218 to 238, the second 240 to 256, which
// leaves 9 points of the 265 free at the bottom.
void KOZMainV2PopularLocationCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 170, 210});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    imageView = image;
    auto kr = std::make_shared<UILabel>(CGRect{0, 218, 170, 20});
    contentView()->addSubview(kr);
    locationKrLabel = kr;
    auto en = std::make_shared<UILabel>(CGRect{0, 240, 170, 16});
    contentView()->addSubview(en);
    locationEnLabel = en;
}

// Clears both labels so that a tile shows no text until its first model arrives. It works on the
// labels buildInterface made, so it has to come after it.
void KOZMainV2PopularLocationCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    if (auto label = locationKrLabel.lock()) label->setText(std::nullopt);
    if (auto label = locationEnLabel.lock()) label->setText(std::nullopt);
}

void KOZMainV2PopularLocationCollectionViewCell::configureWithModel(
    const KOZMainV2PopularLocationCollectionViewCellModel& value) {
    model_ = value;
    updateData(value);
}

void KOZMainV2PopularLocationCollectionViewCell::updateData(const KOZMainV2PopularLocationCollectionViewCellModel& value) {
    if (auto image = imageView.lock()) ext::load(*image, value.imageUrlString());
    if (auto label = locationKrLabel.lock()) label->setAttributedText(value.krName());
    if (auto label = locationEnLabel.lock()) label->setAttributedText(value.enName());
}

// 297 is the strip's 265 points with 16 above and 16 below.
KOZMainV2PopularLocationsTableViewCell::KOZMainV2PopularLocationsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 297}) {}

void KOZMainV2PopularLocationsTableViewCell::buildInterface() {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->minimumLineSpacing = 8;
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 16, bounds().size.width, 265}, flow);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    collectionView = strip;
    // shared_from_this needs a cell that a shared_ptr already owns, so buildInterface cannot be
    // called from the constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    strip->setContentInset(UIEdgeInsets{0, 16, 0, 16});
    ext::register_<KOZMainV2PopularLocationCollectionViewCell>(*strip);
    layout = flow;
    flow->itemSize = CGSize{170, 265};
}

void KOZMainV2PopularLocationsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The data source is made for the strip that buildInterface created. Run earlier, the lock
    // would give null and the data source would have no strip.
    dataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV2PopularLocationsTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    stretchToContentWidth(collectionView, *contentView());
}

void KOZMainV2PopularLocationsTableViewCell::configureWithModel(const KOZMainV2PopularLocationsTableViewCellModel& value) {
    model_ = value;
    if (dataSource) {
        // Without emptying it first, a reused row would append the new cities behind the old ones.
        // An empty list leaves one section with no tiles.
        dataSource->removeAllSections();
        auto section = dataSource->addSection(0);
        for (const auto& city : model_->cities)
            section->append(std::make_shared<KOZMainV2PopularLocationCollectionViewCellModel>(city));
    }
    // Reloading comes last, once the section holds the new tiles, so the strip does not read a
    // half-built list.
    if (auto strip = collectionView.lock()) strip->reloadData();
}

// With three cities, rows 0 to 2 pass and row 3 is dropped. The negative check also protects the
// cast below, which would turn -1 into a huge index.
void KOZMainV2PopularLocationsTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->cities.size())) return;
    // Calling an empty std::function throws, so a row made without a handler ignores the tap.
    if (model_->selectLocationHandler)
        model_->selectLocationHandler(model_->cities[static_cast<std::size_t>(indexPath.row)]);
}
