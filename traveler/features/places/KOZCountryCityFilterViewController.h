#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/support/KOZCountryCityFilterTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCountryCityFilterViewModel;
class UIButton;

// The "필터" screen an offer list presents over itself: the instant-use
// switch, the category radio list and the product-tag chips of its view
// model. While any choice differs from its default a "초기화" button resets
// them all (the list is untouched until applied); "filter.apply" hands the
// four choices to `completedFilterHandler` with the indicator shown, which
// stops once the handler has run. The caller sets `viewParam` and the
// handler before the view loads and dismisses the screen; without a
// `viewParam` the screen shows no rows and applying reports nothing. Rows
// are built at the first appearance only, so choices survive a covering
// screen. Main thread only; closures hold the screen weakly.
class KOZCountryCityFilterViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZCountryCityFilterViewController();

    std::optional<KOZCountryCityFilterViewParam> viewParam;
    std::shared_ptr<KOZCountryCityFilterViewModel> viewModel;
    std::function<void(const KOZCountryCityFilterData&)> completedFilterHandler;
    std::weak_ptr<UIButton> applyButton;
    std::shared_ptr<UITableView> tableView;

    RequestState state() const { return state_; }
    void setState(RequestState state);

    void initializeViewModel();
    void refresh() {}
    void updateRightButton();
    void applyButtonAction(UIButton& sender);
    void rightButtonAction() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::weak_ptr<KOZCountryCityFilterViewController> weakSelf();
    void configureTable(const std::shared_ptr<UITableView>& table);

    RequestState state_ = RequestState::notLoaded;
};
