#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/rewards/KOZRewardsSupport.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KOZCouponCodeProtocol;
class KOZCouponCodesProtocol;
class KOZLoadFailureView;
class KOZMoreTableViewModel;
class UILabel;

// A page of the coupon box: the traveller's coupons of one status (GET
// /traveler/coupons, "status" and "page" from 1), a loading row at the end
// while fewer are shown than the server counts, the empty view while there
// is none, and the scroll signal "ProfileCouponSetScrollView" ("show") that
// slides the coupon screen's register area away (offset reaching 0) and back
// (pulled below -40). Both lists reload page 1 on "ProfileUpdateCouponList".
//
// Its pages follow KOZPaging: the loading row asks only while nothing is on
// its way; a reload replaces a page on its way and the older answer is
// dropped. A failed page is asked again after the traveller drags the list
// (or a reload); an empty page, or one answering another page than asked,
// ends paging. Answers after the list has gone are
// dropped. The two lists differ in status, empty text and the two lower
// lines of a row (see the subclasses). Main thread only.
class KOZProfileCouponListViewController : public KOZViewController,
                                           public UITableViewDataSource,
                                           public UITableViewDelegate {
public:
    static constexpr const char* kCouponCell = "kCouponCell";
    static constexpr int LABEL_TAG_COUPON_TITLE = 100;
    static constexpr int LABEL_TAG_PRICE = 101;
    static constexpr int LABEL_TAG_DETAIL = 102;
    static constexpr int LABEL_TAG_EXPIRE = 103;

    std::vector<std::shared_ptr<KOZCouponCodeProtocol>> coupons;
    bool isShowRegistButton = false;
    const std::shared_ptr<KOZProfilePointCouponEmptyBackgroundView> backgroundView;
    // Over the table: why the first page failed while no coupon shows, in
    // place of the empty list's sentence; the list asks again when it is
    // shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    // Whether a page is on its way, as the paging rule keeps it.
    bool isLoading() const { return paging_.isLoading(); }

    virtual KOZRequest::traveler::coupon::Status status() const = 0;
    virtual KOZProfilePointCouponEmptyBackgroundView::ListType emptyType() const = 0;

    virtual void refresh();
    // refresh: page 1 replacing the list, with the indicator; isMore: the
    // next page without it.
    virtual void request(bool refresh = false, bool isMore = false);
    // `refresh` (the request's page 1) replaces the list; a further page
    // appends. Called only with answers the paging rule took in.
    virtual void processGet(bool refresh, const KOZRequestResult<KOZCouponCodesProtocol>& result);

    // "yy.MM.dd" of whole seconds since 1970, in the device's zone.
    static std::string couponDate(std::int64_t seconds);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UIScrollViewDelegate
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

protected:
    KOZProfileCouponListViewController();
    // Lines 102 and 103 of a row, per list.
    virtual void fillStateLines(UITableViewCell& cell, const KOZCouponCodeProtocol& coupon) = 0;
    // What a success without an answer does: re-evaluate the empty view or not.
    virtual bool emptyViewFollowsBareSuccess() const = 0;

private:
    void setupTableView();

    std::shared_ptr<UITableView> tableView_;
    KOZPaging paging_;
    // The list's end: a loader asking the next page, or the failed page's
    // words until it is asked again (a drag, the heal).
    std::shared_ptr<KOZMoreTableViewModel> moreRow_;
    rewards::Observers observers_;
    // The coupons: a registration the outbox settled reads page 1 again.
    KOZOutboxWatch outboxWatch_;
};

// The first tab, "사용가능한 쿠폰": status "enable"; a row's lower lines are
// the coupon's description and its end date followed by " 까지".
class KOZProfileCouponEnableViewController : public KOZProfileCouponListViewController {
public:
    KOZProfileCouponEnableViewController() = default;
    KOZRequest::traveler::coupon::Status status() const override;
    KOZProfilePointCouponEmptyBackgroundView::ListType emptyType() const override;

protected:
    void fillStateLines(UITableViewCell& cell, const KOZCouponCodeProtocol& coupon) override;
    bool emptyViewFollowsBareSuccess() const override { return true; }
};

// The second tab, "지난 쿠폰": status "disable"; a row's lower lines say
// "미사용" / "기간만료" for an unused expired coupon, or what the coupon was
// used for and "<date> 사용", else nothing.
class KOZProfileCouponDisableViewController : public KOZProfileCouponListViewController {
public:
    KOZProfileCouponDisableViewController() = default;
    KOZRequest::traveler::coupon::Status status() const override;
    KOZProfilePointCouponEmptyBackgroundView::ListType emptyType() const override;

protected:
    void fillStateLines(UITableViewCell& cell, const KOZCouponCodeProtocol& coupon) override;
    bool emptyViewFollowsBareSuccess() const override { return false; }
};
