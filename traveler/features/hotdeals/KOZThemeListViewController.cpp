#include "traveler/features/hotdeals/KOZThemeListViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/hotdeals/KOZThemeListViewModel.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

KOZThemeListViewController::KOZThemeListViewController()
    : KOZViewController(std::string(kKOZThemeListViewController)) {
    loadFailureView = KOZLoadFailureView::make("themes.loadFailure");
}

void KOZThemeListViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    else stopIndicator();
}

void KOZThemeListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("테마여행"));
    setupTableView();
    setupViewModel();
    viewModel->requestThemes(false);
    KOZStatistics::event(KOZStatistics::event::offerList{KOZStatistics::event::ListType::themes{}}).post();
}

void KOZThemeListViewController::setupTableView() {
    // The scene's table, filling the screen.
    tableView = std::make_shared<UITableView>(view()->bounds());
    tableView->setAccessibilityIdentifier("themes.table");
    // It fills the screen below the opaque bar it is laid out under.
    tableView->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    view()->addSubview(tableView);
    std::weak_ptr<KOZThemeListViewController> again =
        std::dynamic_pointer_cast<KOZThemeListViewController>(sharedController());
    loadFailureView->attach(tableView, [again] {
        auto self = again.lock();
        if (self && self->viewModel) self->viewModel->requestThemes(false);
    });
    ext::register_<KOZThemeListTableViewCell>(*tableView);
    ext::register_<KOZMoreTableViewCell>(*tableView);
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    tableView->estimatedRowHeight = 200;
}

void KOZThemeListViewController::setupViewModel() {
    viewModel = KOZThemeListViewModel::make(tableView);
    std::weak_ptr<KOZThemeListViewController> weak =
        std::dynamic_pointer_cast<KOZThemeListViewController>(sharedController());
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        auto self = weak.lock();
        if (!self) return;
        self->setState(state);
        if (state == RequestState::loaded) self->showLoadFailure();
    };
}

void KOZThemeListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false, .background = ColorName::clear.color()});
    (void)loadFailureView->retry();
}

void KOZThemeListViewController::showLoadFailure() {
    if (!loadFailureView || !viewModel) return;
    auto contents = viewModel->dataSource ? viewModel->dataSource->section(
                                                static_cast<int>(KOZThemeListViewModel::Section::contents))
                                          : nullptr;
    loadFailureView->update(viewModel->loadFailure(), !contents || contents->items.empty());
}

void KOZThemeListViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.theme().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::theme.identifier()));
}

std::optional<CGFloat> KOZThemeListViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZThemeListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    if (KOZThemeListViewModel::section(indexPath.section) != KOZThemeListViewModel::Section::contents) return;
    auto cell = std::dynamic_pointer_cast<KOZThemeListTableViewCell>(table.cellForRow(indexPath));
    if (!cell || !cell->model() || !cell->model()->theme) return;
    const auto theme = cell->model()->theme;
    KOZStatistics2::Event::make
        .select_theme(KOZStatistics2::Screen::theme.identifier(), StatPropertyValue::theme_list, theme->ID())
        .post();
    navigator().push(*theme);
}

void KOZThemeListViewController::scrollViewDidScroll(UIScrollView&) {
    if (viewModel) viewModel->tableViewDidScroll();
}

void KOZThemeListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (viewModel) viewModel->tableViewDidScroll();
}
