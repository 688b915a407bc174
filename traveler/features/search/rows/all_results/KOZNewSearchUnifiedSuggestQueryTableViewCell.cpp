/*
 * Lists suggested queries inside one table row, using a collection view that does not scroll. The
 * model fixes the row's height from the number of queries; the cell turns each string into an item
 * model in its data source. A tap goes the other way, from index path to item model to the handler
 * in the stored model. The collection view must be built before the cell wakes, and the cell must
 * wake before it is configured, because without a data source no items are made.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <algorithm>

namespace {

// What the row adds around its items (insets above and below the list).
constexpr CGFloat kSuggestQueryRowPadding = 36;

}  // namespace

// The height is computed in a base class initializer, which runs before the members are set, so
// size() still reads the full parameter and not a vector already moved from. Three queries give 36
// + 32 * 3 = 132; an empty list gives 36.
KOZNewSearchUnifiedSuggestQueryTableViewCellModel::KOZNewSearchUnifiedSuggestQueryTableViewCellModel(
    std::vector<std::string> suggestedQueries, SelectHandler selectRecommendedHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSuggestQueryTableViewCell>()),
      TableViewHeightable(kSuggestQueryRowPadding +
                          KOZNewSearchUnifiedSuggestQueryCollectionViewCell::itemHeight *
                              static_cast<CGFloat>(suggestedQueries.size())),
      suggestedQueries(std::move(suggestedQueries)), selectRecommendedHandler(std::move(selectRecommendedHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSuggestQueryTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSuggestQueryTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedSuggestQueryTableViewCell::KOZNewSearchUnifiedSuggestQueryTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), kSuggestQueryRowPadding}) {}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::buildInterface() {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::vertical;
    flow->minimumLineSpacing = 0;
    auto list = std::make_shared<UICollectionView>(
        CGRect{0, kSuggestQueryRowPadding / 2, bounds().size.width, 0}, flow);
    // The row is tall enough for all its lines, so scrolling is left to the table around it.
    list->isScrollEnabled = false;
    list->scrollsToTop = false;
    contentView()->addSubview(list);
    collectionView = list;
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupCollectionView();
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    // The list fills the row between the row's padding, whatever height the
    // table gave the row.
    const CGRect content = contentView()->bounds();
    // A row of 132 points leaves the list 96, exactly three lines, starting at y 18. The lower
    // bound of zero keeps a row shorter than the padding from producing a negative height.
    if (auto list = collectionView.lock())
        list->setFrame(CGRect{0, kSuggestQueryRowPadding / 2, content.size.width,
                              std::max<CGFloat>(0, content.size.height - kSuggestQueryRowPadding)});
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::setupCollectionView() {
    auto list = collectionView.lock();
    if (!list) return;
    // The cell is its own list's delegate, which is how taps and item sizes reach the methods
    // below. It needs a shared_ptr owner by now, so this cannot run from the constructor.
    list->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZNewSearchUnifiedSuggestQueryCollectionViewCell>(*list);
    dataSource_ = CollectionViewDataSource::make(list);
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::configureWithModel(
    const KOZNewSearchUnifiedSuggestQueryTableViewCellModel& value) {
    model = value;
    if (value.isNeededRefresh) {
        updateDataSource(value.suggestedQueries);
        // Cleared on the stored copy, after the assignment that would otherwise set it again.
        // Configuring the cell with its own stored model would therefore leave the items as they
        // are.
        model->isNeededRefresh = false;
    }
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::updateDataSource(const std::vector<std::string>& queries) {
    if (!dataSource_) return;
    // The old section goes first, so a reused row does not add its new queries to the previous
    // ones. The reload comes last, once the data source is complete; an empty list leaves one
    // section with no items.
    dataSource_->removeAllSections();
    auto section = dataSource_->addSection(0);
    for (const std::string& query : queries)
        section->append(std::make_shared<KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel>(query));
    if (auto list = collectionView.lock()) list->reloadData();
}

void KOZNewSearchUnifiedSuggestQueryTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!dataSource_) return;
    auto item =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel>(dataSource_->item(indexPath));
    if (!item) return;
    // The query comes from the tapped item and not from an index into the model's vector, so the
    // handler receives the text that item was made with. A model with an empty handler ignores the
    // tap.
    if (model && model->selectRecommendedHandler) model->selectRecommendedHandler(item->query);
}

std::optional<CGSize> KOZNewSearchUnifiedSuggestQueryTableViewCell::sizeForItemAt(UICollectionView& list,
                                                                                  UICollectionViewLayout&,
                                                                                  const IndexPath&) {
    // Taking the list's full width puts one item on each line, which the row's height relies on.
    return CGSize{list.bounds().size.width, KOZNewSearchUnifiedSuggestQueryCollectionViewCell::itemHeight};
}
