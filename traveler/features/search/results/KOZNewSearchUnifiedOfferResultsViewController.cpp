#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"

namespace {

constexpr const char* kSearchOfferRowIdentifier = "KOZNewSearchUnifiedOfferResultRow";

// The hit's own display title when the search gave one, else the offer's.
std::string searchOfferRowTitle(const KOZSearchOffer& offer) {
    auto title = offer.searchTitle();
    return title.empty() ? offer.title() : title;
}

}  // namespace

KOZNewSearchUnifiedOfferResultsViewController::KOZNewSearchUnifiedOfferResultsViewController()
    : UIViewController(std::string("KOZNewSearchUnifiedOfferResultsViewController")),
      pagination(KOZPagination::make()),
      tableView_(std::make_shared<UITableView>()) {}

KOZNewSearchUnifiedOfferResultsViewController::~KOZNewSearchUnifiedOfferResultsViewController() = default;

void KOZNewSearchUnifiedOfferResultsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<KOZNewSearchUnifiedOfferResultsViewController>(sharedController());
    installSearchResultTable(*view(), *tableView_, kSearchOfferRowIdentifier, self, self);
}

void KOZNewSearchUnifiedOfferResultsViewController::updateData() {
    // Shown once per query: fetching the page again for it does nothing.
    if (!query_.takeChange()) return;
    shown_ = offers;
    if (isViewLoaded()) tableView_->reloadData();
}

int KOZNewSearchUnifiedOfferResultsViewController::numberOfRowsInSection(UITableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(shown_.size()) : 0;
}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedOfferResultsViewController::cellForRowAt(
    UITableView& tableView, const IndexPath& indexPath) {
    const bool inRange = indexPath.row >= 0 && indexPath.row < static_cast<int>(shown_.size());
    const auto& offer = inRange ? shown_[static_cast<std::size_t>(indexPath.row)] : nullptr;
    return searchResultRow(tableView, kSearchOfferRowIdentifier, indexPath,
                           offer ? searchOfferRowTitle(*offer) : std::string(), std::string());
}

void KOZNewSearchUnifiedOfferResultsViewController::didSelectRowAt(UITableView& tableView,
                                                                   const IndexPath& indexPath) {
    (void)tableView;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(shown_.size())) return;
    const auto& offer = shown_[static_cast<std::size_t>(indexPath.row)];
    auto pager = tabContainerVC.lock();
    if (!offer || !pager) return;
    navigator().push(*offer, pager->naviController.lock());
}
