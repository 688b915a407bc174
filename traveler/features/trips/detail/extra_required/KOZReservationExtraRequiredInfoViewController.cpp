/*
 * Lists the records its opener supplied in a table built in code. viewDidLoad depends on its
 * order: the table is made and its cell classes registered first, then the view model is
 * constructed, which fills and reloads that table at once. The records are read only at that
 * point, so setting them later does not change the list.
 */
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraInfosTableViewCell.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"

void KOZReservationExtraRequiredInfoViewController::connectTableView() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("buyerInfo.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(ColorName::white.color());
    view()->addSubview(table);
    // Row heights come from each cell's own constraints; 45 is only the guess used until a row is
    // measured.
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 45;
    ext::register_<KOZReservationExtraInfosTableViewCell>(*table);
    ext::register_<KOZCommonSeparatorForBlockTableViewCell>(*table);
    tableView = table;
}

void KOZReservationExtraRequiredInfoViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    connectTableView();
    // Absent records become an empty list, so the view model has no missing case to handle. The
    // table pointer is still valid here because the view holds the table as a subview.
    viewModel.emplace(tableView.lock(), reservationExtraInfos.value_or(
                                            std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>{}));
    updateNavigation(std::optional<std::string>("구매자 정보"));
}

void KOZReservationExtraRequiredInfoViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Repeated at each appearance, since the bar belongs to the whole stack and other screens may
    // have changed it. Outside a navigation stack the step is skipped.
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    // Leaves 50 points free under the last row when scrolled to the end. The inset is set, not
    // added to, so repeated appearances do not make it grow.
    if (auto table = tableView.lock()) table->setContentInset(UIEdgeInsets{0, 0, 50, 0});
}

void KOZReservationExtraRequiredInfoViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.buyer_info().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::buyer_info.identifier()));
}
