#include "traveler/features/reviews/KOZReviewGYGListViewController.h"

#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/KOZReviewGYGListViewModel.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <cstdlib>

const std::string kKOZReviewGYGListViewController = "KOZReviewGYGListViewController";

namespace {

// Where the list starts under the menu's tab bar.
CGFloat gygListTopMargin(bool isSolo) {
    const auto& device = UIDevice::current();
    if (std::atof(device.systemVersion().c_str()) < 11) return 70;
    return (isSolo ? 64 : 40) + (device.modelName() == "iPhone X" ? 4 : 0);
}

}  // namespace

KOZReviewGYGListViewController::KOZReviewGYGListViewController()
    : KOZViewController(kKOZReviewGYGListViewController), viewModel(std::make_shared<KOZReviewGYGListViewModel>()) {}

void KOZReviewGYGListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // What the nib held: the table over the whole view; the rows draw their
    // own lines.
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("reviewGYG.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;
    setup(table);
    setupViewModel();
}

void KOZReviewGYGListViewController::setup(const std::shared_ptr<UITableView>& table) {
    viewModel->delegate = std::static_pointer_cast<KOZReviewGYGListViewController>(sharedController());
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZReviewGYGListViewController>(sharedController()));
    table->estimatedRowHeight = 120;
    table->rowHeight = UITableViewAutomaticDimension;
    ext::register_<KOZReviewGYGCell>(*table);
    ext::register_<KOZSimpleInfoLabelCell>(*table);
    table->setContentInset(UIEdgeInsets{gygListTopMargin(isSolo), 0, 0, 0});
}

void KOZReviewGYGListViewController::setupViewModel() { viewModel->setupTableViewSection(tableView.lock()); }

void KOZReviewGYGListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto menu = tabContainerVC.lock();
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = menu && menu->isHiddenBottomHairLine});
}

void KOZReviewGYGListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

std::optional<CGFloat> KOZReviewGYGListViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}
