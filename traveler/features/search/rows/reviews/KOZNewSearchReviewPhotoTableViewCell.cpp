/*
 * Loads a search's review photos page by page into a sideways strip and opens the tapped one in a
 * photo viewer. The model keeps the loaded list and can pass from cell to cell; the cell turns
 * that list into tiles and owns the paging state that decides whether a request may go out. A
 * request leaves through more, and an admitted answer goes through processMore into the model and
 * then the tiles. buildInterface must run before awakeFromNib, which creates the data source;
 * without one, configureWithModel stores the model and sets up nothing else.
 */
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/features/search/rows/internal/KOZSearchCardStrip.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

#include <algorithm>
#include <limits>

namespace {

constexpr CGFloat kReviewPhotoStripHeight = 100;
// The two sections of the strip, by position.
constexpr int kReviewPhotoStripPhotos = 0;
constexpr int kReviewPhotoStripMore = 1;

// Gives the caller a list of its own, so updateData can move the entries out without touching the
// answer.
std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviewsOf(const KOZSearchProtocol& results) {
    const auto hits = results.photoReviews();
    return {hits.begin(), hits.end()};
}

}  // namespace

// The counters start as a fresh object rather than null, because a tap reads through them even
// before the first answer.
KOZNewSearchReviewPhotoTableViewCellModel::KOZNewSearchReviewPhotoTableViewCellModel(
    std::string query, std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchReviewPhotoTableViewCell>()),
      photoReviews(std::move(photoReviews)), query(std::move(query)), pagination(KOZPagination::make()) {}

// With 20 photos on each page, page 1 leaves 20 in the list and page 2 makes it 40. The counters
// are replaced each time, so they describe the latest page and not the sum.
void KOZNewSearchReviewPhotoTableViewCellModel::updateData(const KOZSearchProtocol& results, bool firstPage) {
    pagination = results.pagination();
    if (firstPage) photoReviews.clear();
    for (auto& review : photoReviewsOf(results)) photoReviews.push_back(std::move(review));
}

std::shared_ptr<UITableViewCell> KOZNewSearchReviewPhotoTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchReviewPhotoTableViewCell>(tableView, indexPath);
    // The reset has to precede configureWithModel, which returns early while the cell still counts
    // as set up. Later calls skip it, so the same cell given the same model keeps its tiles.
    if (isInit) cell->resetForNewModel();
    // The cell gets this very instance, not a copy, so the pages it loads are still here when
    // another cell takes over.
    cell->configureWithModel(sharedSelf<KOZNewSearchReviewPhotoTableViewCellModel>());
    isInit = false;
    return cell;
}

KOZNewSearchReviewPhotoTableViewCell::KOZNewSearchReviewPhotoTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchReviewPhotoTableViewCell::buildInterface() {
    // The strip is centred in the row: (132 - 100) / 2 leaves 16 above and 16 below.
    auto strip = makeSearchCardStrip(
        CGRect{0, (layoutHeight - kReviewPhotoStripHeight) / 2, bounds().size.width, kReviewPhotoStripHeight},
        CGSize{kReviewPhotoStripHeight, kReviewPhotoStripHeight});
    strip->setAccessibilityIdentifier("search.reviewPhotos");
    contentView()->addSubview(strip);
    collectionView = strip;
}

void KOZNewSearchReviewPhotoTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto strip = collectionView.lock();
    if (!strip) return;
    collectionViewDataSource = CollectionViewDataSource::make(strip);
    // A tap on the status bar scrolls the list, not the strip.
    strip->scrollsToTop = false;
    // Both tile types are registered before the strip is asked for a cell; dequeuing an
    // unregistered type would fail.
    ext::register_<KOZReviewPictureCollectionViewCell>(*strip);
    ext::register_<KOZMoreCollectionViewCell>(*strip);
    // The photos' section comes first, so the "more" tile follows the last photo however many
    // pages are added.
    collectionViewDataSource->addSection(kReviewPhotoStripPhotos);
    collectionViewDataSource->addSection(kReviewPhotoStripMore);
}

// Only the two flags change here. The old tiles and paging state stay until configureWithModel
// replaces them.
void KOZNewSearchReviewPhotoTableViewCell::resetForNewModel() {
    isSettingDataSource = false;
    isFirst = true;
}

void KOZNewSearchReviewPhotoTableViewCell::configureWithModel(
    const std::shared_ptr<KOZNewSearchReviewPhotoTableViewCellModel>& value) {
    // A cell that has shown another model takes this one as new.
    if (model != value && isSettingDataSource) resetForNewModel();
    // The model is stored ahead of the early return, since more and the tap handler read it from
    // the cell.
    model = value;
    if (isSettingDataSource || !model || !collectionViewDataSource) return;
    if (auto photos = collectionViewDataSource->section(kReviewPhotoStripPhotos)) {
        photos->removeAll();
        for (const auto& review : model->photoReviews)
            photos->append(std::make_shared<KOZReviewPictureCollectionViewModel>(review));
    }
    // The model's photos stand as the page shown until page 1 comes; an
    // answer still on its way for another model is dropped.
    paging_.adoptFirstPage(pagingAnswer(model->pagination, model->photoReviews.size()));
    // This must follow adoptFirstPage, because the tile depends on what the paging state now says
    // about a further page.
    updateMoreTile();
    // From here on the same model is recognised as already shown, and giving it again stops at the
    // check above.
    isSettingDataSource = true;
    auto strip = collectionView.lock();
    if (strip) {
        strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
        strip->reloadData();
    }
    // isFirst is still true after a reset, so this asks for page 1 even when the model brought
    // photos with it.
    more();
}

// Changes the section's data only; the caller has to reload the strip for the change to show.
// Repeated calls are harmless to the count: an existing tile is kept, not doubled.
void KOZNewSearchReviewPhotoTableViewCell::updateMoreTile() {
    auto section = collectionViewDataSource ? collectionViewDataSource->section(kReviewPhotoStripMore) : nullptr;
    if (!section) return;
    if (!paging_.hasMore()) {
        section->removeAll();
        return;
    }
    if (!section->items.empty()) return;
    // The cell owns the data source, which owns the tile, which owns these handlers. A strong
    // reference back would close the circle and keep the cell alive for good.
    std::weak_ptr<KOZNewSearchReviewPhotoTableViewCell> weak =
        std::static_pointer_cast<KOZNewSearchReviewPhotoTableViewCell>(shared_from_this());
    auto tile = std::make_shared<KOZMoreCollectionViewCellModel>([weak] {
        if (auto cell = weak.lock()) cell->more();
    });
    // A failed page says so on the tile until the drag or the heal asks it again.
    tile->failed = [weak] {
        auto cell = weak.lock();
        return cell && cell->paging_.hasFailedNext();
    };
    tile->resume = [weak] {
        auto cell = weak.lock();
        return cell && cell->paging_.resume();
    };
    section->append(std::move(tile));
}

void KOZNewSearchReviewPhotoTableViewCell::more() {
    if (!model) return;
    // The query is cleaned for the request alone; the model keeps the text as given, and that text
    // is what the viewer receives.
    const auto cleaned = ext::validSearchQuery(model->query);
    if (!cleaned || cleaned->empty()) return;
    const auto ask = paging_.ask(!isFirst);
    if (!ask) return;
    // The flag falls only once a page has been granted. A refused ask leaves it up, so the next
    // attempt still asks for page 1.
    isFirst = false;
    std::weak_ptr<KOZNewSearchReviewPhotoTableViewCell> weak =
        std::static_pointer_cast<KOZNewSearchReviewPhotoTableViewCell>(shared_from_this());
    // The answer carries its own copy of the ask, so it can be matched to the page requested even
    // if the cell has moved on since.
    KOZRequest::search::get(SearchType::photoReviews(*cleaned, ask->page),
                            [weak, ask = *ask](const KOZRequestResult<KOZSearch>& result) {
                                auto cell = weak.lock();
                                if (!cell) return;
                                const auto read = [](const KOZSearch& search) {
                                    return pagingAnswer(search.pagination(), search.photoReviews().size());
                                };
                                // Another page than the one asked, or none: the tiles stay, the "more" tile goes.
                                const auto ended = [&cell] {
                                    // The tile goes from the data first and the strip reloads
                                    // after, or it would still show the old section.
                                    cell->updateMoreTile();
                                    if (auto strip = cell->collectionView.lock()) strip->reloadData();
                                };
                                // Whether this was page 1 is read from the ask: the cell's own
                                // isFirst is already false by now.
                                if (admitAnswer(cell->paging_, ask, result, read, ended))
                                    cell->processMore(result, ask.isFirst());
                            });
}

void KOZNewSearchReviewPhotoTableViewCell::scrollViewWillBeginDragging(UIScrollView&) {
    // Without a failed page to resume, a drag asks for nothing and the strip is not reloaded.
    if (!paging_.resume()) return;
    more();
    // The tile spins again while the page is on its way.
    if (auto strip = collectionView.lock()) strip->reloadData();
}

void KOZNewSearchReviewPhotoTableViewCell::processMore(const KOZRequestResult<KOZSearch>& result, bool firstPage) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // The tile says a further page failed, and joins the heal, once drawn again.
        if (auto strip = collectionView.lock(); strip && !firstPage) strip->reloadData();
        return;
    }
    const auto& search = *result;
    // A request can succeed and yet bring no search; model and tiles then stay as they are.
    if (!search) return;
    // The model and the tiles below take the same reviews in the same order. They must stay in
    // step, because a tap pairs the tile's index path with the model's list.
    if (model) model->updateData(*search, firstPage);
    if (auto photos = collectionViewDataSource ? collectionViewDataSource->section(kReviewPhotoStripPhotos) : nullptr) {
        if (firstPage) photos->removeAll();
        for (const auto& review : photoReviewsOf(*search))
            photos->append(std::make_shared<KOZReviewPictureCollectionViewModel>(review));
    }
    // Before the reload: a "more" tile produced by it asks for the next page.
    updateMoreTile();
    if (auto strip = collectionView.lock()) strip->reloadData();
}

std::optional<CGSize> KOZNewSearchReviewPhotoTableViewCell::sizeForItemAt(UICollectionView& strip,
                                                                         UICollectionViewLayout&, const IndexPath&) {
    // The side follows the strip's real height, 100 as built, and applies to the "more" tile as
    // well as the photos.
    const CGFloat side = strip.bounds().size.height;
    return CGSize{side, side};
}

void KOZNewSearchReviewPhotoTableViewCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    auto found = photoStripViewerSetup(strip, indexPath, model ? std::optional(model->photoReviews) : std::nullopt);
    if (!found) return;
    // The total is clamped before it is narrowed: -1 becomes 0, and with a 32-bit int 5000000000
    // becomes 2147483647 instead of wrapping round.
    auto& setup = *found;
    // A count beyond what the viewer counts in is a server's fault: it pages as far as it can.
    setup.totalCount = model ? static_cast<int>(std::clamp<std::int64_t>(model->pagination->totalCount(), 0,
                                                                          std::numeric_limits<int>::max()))
                             : 0;
    if (model) {
        setup.query = model->query;
        setup.page = model->pagination->currentPage();
    }
    auto controller = makePhotoDetailScreen(setup);
    if (!controller) return;

    auto top = Util::topViewController();
    // The top controller may itself be a navigation controller or sit inside one. If neither
    // holds, nothing is presented.
    auto from = std::dynamic_pointer_cast<UINavigationController>(top);
    if (!from && top) from = top->navigationController();
    if (from) KOZPresenter::present(controller, from, true);
}
