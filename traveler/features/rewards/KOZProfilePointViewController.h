#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/rewards/KOZRewardsSupport.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KOZLoadFailureView;
class KOZPointProtocol;
class KOZPointsProtocol;
class KOZProfilePointCouponEmptyBackgroundView;
class UIButton;
class UILabel;

// "내 포인트": the signed-in traveller's balance (from the account, refreshed
// once when the view loads), the points that expire soon, a notice button
// and the point history (GET /traveler/points, "page" from 1) with a
// load-more button while fewer entries are shown than the server counts.
//
// Its pages follow KOZPaging: a load-more while one is on its way asks
// nothing; a refresh ("ProfileUpdatePointList") replaces it and the older
// answer is dropped. A failed page is asked again by the next load-more tap;
// an empty page, or one answering another page than asked, ends paging. A further page inserts
// only its rows. The empty view shows while the history is empty. Answers
// after the screen has gone are dropped. Main thread only.
class KOZProfilePointViewController : public KOZViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate {
public:
    KOZProfilePointViewController();

    const std::string kHeaderCell = "headerCell";
    const std::shared_ptr<KOZProfilePointCouponEmptyBackgroundView> backgroundView;
    // Over the table: why the first page of the history failed while none
    // shows; the page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    // Configures the table: self-sizing rows (estimate 66) over the empty view.
    void setTableView(std::shared_ptr<UITableView> table);
    std::weak_ptr<UILabel> totalPointLabel;
    std::weak_ptr<UILabel> expirableLabel;
    std::weak_ptr<UILabel> expirablePointLabel;
    std::weak_ptr<UIButton> attentionButton;

    std::vector<std::shared_ptr<KOZPointProtocol>> points;
    // The last page of the history shown (0 before the first).
    std::int64_t currentPage() const { return paging_.shownPage(); }
    bool isLoading() const { return paging_.isLoading(); }

    virtual void refresh();
    // refresh: page 1 replacing the history; else the page after the last
    // one shown, when the paging rule lets one go out.
    virtual void request(bool refresh = false);
    virtual void moreButtonAction();
    virtual void pointAttentionButtonAction();

    // "12,345원" with the label's font and colour and a 0.6 kern.
    static std::string balanceText(std::int64_t point);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;

private:
    void buildInterface();
    void updateBalance();
    // `refresh` (the request's page 1) replaces the history, a further page
    // inserts only its rows.
    void processRequest(const KOZRequestResult<KOZPointsProtocol>& result, bool refresh);

    std::shared_ptr<UITableView> tableView_;
    KOZPaging paging_;
    // A failed further page: the more button says so until a tap or the
    // network answering again asks it again.
    KOZLoadHeal pageHeal_;
    rewards::Observers observers_;
};

// "포인트 이용시 주의사항": the static notice the points screen pushes.
class KOZProfilePointAttentionViewController : public KOZViewController {
public:
    KOZProfilePointAttentionViewController() : KOZViewController(std::string("KOZProfilePointAttentionViewController")) {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
