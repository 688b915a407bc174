#pragma once

#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include "platform/ui/lists/UITableView.h"

#include <memory>
#include <string_view>

class KOZLoadFailureView;
class KOZThemeListViewModel;

inline constexpr std::string_view kKOZThemeListViewController = "KOZThemeListViewController";

// The theme list, "테마여행": the marketplace's themes one row each, page by
// page, its view model's table. A tapped theme opens the offer list of that
// theme through the navigator. It asks for page 1 once, when its view
// loads; scrolling lets a load-more row that a failed page quieted ask
// again. Posts the theme-list event on load and the "theme" screen view on
// every appearance. Made by the theme route and pushed. Main thread only.
class KOZThemeListViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZThemeListViewController();

    std::shared_ptr<KOZThemeListViewModel> viewModel;
    std::shared_ptr<UITableView> tableView;
    // Over the table: why the first page failed while no theme shows; the
    // list asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    RequestState state() const { return state_; }
    // Loading shows the indicator (touches blocked); any other state hides it.
    void setState(RequestState state);

    void setupTableView();
    void setupViewModel();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // A scroll or the start of a drag lets a failed page be asked again.
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    // Once a page has been answered: says a failed first page while no
    // theme shows.
    void showLoadFailure();

    RequestState state_ = RequestState::notLoaded;
};
