#pragma once

#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewControllerModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <vector>

class KOZReservationExtraInfoProtocol;
class UITableView;

// "구매자 정보": the buyer's extra information records of a reservation,
// read only, one row each (title and content) in the order given. The
// opener (the reservation detail, by the segue named after this class) sets
// `reservationExtraInfos` before the view loads; without any the table is
// empty. Sends no request. Every appearance posts the "buyer_info" screen
// record and makes it the current screen name. Main thread only.
class KOZReservationExtraRequiredInfoViewController : public KOZViewController {
public:
    KOZReservationExtraRequiredInfoViewController() = default;

    std::weak_ptr<UITableView> tableView;
    std::optional<std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>> reservationExtraInfos;
    std::optional<KOZReservationExtraRequiredInfoViewControllerModel> viewModel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    // What the interface file held: the table, set up as its outlet is connected.
    void connectTableView();
};
