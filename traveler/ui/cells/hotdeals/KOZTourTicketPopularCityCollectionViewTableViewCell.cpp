/*
 * Shows popular cities as a horizontally scrolling strip of cards inside one table row. The row
 * model passes itself to the row cell, which turns each city into a card model and appends it to
 * the strip's data source; the card models then supply the cells, while the delegate methods at
 * the end give size and spacing. The row cell holds the data source and is also the strip's
 * delegate. The strip must be connected through setCollectionView() before awakeFromNib() runs or
 * a model arrives, since setupDataSource() builds on it.
 */
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

// Used for the card's subviews, the height of the strip and the size reported to the layout, so
// these stay in step when the numbers change here.
constexpr CGSize kCityCardSize{96, 89};
constexpr CGFloat kCityCardCornerRadius = 4;
constexpr CGFloat kCityCardSpacing = 8;
constexpr UIEdgeInsets kCityLineInsets{0, 16, 0, 16};

}  // namespace

KOZSmallCityCollectionViewCellModel::KOZSmallCityCollectionViewCellModel(
    std::shared_ptr<KOZMainV2CityProtocol> popularCity)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallCityCollectionViewCell>()),
      popularCity(std::move(popularCity)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallCityCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallCityCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZSmallCityCollectionViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, kCityCardSize.width, kCityCardSize.height});
    // On a 96 × 89 card the name starts at y = 89 - 28 = 61 and is 96 - 16 = 80 wide and 20 high,
    // which leaves 8 points free on the left, right and bottom.
    auto name = std::make_shared<UILabel>(CGRect{8, kCityCardSize.height - 28, kCityCardSize.width - 16, 20});
    name->setFont(ext::font::bold(14));
    content->addSubview(image);
    content->addSubview(name);
    // configureWithModel() reads this radius again for the shadow path, so the clipped content and
    // the shadow keep the same corners.
    content->layer().cornerRadius = kCityCardCornerRadius;
    content->layer().masksToBounds = true;
    cityImageView = image;
    cityLabel = name;
}

void KOZSmallCityCollectionViewCell::configureWithModel(const KOZSmallCityCollectionViewCellModel& model) {
    model_ = model;
    const auto& city = model.popularCity;
    if (auto image = cityImageView.lock()) {
        // City, landscape and urls may each be null; a gap anywhere ends in no address, and the
        // loader is called all the same, so a reused card does not skip this step.
        const auto landscape = city ? city->landscape() : nullptr;
        const auto urls = landscape ? landscape->urls() : nullptr;
        ext::load(*image, urls ? urls->medium() : std::nullopt);
    }
    // A null city writes an empty name, which clears the one a reused card showed.
    if (auto label = cityLabel.lock()) label->setText(city ? city->name() : std::string());
    // On the card's own layer, so it shows outside the clipped content.
    auto& shadow = layer();
    shadow.shadowColor = UIColor::black();
    shadow.shadowOffset = CGSize{0, 2};
    shadow.shadowRadius = 2;
    shadow.shadowOpacity = 0.05f;
    shadow.masksToBounds = false;
    shadow.shadowPath = UIBezierPath::roundedRect(bounds(), contentView()->layer().cornerRadius);
}

KOZTourTicketPopularCityCollectionViewTableViewCellModel::KOZTourTicketPopularCityCollectionViewTableViewCellModel(
    std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities, float viewConstraintTop, TouchHandler touchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZTourTicketPopularCityCollectionViewTableViewCell>()),
      cities(std::move(cities)), touchHandler(std::move(touchHandler)), viewConstraintTop(viewConstraintTop) {}

std::shared_ptr<UITableViewCell> KOZTourTicketPopularCityCollectionViewTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZTourTicketPopularCityCollectionViewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setText("인기 도시");
    title->setFont(ext::font::bold(20));
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(title);
    pinConstraint(title, A::left, content, A::left, 16);
    // Kept as an outlet because the model decides this margin; 30 holds only until
    // configureWithModel() writes the model's value.
    titleLabelConstraintTop = pinConstraint(title, A::top, content, A::top, 30);
    titleLabel = title;

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, 375, kCityCardSize.height}, layout);
    strip->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(strip);
    pinConstraint(strip, A::left, content, A::left);
    pinConstraint(content, A::right, strip, A::right);
    pinConstraint(strip, A::top, title, A::bottom, 16);
    // Ends the chain that gives the row its height: top margin, title, 16, the strip's 89 and 8
    // below it, so 30 + title + 113 with the default margin.
    pinConstraint(content, A::bottom, strip, A::bottom, 8);
    sizeConstraint(strip, A::height, kCityCardSize.height);
    setCollectionView(strip);
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupDataSource();
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::setCollectionView(
    const std::shared_ptr<UICollectionView>& collectionView) {
    collectionView_ = collectionView;
    if (!collectionView) return;
    collectionView->scrollsToTop = false;
    collectionView->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(sharedView()));
    // Registration has to come before the first dequeue, which asks for this class by its reuse
    // identifier.
    ext::register_<KOZSmallCityCollectionViewCell>(*collectionView);
}

// Starts over with a new data source holding one empty contents section. Every model change goes
// through here, so new cards are appended to an empty section and never to those of an earlier
// model.
void KOZTourTicketPopularCityCollectionViewTableViewCell::setupDataSource() {
    dataSource = CollectionViewDataSource::make(
        koz_cells::outlet(collectionView_, "KOZTourTicketPopularCityCollectionViewTableViewCell", "collectionView"));
    dataSource->removeAllSections();
    dataSource->addSection(static_cast<int>(Section::contents));
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::setModel(
    std::optional<KOZTourTicketPopularCityCollectionViewTableViewCellModel> model) {
    model_ = std::move(model);
    setupDataSource();
    if (!model_) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    // One card model per city, in the same order, so a card's row number is also the index of its
    // city; didSelectItemAt() depends on that.
    for (const auto& city : model_->cities) contents->append(std::make_shared<KOZSmallCityCollectionViewCellModel>(city));
    if (auto collection = collectionView()) collection->reloadData();
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::configureWithModel(
    const KOZTourTicketPopularCityCollectionViewTableViewCellModel& model) {
    setModel(model);
    setConstant(titleLabelConstraintTop, static_cast<CGFloat>(model.viewConstraintTop));
    // Applies the new margin at once instead of leaving it to the next layout pass.
    contentView()->layoutIfNeeded();
}

std::optional<CGSize> KOZTourTicketPopularCityCollectionViewTableViewCell::sizeForItemAt(UICollectionView&,
                                                                                         UICollectionViewLayout&,
                                                                                         const IndexPath&) {
    return kCityCardSize;
}

std::optional<UIEdgeInsets> KOZTourTicketPopularCityCollectionViewTableViewCell::insetForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return kCityLineInsets;
}

std::optional<CGFloat> KOZTourTicketPopularCityCollectionViewTableViewCell::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return kCityCardSpacing;
}

void KOZTourTicketPopularCityCollectionViewTableViewCell::didSelectItemAt(UICollectionView&,
                                                                          const IndexPath& indexPath) {
    if (!model_ || !model_->touchHandler) return;
    // The row is checked before the cast: with three cities, rows 0 to 2 pass and 3 is ignored,
    // while -1 cast to size_t would become a huge index.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->cities.size())) return;
    model_->touchHandler(model_->cities[static_cast<std::size_t>(indexPath.row)]);
}
