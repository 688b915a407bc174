#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Told which bank the traveller chose for a refund: its name first, its
// two-digit code (leading zero kept, "03") second.
class KOZReservationCancelRequestBanksViewControllerDelegate {
public:
    virtual ~KOZReservationCancelRequestBanksViewControllerDelegate() = default;
    virtual void didSelectBank(const std::string& name, const std::string& code) = 0;
};

// "은행목록": the Korean banks a refund can go to, in code order, one row per
// bank. A tap marks the row, tells the delegate (held weakly: the cancel
// screen that pushed the picker holds it) and pops back. The picker keeps no
// choice: every opening is a new screen with the whole list and no mark. It
// sends no request and no analytics. Main thread only.
class KOZReservationCancelRequestBanksViewController : public KOZViewController,
                                                       public UITableViewDataSource,
                                                       public UITableViewDelegate {
public:
    static constexpr std::string_view kBasicCell = "kBasicCell";

    struct Bank {
        std::string code;
        std::string name;
    };

    KOZReservationCancelRequestBanksViewController();

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<KOZReservationCancelRequestBanksViewControllerDelegate> delegate;

    const std::vector<Bank>& banks() const { return banks_; }
    virtual void settingBanks();

    void loadView() override;
    void viewDidLoad() override;

    // UITableViewDataSource
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::vector<Bank> banks_;
};
