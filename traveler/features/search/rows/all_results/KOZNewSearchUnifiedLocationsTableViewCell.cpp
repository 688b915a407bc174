/*
 * Shows place hits as a sideways strip of cards and turns a tap on a card into a call with that
 * place's type. The model carries the hits and the handler to the dequeued cell, which keeps a
 * copy and rebuilds the data source behind the strip. The strip must exist before awakeFromNib
 * wires it, and the wiring must be done before the first configuration, or there is no data source
 * to fill. Taps are resolved through that same data source.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/rows/internal/KOZSearchCardStrip.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

KOZNewSearchUnifiedLocationsTableViewCellModel::KOZNewSearchUnifiedLocationsTableViewCellModel(
    std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations, SelectHandler selectLocationHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedLocationsTableViewCell>()),
      locations(std::move(locations)), selectLocationHandler(std::move(selectLocationHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedLocationsTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedLocationsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedLocationsTableViewCell::KOZNewSearchUnifiedLocationsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedLocationsTableViewCell::buildInterface() {
    // The strip spans the row's full width and leaves 16 points above and below its 120-point
    // cards: 16 + 120 + 16 = 152, the layoutHeight.
    auto strip = makeSearchCardStrip(CGRect{0, 16, bounds().size.width, 120}, CGSize{120, 120});
    contentView()->addSubview(strip);
    collectionView = strip;
}

void KOZNewSearchUnifiedLocationsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupCollectionView();
}

void KOZNewSearchUnifiedLocationsTableViewCell::setupCollectionView() {
    auto strip = collectionView.lock();
    if (!strip) return;
    // The cell is its own strip's delegate, which needs shared_from_this and so a cell already
    // owned by a shared_ptr; this could not run in the constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    // A tap on the status bar scrolls a list to its top only when a single scroll view on screen
    // accepts it, so the strip opts out in favour of the table.
    strip->scrollsToTop = false;
    ext::register_<KOZNewSearchUnifiedLocationCollectionViewCell>(*strip);
    dataSource_ = CollectionViewDataSource::make(strip);
}

void KOZNewSearchUnifiedLocationsTableViewCell::configureWithModel(
    const KOZNewSearchUnifiedLocationsTableViewCellModel& value) {
    model = value;
    if (value.isNeededRefresh) {
        updateCollectionViewDataSource(value);
        model->isNeededRefresh = false;
    }
}

void KOZNewSearchUnifiedLocationsTableViewCell::updateCollectionViewDataSource(
    const KOZNewSearchUnifiedLocationsTableViewCellModel& value) {
    if (!dataSource_) return;
    // Sections of the previous model go first, otherwise a reused row would still hold its old
    // cards.
    dataSource_->removeAllSections();
    auto section = dataSource_->addSection(0);
    // Null hits get no card, so card positions can differ from positions in `locations`: {A, null,
    // B} gives A at item 0 and B at item 1.
    for (const auto& location : value.locations)
        if (location) section->append(std::make_shared<KOZNewSearchUnifiedLocationCollectionViewCellModel>(location->locationType()));
    reloadSearchCardStripFromStart(collectionView.lock());
}

void KOZNewSearchUnifiedLocationsTableViewCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    strip.deselectItem(indexPath, true);
    if (!dataSource_) return;
    // The card is looked up in the data source rather than by index in `locations`, because
    // skipped nulls shift the positions.
    auto card = std::dynamic_pointer_cast<KOZNewSearchUnifiedLocationCollectionViewCellModel>(dataSource_->item(indexPath));
    if (card && model && model->selectLocationHandler) model->selectLocationHandler(card->type());
}
