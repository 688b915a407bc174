#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"

// Three rows answer a selection: the cancellation policy, the guide and the
// detail items. Each row's model knows its events and where it leads; the
// screen only picks the model by the cell's class. A row scrolled off screen
// has no cell, so its selection stops at the deselect.
void KOZNewOfferDetailViewController::didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    auto cell = tableView.cellForRow(indexPath);
    if (!cell) return;
    if (auto policy = std::dynamic_pointer_cast<KOZNewOfferDetailBasicTableViewCell>(cell)) {
        if (const auto& model = policy->model()) model->didSelect();
    } else if (auto guide = std::dynamic_pointer_cast<KOZNewOfferDetailAboutGuideTableViewCell>(cell)) {
        if (const auto& model = guide->model()) model->didSelect();
    } else if (auto item = std::dynamic_pointer_cast<KOZNewOfferDetailDetailItemTableViewCell>(cell)) {
        if (!tableView.indexPath(*item)) return;
        if (const auto& model = item->model()) model->didSelect();
    }
}

// The item rows reach this through the view model after their click event.
// The item pages open at the item's place among the offer's items, which is
// its row halved: the section puts one separator before every item.
void KOZNewOfferDetailViewController::openDetailItem(const KOZNewOfferDetailDetailItemDestination& destination) {
    using Page = KOZNewOfferDetailDetailItemDestination::Page;
    if (destination.page == Page::howToUse) {
        const std::string segue = "KOZNewOfferDetailHotDealHowToUseViewController";
        if (UIStoryboardSegue::hasSegue(*this, segue)) performSegue(segue);
        return;
    }
    const auto storyboard = ext::storyboard(Storyboard::offerDetail);
    const std::string identifier = "KOZNewOfferDetailItemsViewController";
    if (!UIStoryboard::hasScene(storyboard.name(), identifier)) return;
    auto items = std::dynamic_pointer_cast<KOZNewOfferDetailItemsViewController>(
        storyboard.instantiateViewController(identifier));
    if (!items) return;
    items->shouldShowIndex = static_cast<int>(destination.pageIndex);
    items->setOffer(destination.offer);
    if (auto navigation = navigationController()) navigation->pushViewController(items, true);
}
