#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/request/core/KOZParameters.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;
class UIGestureRecognizer;
class UIImageView;
class UITableView;

// The sort-order sheet: one 49-point row per order, titled with its label;
// the current order (the first row when it is not offered) has the blue
// label and the one check mark. A tap makes that row's order the current
// one, reloads, hands it to `completeHandler`, then dismisses the sheet
// (after 0.3 s, over 0.1 s). A tap outside the rows, like the transition's
// drag-down, closes it without a report. Each appearance sizes the table to
// its rows plus 20 points. Its view is built in code when first asked for
// (the transition's drag set-up asks). Main thread only.
class KOZOffersListOrderingViewController : public UIViewController {
public:
    using OrderType = Parameters::OfferList::OrderType;
    static constexpr CGFloat rowHeight = 49;

    // A loaded sheet offering `query`'s orders, its current one marked,
    // telling `completeHandler` the one tapped.
    static std::shared_ptr<KOZOffersListOrderingViewController> make(const Parameters::OfferList& query,
                                                                     std::function<void(OrderType)> completeHandler);

    KOZOffersListOrderingViewController();
    ~KOZOffersListOrderingViewController() override;

    std::vector<OrderType> orderingTypes;
    std::optional<OrderType> currentSortingType;
    std::function<void(OrderType)> completeHandler;
    std::weak_ptr<NSLayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<UITableView> tableView;
    const UIColor selectedColor;
    const UIColor deselectedColor;

    // The row marked as current.
    int markedIndex() const;
    // A tap on the row at `index`.
    void selectOrder(int index);
    void tappedInOutside(UIGestureRecognizer& sender);

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<class OrderingRows> rows_;
    const std::shared_ptr<UIImageView> checkedImageView_;
};
