#include "traveler/features/reviews/KOZReviewListViewController.h"

#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/KOZReviewListViewModel.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

#include <cstdlib>

const std::string& kKOZReviewListViewController() {
    static const std::string name = "KOZReviewListViewController";
    return name;
}

KOZReviewListViewController::KOZReviewListViewController()
    : KOZViewController(kKOZReviewListViewController()), viewModel(std::make_shared<KOZReviewListViewModel>()) {}

KOZReviewListViewController::~KOZReviewListViewController() = default;

void KOZReviewListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // What the interface file held: the table over the whole page.
    tableView = std::make_shared<UITableView>(view()->bounds());
    tableView->setAccessibilityIdentifier("reviewList.table");
    view()->addSubview(tableView);
    setup(tableView);
    setupViewModel();
}

CGFloat KOZReviewListViewController::topMargin() const {
    const auto& device = UIDevice::current();
    if (std::atof(device.systemVersion().c_str()) < 11) return 80;
    CGFloat margin = isSolo ? 64 : 0;
    if (device.modelName() == "iPhone X") margin += 20;
    return margin;
}

void KOZReviewListViewController::setup(const std::shared_ptr<UITableView>& table) {
    if (!table) return;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->estimatedRowHeight = 120;
    table->rowHeight = UITableViewAutomaticDimension;
    ext::register_<KOZReviewScoreSummariesCell>(*table);
    ext::register_<KOZReviewPicturesCell>(*table);
    ext::register_<KOZGuideReviewTopTableViewCell>(*table);
    ext::register_<KOZGuideReviewImageTableViewCell>(*table);
    ext::register_<KOZGuideReviewReplyTableViewCell>(*table);
    ext::register_<KOZMoreTableViewCell>(*table);
    table->setContentInset(UIEdgeInsets{topMargin(), 0, 0, 0});
}

void KOZReviewListViewController::setupViewModel() {
    viewModel->delegate = std::dynamic_pointer_cast<KOZReviewListViewController>(sharedController());
    viewModel->setupTableViewSection(tableView);
}

void KOZReviewListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto menu = tabContainerVC.lock();
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = menu ? menu->isHiddenBottomHairLine : false});
}

std::optional<CGFloat> KOZReviewListViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

std::optional<CGFloat> KOZReviewListViewController::estimatedHeightForRowAt(UITableView& table,
                                                                            const IndexPath& indexPath) {
    // The table stand-in sizes an automatic row by its estimate: each row
    // gives the height its layout is made for.
    const auto source = viewModel->tableViewDataSource;
    const auto row = source ? source->item(indexPath) : nullptr;
    if (std::dynamic_pointer_cast<KOZReviewPicturesModel>(row)) return KOZReviewPicturesCell::layoutHeight;
    (void)table;
    return std::nullopt;
}

void KOZReviewListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

void KOZReviewListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (viewModel) viewModel->resumePaging();
}
