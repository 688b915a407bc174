#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>

class KOZCouponCodeProtocol;
class KOZPriceProtocol;
class KOZUserPointProtocol;

// "금액 상세": the price of one reservation in five fixed rows (travel price,
// applied coupon, applied points, total discount, paid amount) below a
// 20-point gap. The reservation detail hands over its four price records
// before the view loads; each row's text is made anew whenever the table
// asks for it. Texts the server formatted are shown as they come; only the
// total discount is added up here, on 64-bit integers that saturate, so an
// extreme amount from the server gives the largest sum, never a wrapped
// one. Every missing record, sub-record or text has its own zero text; the
// screen sends no request and handles no tap. Main thread only.
class KOZReservationPriceDetailViewController : public KOZViewController,
                                                public UITableViewDataSource,
                                                public UITableViewDelegate {
public:
    static constexpr std::string_view kBoldPriceCell = "kBoldPriceCell";
    static constexpr std::string_view kDiscountCell = "kDiscountCell";
    static constexpr std::string_view kPaymentPriceCell = "kPaymentPriceCell";

    KOZReservationPriceDetailViewController() = default;

    std::weak_ptr<UITableView> tableView;
    std::shared_ptr<KOZUserPointProtocol> userPoint;
    std::shared_ptr<KOZCouponCodeProtocol> couponCode;
    std::shared_ptr<KOZPriceProtocol> totalPrice;
    std::shared_ptr<KOZPriceProtocol> paymentPrice;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDataSource
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;

private:
    void setupTableView();
    void showBottomBorderLine();
    // The scene's table with its three prototype cells, as the scene holds it.
    void buildTable();
};
