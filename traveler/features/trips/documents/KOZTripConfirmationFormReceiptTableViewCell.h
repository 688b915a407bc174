#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/models/trips/ReservationType.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class KOZReceiptBasicTableViewCell;
class KOZReceiptDetailTableViewCell;
class KOZReservationProtocol;
class NSLayoutConstraint;

// The receipt of one reservation as a single row: it keeps the shared
// reservation record, not a copy.
class KOZTripConfirmationFormReceiptTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZTripConfirmationFormReceiptTableViewCellModel(std::shared_ptr<KOZReservationProtocol> reservation);

    std::shared_ptr<KOZReservationProtocol> reservation;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Draws a whole receipt in an inner table: "예약 정보" (number, date, trip
// title, traveller) and "여행 비용" (amount, coupon, points, amount paid, date,
// method, included and excluded services). It reads every value itself with
// a fallback for each absent one, then measures every row with two shared
// sizing rows and fixes the inner table's height so that it never scrolls.
// Main thread only (the sizing rows are shared without a lock).
class KOZTripConfirmationFormReceiptTableViewCell : public KOZTableViewCell,
                                                    public UITableViewDataSource,
                                                    public UITableViewDelegate {
public:
    // What the inner table takes beyond its rows (its two group headers and
    // margins).
    static constexpr CGFloat fixedHeight = 149;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<NSLayoutConstraint> tableViewHeightConstraint;

    const std::shared_ptr<KOZTripConfirmationFormReceiptTableViewCellModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZTripConfirmationFormReceiptTableViewCellModel> model);
    void configure(std::shared_ptr<KOZTripConfirmationFormReceiptTableViewCellModel> model) {
        setModel(std::move(model));
    }

    // One list of titles per group; the value of each row under its title.
    std::vector<std::vector<std::string>> titles;
    std::map<std::string, std::string> details;

    void setupTitles(ReservationType type);
    void updateCell(const KOZReservationProtocol& reservation);

    void buildInterface();
    void awakeFromNib() override;
    // UITableViewDataSource and UITableViewDelegate of the inner table.
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;

    struct Static {
        static std::shared_ptr<KOZReceiptBasicTableViewCell> basicSizingCell;
        static std::shared_ptr<KOZReceiptDetailTableViewCell> detailSizingCell;
    };

private:
    void setupTableView();
    static bool isDetailRow(const IndexPath& indexPath);

    std::shared_ptr<KOZTripConfirmationFormReceiptTableViewCellModel> model_;
};
