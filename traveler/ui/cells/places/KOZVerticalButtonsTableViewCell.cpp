#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

std::string KOZVerticalButtonsTableViewCellModel::title(ThingsTodo kind) {
    switch (kind) {
        case ThingsTodo::landmarks: return "명소";
        case ThingsTodo::tourTicket: return "투어&티켓";
        case ThingsTodo::flight: return "항공권";
        case ThingsTodo::hotdeal: return "에어텔";
        case ThingsTodo::accommodations: return "숙소";
    }
    return {};
}

std::string KOZVerticalButtonsTableViewCellModel::imageName(ThingsTodo kind) {
    switch (kind) {
        case ThingsTodo::landmarks: return "ic_landmark_large";
        case ThingsTodo::tourTicket: return "icTourGray";
        case ThingsTodo::flight: return "icFlightGray";
        case ThingsTodo::hotdeal: return "icAirtelGray";
        case ThingsTodo::accommodations: return "icHotelGray";
    }
    return {};
}

std::shared_ptr<UIImage> KOZVerticalButtonsTableViewCellModel::image(ThingsTodo kind) {
    return UIImage::named(imageName(kind));
}

KOZVerticalButtonsTableViewCellModel::KOZVerticalButtonsTableViewCellModel(std::vector<ThingsTodo> items,
                                                                           TouchHandler touchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZVerticalButtonsTableViewCell>()), items(std::move(items)),
      touchHandler(std::move(touchHandler)) {}

std::shared_ptr<UITableViewCell> KOZVerticalButtonsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZVerticalButtonsTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZVerticalButtonsTableViewCellModel>());
    return cell;
}

void KOZVerticalButtonsTableViewCell::buildInterface() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // One line of buttons side by side: the line spacing is the gap
    // between neighbours.
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, SCREEN_WIDTH(), 80}, layout);
    strip->setBackgroundColor(ColorName::gray200.color());
    strip->isScrollEnabled = false;
    addFilling(contentView(), strip);
    sizeConstraint(strip, NSLayoutAttribute::height, 80);
    setCollectionView(strip);
}

void KOZVerticalButtonsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupDataSource();
}

void KOZVerticalButtonsTableViewCell::setCollectionView(const std::shared_ptr<UICollectionView>& collectionView) {
    collectionView_ = collectionView;
    if (!collectionView) return;
    collectionView->scrollsToTop = false;
    collectionView->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(sharedView()));
    ext::register_<KOZVerticalIconTextCollectionViewCell>(*collectionView);
}

std::shared_ptr<UICollectionView> KOZVerticalButtonsTableViewCell::requiredCollectionView() const {
    return koz_cells::outlet(collectionView_, "KOZVerticalButtonsTableViewCell", "collectionView");
}

void KOZVerticalButtonsTableViewCell::setupDataSource() {
    dataSource = CollectionViewDataSource::make(requiredCollectionView());
    dataSource->removeAllSections();
    dataSource->addSection(static_cast<int>(Section::contents));
}

void KOZVerticalButtonsTableViewCell::setModel(std::shared_ptr<KOZVerticalButtonsTableViewCellModel> model) {
    model_ = std::move(model);
    setupDataSource();
    if (!model_) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    contents->removeAll();
    for (auto kind : model_->items)
        contents->append(std::make_shared<KOZCountryCityThingsTodoCollectionViewModel>(
            KOZVerticalButtonsTableViewCellModel::image(kind), KOZVerticalButtonsTableViewCellModel::title(kind)));
    requiredCollectionView()->reloadData();
}

void KOZVerticalButtonsTableViewCell::configureWithModel(std::shared_ptr<KOZVerticalButtonsTableViewCellModel> model) {
    setModel(std::move(model));
    contentView()->layoutIfNeeded();
}

std::optional<CGSize> KOZVerticalButtonsTableViewCell::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                     const IndexPath&) {
    const std::size_t count = model_ ? model_->items.size() : 0;
    // No buttons: nothing to size, and no division by zero.
    if (count == 0) return CGSize{0, 0};
    const double n = static_cast<double>(count);
    return CGSize{static_cast<CGFloat>((static_cast<double>(SCREEN_WIDTH()) - n + 1) / n), 80};
}

std::optional<CGFloat> KOZVerticalButtonsTableViewCell::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                       UICollectionViewLayout&, int) {
    return 1;
}

void KOZVerticalButtonsTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || !model_->touchHandler) return;
    // A reused cell can report a position its new model no longer has.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->items.size())) return;
    model_->touchHandler(model_->items[static_cast<std::size_t>(indexPath.row)]);
}
