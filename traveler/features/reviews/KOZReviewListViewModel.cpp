#include "traveler/features/reviews/KOZReviewListViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/reviews/KOZReviewListViewController.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/gallery/GalleryPresenting.h"

KOZReviewListViewModel::KOZReviewListViewModel(const std::shared_ptr<KOZReviewListViewController>& delegate)
    : delegate(delegate) {}

void KOZReviewListViewModel::setGuideID(std::int64_t value) {
    KOZLog(value);
    guideID_ = value;
}

void KOZReviewListViewModel::setOfferID(std::int64_t value) {
    KOZLog(value);
    offerID_ = value;
}

void KOZReviewListViewModel::setOffer(std::shared_ptr<KOZOfferProtocol> value) {
    offer_ = std::move(value);
    setOfferID(offer_ ? offer_->ID() : 0);
}

std::shared_ptr<TableViewSection> KOZReviewListViewModel::section(Section which) const {
    return tableViewDataSource ? tableViewDataSource->section(static_cast<int>(which)) : nullptr;
}

void KOZReviewListViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    if (!pagination) pagination = KOZPagination::make();
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (auto which : {Section::topInfo, Section::pictureReviews, Section::reviews, Section::more})
        tableViewDataSource->addSection(static_cast<int>(which));
    updateNewValue();
}

void KOZReviewListViewModel::clearForFirstPage(bool summaryToo) {
    for (auto which : {Section::topInfo, Section::pictureReviews, Section::reviews, Section::more}) {
        if (which == Section::topInfo && !summaryToo) continue;
        if (auto rows = section(which)) rows->removeAll();
    }
}

void KOZReviewListViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    if (const auto answer = reviewsList) {
        pagination = answer->pagination();
        // The menu's page is the list's first page, whatever number it carries:
        // a summary shown before belongs to the page it replaces.
        paging_.adoptFirstPage(pagingAnswer(pagination, answer->reviews().size()));
        clearForFirstPage(true);
        if (const auto summaries = answer->reviewScoreSummaries()) addReviewScoreSummaries(summaries);
        if (const auto photos = answer->photoReviews(); !photos.empty()) addPhotoReviewModels(photos);
        if (const auto reviews = answer->reviews(); !reviews.empty()) addReviewModels(reviews);
        updateMoreRow();
    }
    tableViewDataSource->reloadData();
}

void KOZReviewListViewModel::updateMoreRow() {
    auto rows = section(Section::more);
    if (!rows) return;
    std::weak_ptr<KOZReviewListViewModel> weak = weak_from_this();
    // The rule follows every page taken in, asked or handed in.
    updateLoadMoreRow(
        *rows, paging_.hasMore(),
        [weak] {
            if (auto self = weak.lock()) self->more();
        },
        pagingMayAsk(weak, &KOZReviewListViewModel::paging_));
}

void KOZReviewListViewModel::addReviewScoreSummaries(
    const std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>>& reviewScoreSummaries) {
    auto rows = section(Section::topInfo);
    if (!rows) return;
    rows->append(std::make_shared<KOZReviewScoreSummariesModel>(
        std::string(), offer_ ? offer_->preferredTravelConcept() : nullptr, reviewScoreSummaries));
    tableViewDataSource->reloadData();
}

void KOZReviewListViewModel::addPhotoReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addPhotoReviews) {
    auto rows = section(Section::pictureReviews);
    if (!rows || addPhotoReviews.size() < minimumPhotoReviewsForStrip) return;
    rows->append(std::make_shared<KOZReviewPicturesModel>(addPhotoReviews));
}

void KOZReviewListViewModel::addReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addReviews) {
    auto rows = section(Section::reviews);
    if (!rows) return;
    std::weak_ptr<KOZReviewListViewModel> weak = weak_from_this();
    std::vector<std::shared_ptr<TableViewCellModel>> added;
    for (const auto& review : addReviews) {
        if (!review) continue;
        added.push_back(std::make_shared<KOZGuideReviewTopModel>(review));
        if (const auto photo = review->photo()) {
            added.push_back(std::make_shared<KOZGuideReviewImageModel>(
                review, [weak, photo](const std::shared_ptr<UIImageView>& imageView) {
                    auto self = weak.lock();
                    const auto urls = photo->urls();
                    const auto medium = urls ? urls->medium() : std::nullopt;
                    if (self && medium) self->presentPhotoGallery(*medium, imageView);
                }));
        }
        if (const auto reply = review->reply()) added.push_back(std::make_shared<KOZGuideReviewReplyModel>(reply));
    }
    rows->items.insert(rows->items.end(), added.begin(), added.end());
}

void KOZReviewListViewModel::addMoreDataModel() {
    auto rows = section(Section::more);
    if (!rows || !rows->items.empty()) return;
    std::weak_ptr<KOZReviewListViewModel> weak = weak_from_this();
    // Outside the page flow the row stands whatever the counters say; the
    // page it asks still goes through the paging rule.
    updateLoadMoreRow(
        *rows, true,
        [weak] {
            if (auto self = weak.lock()) self->request(false, false);
        },
        pagingMayAsk(weak, &KOZReviewListViewModel::paging_));
    tableViewDataSource->reloadData();
}

void KOZReviewListViewModel::removeMoreDataModel() {
    auto rows = section(Section::more);
    if (!rows || rows->items.empty()) return;
    rows->removeAll();
    tableViewDataSource->reloadData();
}

void KOZReviewListViewModel::more() { request(false, true); }

void KOZReviewListViewModel::request(bool refreshed, bool isMore) {
    if (offerID_ <= 0 && guideID_ <= 0) return;
    if (!pagination) pagination = KOZPagination::make();
    // The page after the last one shown, when the paging rule lets one go
    // out; page 1 while no page count is known.
    const auto ask = paging_.nextOrFirst();
    if (!ask) return;
    if (!refreshed && !isMore)
        if (auto page = delegate.lock()) page->startIndicator();
    const std::int64_t page = ask->page;
    std::weak_ptr<KOZReviewListViewModel> weak = weak_from_this();
    auto completion = [weak, ask = *ask](const KOZRequestResult<KOZReviewsProtocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        const auto read = [](const KOZReviewsProtocol& answer) {
            return pagingAnswer(answer.pagination(), answer.reviews().size());
        };
        const auto ended = [&self] {
            // Another page than the one asked, or nothing new: the rows stay
            // and the load-more row goes.
            if (auto shown = self->delegate.lock()) shown->stopIndicator();
            self->removeMoreDataModel();
        };
        if (!admitAnswer(self->paging_, ask, result, read, ended)) return;
        self->showPage(result, ask.isFirst());
        // An empty page was the last one.
        if (!self->paging_.hasMore()) self->removeMoreDataModel();
    };
    if (offerID_ > 0) {
        KOZRequest::offers::reviews(offerID_, page, std::nullopt, std::nullopt, std::move(completion));
    } else {
        KOZRequest::guides::reviews(guideID_, page, std::nullopt, std::nullopt, std::move(completion));
    }
}

void KOZReviewListViewModel::processGet(const KOZRequestResult<KOZReviewsProtocol>& result) {
    // Handed in without a request: the answer's own page says what it is,
    // and the rule goes on from the counters of the rows it brings.
    const auto* answer = result ? result->get() : nullptr;
    const auto pages = answer ? answer->pagination() : nullptr;
    if (pages && tableViewDataSource && !answer->reviews().empty())
        paging_.follow(pages->currentPage(), pages->totalPages());
    showPage(result, !pages || pages->currentPage() <= 1);
}

void KOZReviewListViewModel::showPage(const KOZRequestResult<KOZReviewsProtocol>& result, bool firstPage) {
    auto page = delegate.lock();
    if (page) page->stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // The list's end says a further page failed, and joins the heal,
        // only when it is drawn again.
        if (!firstPage && page && page->tableView) page->tableView->reloadData();
        return;
    }
    const auto& answer = *result;
    if (!answer) return;
    const auto reviews = answer->reviews();
    if (reviews.empty()) {
        KOZLog("결과가 없습니다.");
        return;
    }
    if (!tableViewDataSource) return;
    pagination = answer->pagination();
    if (firstPage) {
        // A first page stands for the whole list: its summary and strip
        // replace the ones shown.
        clearForFirstPage(true);
        if (const auto summaries = answer->reviewScoreSummaries()) addReviewScoreSummaries(summaries);
        if (const auto photos = answer->photoReviews(); !photos.empty()) addPhotoReviewModels(photos);
    }
    addReviewModels(reviews);
    updateMoreRow();
    if (page && page->tableView) page->tableView->reloadData();
}

void KOZReviewListViewModel::resumePaging() {
    if (!paging_.resume()) return;
    more();
    // The list's end spins again while the page is on its way.
    if (auto page = delegate.lock(); page && page->tableView) page->tableView->reloadData();
}

void KOZReviewListViewModel::presentPhotoGallery(const std::string& url, const std::shared_ptr<UIView>& displacedView) {
    auto page = delegate.lock();
    auto menu = page ? page->delegate.lock() : nullptr;
    if (!menu) return;
    ext::presentSinglePhotoGallery(*menu, url, displacedView);
}
