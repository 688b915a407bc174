#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/request/core/KOZParameters.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UITableView;

// The sort-order sheet: one row per order, titled with its label, the
// current one marked. A tap makes that row's order the current one,
// reloads, hands it to `completeHandler`, then dismisses the sheet (after
// 0.3 s, over 0.1 s). A tap outside the rows is ignored. Its view is built
// in code when first asked for. Main thread only.
class KOZOffersListOrderingViewController : public UIViewController {
public:
    using OrderType = Parameters::OfferList::OrderType;

    KOZOffersListOrderingViewController();

    std::vector<OrderType> orderingTypes;
    std::optional<OrderType> currentSortingType;
    std::function<void(OrderType)> completeHandler;
    std::weak_ptr<UITableView> tableView;

    // A tap on the row at `index`.
    void selectOrder(int index);

    void loadView() override;

private:
    std::shared_ptr<class OrderingRows> rows_;
};
