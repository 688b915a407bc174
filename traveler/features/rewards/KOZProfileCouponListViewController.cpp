#include "traveler/features/rewards/KOZProfileCouponListViewController.h"
#include "traveler/ui/base/KOZPagingAnswers.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/rewards/KOZCoupon.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/rewards/KOZCouponCodes.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <limits>

namespace {

constexpr CGFloat kCouponEstimatedRowHeight = 110;
constexpr CGFloat kCouponHideOffset = 0;
constexpr CGFloat kCouponShowOffset = -40;

// The coupon row: four labels the list finds by tag.
std::shared_ptr<UITableViewCell> makeCouponCell() {
    using List = KOZProfileCouponListViewController;
    auto cell = std::make_shared<UITableViewCell>();
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    auto content = cell->contentView();
    const struct {
        int tag;
        CGRect frame;
        UIFont font;
        ColorName color;
    } labels[] = {
        {List::LABEL_TAG_COUPON_TITLE, {20, 12, 240, 20}, ext::font::medium(15), ColorName::gray800},
        {List::LABEL_TAG_PRICE, {20, 36, 240, 24}, ext::font::semiBold(20), ColorName::blue500},
        {List::LABEL_TAG_DETAIL, {20, 64, 240, 16}, ext::font::regular(12), ColorName::gray600},
        {List::LABEL_TAG_EXPIRE, {20, 84, 240, 16}, ext::font::regular(12), ColorName::gray500},
    };
    for (const auto& entry : labels) {
        auto label = std::make_shared<UILabel>(entry.frame);
        label->setTag(entry.tag);
        label->setFont(entry.font);
        label->setTextColor(entry.color.color());
        content->addSubview(label);
    }
    return cell;
}

std::shared_ptr<UILabel> couponLabel(UITableViewCell& cell, int tag) {
    return std::dynamic_pointer_cast<UILabel>(cell.contentView()->viewWithTag(tag));
}

}  // namespace

KOZProfileCouponListViewController::KOZProfileCouponListViewController()
    : backgroundView(KOZProfilePointCouponEmptyBackgroundView::make()) {
    loadFailureView = KOZLoadFailureView::make("coupons.loadFailure");
}

std::string KOZProfileCouponListViewController::couponDate(std::int64_t seconds) {
    return ext::string(Date(static_cast<double>(seconds)), "yy.MM.dd");
}

void KOZProfileCouponListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    std::weak_ptr<KOZProfileCouponListViewController> weak = rewards::shared(*this);
    observers_.add(ext::NotificationName::profileUpdateCouponList, [weak](const Notification&) {
        if (auto self = weak.lock()) self->refresh();
    });
    outboxWatch_.watch({"coupon"}, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAutoresizingMask((1u << 1) | (1u << 4));
    table->setAccessibilityIdentifier(std::string("coupons.") + std::string(status().rawValue()));
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(rewards::shared(*this)));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(rewards::shared(*this)));
    table->registerCell(makeCouponCell, kCouponCell);
    view()->addSubview(table);
    tableView_ = table;
    std::weak_ptr<KOZProfileCouponListViewController> again = rewards::shared(*this);
    loadFailureView->attach(table, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    setupTableView();
    request();
}

void KOZProfileCouponListViewController::setupTableView() {
    tableView_->rowHeight = UITableViewAutomaticDimension;
    tableView_->estimatedRowHeight = kCouponEstimatedRowHeight;
    tableView_->setContentInset(UIEdgeInsets{20, 0, 10, 0});
    tableView_->setBackgroundView(backgroundView);
    tableView_->registerNib(kKOZMoreTableViewCell(), kKOZMoreTableViewCell());
    backgroundView->setHidden(true);
    backgroundView->setType(emptyType());
}

void KOZProfileCouponListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, animated, {.hidesBottomLine = false});
    (void)loadFailureView->retry();
}

void KOZProfileCouponListViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    isShowRegistButton = true;
}

void KOZProfileCouponListViewController::refresh() { request(true, false); }

void KOZProfileCouponListViewController::request(bool refresh, bool isMore) {
    // A further page goes out when the paging rule lets it; a reload takes
    // the place of whatever is on its way.
    const auto ask = paging_.ask(!refresh && paging_.hasStarted());
    if (!ask) return;
    if (!isMore) startIndicator();
    std::weak_ptr<KOZProfileCouponListViewController> weak = rewards::shared(*this);
    KOZRequest::traveler::coupons(
        status(), ask->page, [weak, ask = *ask](const KOZRequestResult<KOZCouponCodesProtocol>& result) {
            auto self = weak.lock();
            if (!self) return;
            const auto read = [&](const KOZCouponCodesProtocol& answer) {
                return countedPagingAnswer(ask, answer.pagination(), answer.couponCodes().size(), self->coupons.size());
            };
            const auto ended = [&self] {
                // Another page than the one asked, or none: the list stays and paging ends.
                self->stopIndicator();
                self->tableView_->reloadData();
                self->backgroundView->setHidden(!self->coupons.empty());
            };
            if (admitAnswer(self->paging_, ask, result, read, ended)) self->processGet(ask.isFirst(), result);
        });
}

void KOZProfileCouponListViewController::processGet(bool refresh,
                                                    const KOZRequestResult<KOZCouponCodesProtocol>& result) {
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Coupons already shown stay; with none, the failure is said in
        // place of the empty list's sentence.
        if (coupons.empty()) {
            backgroundView->setHidden(true);
            loadFailureView->show(result.error());
            return;
        }
        // The list's end says a failed page in place of its loader.
        tableView_->reloadData();
    } else if (const auto& answer = *result) {
        loadFailureView->hide();
        if (refresh) coupons.clear();
        const auto page = answer->couponCodes();
        coupons.insert(coupons.end(), page.begin(), page.end());
        tableView_->reloadData();
    } else if (!emptyViewFollowsBareSuccess()) {
        return;
    }
    backgroundView->setHidden(!coupons.empty());
}

void KOZProfileCouponListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The traveller's drag lets a failed page be asked again.
    if (paging_.resume()) request(false, true);
}

int KOZProfileCouponListViewController::numberOfSections(UITableView&) { return 2; }

int KOZProfileCouponListViewController::numberOfRowsInSection(UITableView&, int section) {
    if (section == 0) return static_cast<int>(coupons.size());
    // A page without coupons ends paging whatever the count says, and so
    // does a page number at the largest count: no page follows it.
    return section == 1 && paging_.hasMore() ? 1 : 0;
}

std::shared_ptr<UITableViewCell> KOZProfileCouponListViewController::cellForRowAt(UITableView& table,
                                                                                 const IndexPath& indexPath) {
    if (indexPath.section == 1) {
        if (!moreRow_) {
            std::weak_ptr<KOZProfileCouponListViewController> weak = rewards::shared(*this);
            auto watch = pagingWatch(weak, &KOZProfileCouponListViewController::paging_);
            moreRow_ = std::make_shared<KOZMoreTableViewModel>(
                true,
                [weak] {
                    if (auto self = weak.lock()) self->request(false, true);
                },
                [mayAsk = std::move(watch.mayAsk)] { return !mayAsk(); });
            moreRow_->failed = std::move(watch.failed);
            moreRow_->resume = std::move(watch.resume);
        }
        return moreRow_->cellForTableView(table, indexPath);
    }
    auto cell = table.dequeueReusableCell(kCouponCell, indexPath);
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<int>(coupons.size())) return cell;
    const auto& entry = coupons[static_cast<std::size_t>(indexPath.row)];
    auto coupon = entry ? entry->coupon() : nullptr;
    auto price = coupon ? coupon->price() : nullptr;
    if (auto label = couponLabel(*cell, LABEL_TAG_COUPON_TITLE))
        label->setText(coupon ? std::optional(coupon->title()) : std::nullopt);
    if (auto label = couponLabel(*cell, LABEL_TAG_PRICE)) label->setText(price ? price->present() : std::nullopt);
    if (entry) fillStateLines(*cell, *entry);
    return cell;
}

void KOZProfileCouponListViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat y = scrollView.contentOffset().y;
    const auto signal = [](bool show) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::profileCouponSetScrollView, nullptr,
                                                 {{"show", Variant(show)}});
    };
    if (isShowRegistButton && y >= kCouponHideOffset) {
        isShowRegistButton = false;
        signal(false);
    } else if (!isShowRegistButton && y < kCouponShowOffset) {
        isShowRegistButton = true;
        signal(true);
    }
}

KOZRequest::traveler::coupon::Status KOZProfileCouponEnableViewController::status() const {
    return KOZRequest::traveler::coupon::Status::enable;
}

KOZProfilePointCouponEmptyBackgroundView::ListType KOZProfileCouponEnableViewController::emptyType() const {
    return KOZProfilePointCouponEmptyBackgroundView::ListType::coupon;
}

void KOZProfileCouponEnableViewController::fillStateLines(UITableViewCell& cell, const KOZCouponCodeProtocol& entry) {
    auto coupon = entry.coupon();
    if (auto label = couponLabel(cell, LABEL_TAG_DETAIL)) label->setText(coupon ? coupon->desc() : std::nullopt);
    if (auto label = couponLabel(cell, LABEL_TAG_EXPIRE)) label->setText(couponDate(entry.endDate()) + " 까지");
    cell.contentView()->layoutIfNeeded();
}

KOZRequest::traveler::coupon::Status KOZProfileCouponDisableViewController::status() const {
    return KOZRequest::traveler::coupon::Status::disable;
}

KOZProfilePointCouponEmptyBackgroundView::ListType KOZProfileCouponDisableViewController::emptyType() const {
    return KOZProfilePointCouponEmptyBackgroundView::ListType::usedCoupon;
}

void KOZProfileCouponDisableViewController::fillStateLines(UITableViewCell& cell, const KOZCouponCodeProtocol& entry) {
    auto detail = couponLabel(cell, LABEL_TAG_DETAIL);
    auto expire = couponLabel(cell, LABEL_TAG_EXPIRE);
    if (!detail || !expire) return;
    if (entry.expired() && !entry.used()) {
        detail->setText(std::string("미사용"));
        detail->setTextColor(ColorName::gray500.color());
        expire->setText(std::string("기간만료"));
        expire->setTextColor(ColorName::gray500.color());
    } else if (auto title = entry.usedTitle(); title && entry.usedAt() > 0) {
        detail->setText(*title);
        detail->setTextColor(ColorName::blue500.color());
        expire->setText(couponDate(entry.usedAt()) + " 사용");
        expire->setTextColor(ColorName::yellow600.color());
    } else {
        detail->setText(std::nullopt);
        expire->setText(std::nullopt);
    }
}
