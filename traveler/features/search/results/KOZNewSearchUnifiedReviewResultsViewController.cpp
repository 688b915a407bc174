#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"

#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"

namespace {

constexpr const char* kSearchReviewRowIdentifier = "KOZNewSearchUnifiedReviewResultRow";
// The reviews page shows the first page of hits.
constexpr std::int64_t kFirstSearchReviewPage = 1;

}  // namespace

KOZNewSearchUnifiedReviewResultsViewController::KOZNewSearchUnifiedReviewResultsViewController()
    : UIViewController(std::string("KOZNewSearchUnifiedReviewResultsViewController")),
      tableView_(std::make_shared<UITableView>()) {}

KOZNewSearchUnifiedReviewResultsViewController::~KOZNewSearchUnifiedReviewResultsViewController() = default;

void KOZNewSearchUnifiedReviewResultsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(sharedController());
    installSearchResultTable(*view(), *tableView_, kSearchReviewRowIdentifier, self, self);
}

void KOZNewSearchUnifiedReviewResultsViewController::updateData() {
    if (!query_.takeChange()) return;
    const std::uint64_t number = ++requestNumber_;
    // The answer's query is outside text: only its cleaned form goes into
    // the request's address, and nothing is asked for without one.
    const auto cleaned = query_.value().empty() || !isHaveReviews ? std::nullopt : ext::validSearchQuery(query_.value());
    if (!cleaned || cleaned->empty()) {
        loading_ = false;
        showReviews({});
        return;
    }
    loading_ = true;
    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(sharedController());
    KOZRequest::search::get(SearchType::reviews(*cleaned, kFirstSearchReviewPage),
                            [weak, number](const KOZRequestResult<KOZSearch>& answer) {
                                auto self = weak.lock();
                                if (!self || number != self->requestNumber_) return;
                                self->loading_ = false;
                                self->showReviews(answer && *answer ? (*answer)->reviews()
                                                                    : std::vector<std::shared_ptr<KOZSearchReview>>{});
                            });
}

void KOZNewSearchUnifiedReviewResultsViewController::showReviews(std::vector<std::shared_ptr<KOZSearchReview>> reviews) {
    reviews_ = std::move(reviews);
    if (isViewLoaded()) tableView_->reloadData();
}

int KOZNewSearchUnifiedReviewResultsViewController::numberOfRowsInSection(UITableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(reviews_.size()) : 0;
}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedReviewResultsViewController::cellForRowAt(
    UITableView& tableView, const IndexPath& indexPath) {
    const bool inRange = indexPath.row >= 0 && indexPath.row < static_cast<int>(reviews_.size());
    const auto& review = inRange ? reviews_[static_cast<std::size_t>(indexPath.row)] : nullptr;
    return searchResultRow(tableView, kSearchReviewRowIdentifier, indexPath,
                           review ? review->searchTitle() : std::string(),
                           review ? review->message().value_or("") : std::string());
}
