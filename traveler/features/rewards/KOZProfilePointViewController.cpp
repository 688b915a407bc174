/*
 * Shows the traveller's point balance and a paged history of entries, and opens a static page of
 * usage notes. The balance comes from the stored account, while the history and the soon-to-expire
 * summary come from the points request. Page loads go through request(), where the paging state
 * chooses the page and judges the answer before processRequest() changes the list. The table reads
 * the same list and paging state, so both must be up to date before it is told to reload or
 * insert. An empty list shows either the empty-history view or the load-failure view, depending on
 * how the load ended.
 */
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/ui/base/KOZPagingAnswers.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/models/rewards/KOZPoints.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <limits>

namespace {

constexpr CGFloat kPointsHeaderHeight = 56;
constexpr CGFloat kPointsEstimatedRowHeight = 66;
constexpr CGFloat kPointsTopHeight = 160;

std::shared_ptr<UILabel> pointsLabel(UIView& parent, const CGRect& frame, const UIFont& font, ColorName color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color.color());
    parent.addSubview(label);
    return label;
}

// The history's header row: its title over the list.
std::shared_ptr<UITableViewCell> makePointsHeaderCell() {
    auto cell = std::make_shared<UITableViewCell>();
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    auto title = std::make_shared<UILabel>(CGRect{20, 20, 200, 24});
    title->setText(std::string("포인트 내역"));
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    cell->contentView()->addSubview(title);
    return cell;
}

}  // namespace

// Both views are made here and not in viewDidLoad(), because setTableView(), buildInterface() and
// the answer handling use them without a null check.
KOZProfilePointViewController::KOZProfilePointViewController()
    : backgroundView(KOZProfilePointCouponEmptyBackgroundView::make()) {
    loadFailureView = KOZLoadFailureView::make("points.loadFailure");
}

std::string KOZProfilePointViewController::balanceText(std::int64_t point) { return ext::DecimalString(point) + "원"; }

// Accepts null, which just drops the table; the other methods test tableView_ before using it.
void KOZProfilePointViewController::setTableView(std::shared_ptr<UITableView> table) {
    tableView_ = std::move(table);
    if (!tableView_) return;
    // Row heights come from the entry cell's own constraints, so a wrapped title makes its row
    // taller; the estimate stands in until a row is measured.
    tableView_->rowHeight = UITableViewAutomaticDimension;
    tableView_->estimatedRowHeight = kPointsEstimatedRowHeight;
    tableView_->setBackgroundView(backgroundView);
    // Starts hidden so that the empty-history sentence does not appear before the first answer has
    // shown there is no history.
    backgroundView->setHidden(true);
    backgroundView->setType(KOZProfilePointCouponEmptyBackgroundView::ListType::point);
}

void KOZProfilePointViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    auto top = std::make_shared<UIView>(CGRect{0, 0, width, kPointsTopHeight});
    root->addSubview(top);
    pointsLabel(*top, {20, 16, 200, 18}, ext::font::regular(13), ColorName::gray600)->setText(std::string("사용 가능 포인트"));
    // The label members are weak; the top view keeps the labels alive.
    totalPointLabel = pointsLabel(*top, {20, 38, width - 40, 34}, ext::font::semiBold(28), ColorName::gray800);
    expirableLabel = pointsLabel(*top, {20, 88, 220, 18}, ext::font::regular(13), ColorName::gray600);
    expirablePointLabel = pointsLabel(*top, {width - 140, 88, 120, 18}, ext::font::medium(13), ColorName::gray800);
    if (auto label = expirablePointLabel.lock()) label->setTextAlignment(NSTextAlignment::right);
    auto attention = std::make_shared<UIButton>(CGRect{20, 118, width - 40, 30});
    attention->setTitle(std::string("포인트 이용시 주의사항"), UIControlState::normal);
    attention->setTitleColor(ColorName::gray500.color(), UIControlState::normal);
    attention->setAccessibilityIdentifier("points.attention");
    top->addSubview(attention);
    attentionButton = attention;
    // Weak, because the button belongs to this controller's own view and a strong capture would
    // keep the controller alive through it.
    std::weak_ptr<KOZProfilePointViewController> weak = rewards::shared(*this);
    attention->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->pointAttentionButtonAction();
        },
        UIControlEvents::touchUpInside);

    auto table = std::make_shared<UITableView>(
        CGRect{0, kPointsTopHeight, width, root->bounds().size.height - kPointsTopHeight});
    table->setAccessibilityIdentifier("points.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(rewards::shared(*this)));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(rewards::shared(*this)));
    // The identifiers registered here are the ones cellForRowAt() and viewForHeaderInSection()
    // dequeue by, so the two places must change together.
    table->registerNib(std::string(kKOZProfilePointTableViewCell), std::string(kKOZProfilePointTableViewCell));
    table->registerNib(std::string(kKOZProfilePointMoreTableViewCell), std::string(kKOZProfilePointMoreTableViewCell));
    table->registerCell(makePointsHeaderCell, kHeaderCell);
    root->addSubview(table);
    setTableView(table);
    std::weak_ptr<KOZProfilePointViewController> again = rewards::shared(*this);
    // A retry from the failure view calls refresh(), so it starts over at the first page.
    loadFailureView->attach(table, [again] {
        if (auto self = again.lock()) self->refresh();
    });
}

void KOZProfilePointViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // Has to come first: updateBalance() needs the label and request() ends up in the table, both
    // created here.
    buildInterface();
    std::weak_ptr<KOZProfilePointViewController> weak = rewards::shared(*this);
    observers_.add(ext::NotificationName::profileUpdatePointList, [weak](const Notification&) {
        if (auto self = weak.lock()) self->refresh();
    });
    updateNavigation(std::optional<std::string>("내 포인트"));
    // Shows the stored balance at once; the account request below replaces it when it succeeds,
    // and on failure the stored figure stays.
    updateBalance();
    KOZAuthManager::getAuth(true, [weak](bool success, const std::optional<KOZErrorData>&) {
        auto self = weak.lock();
        if (success && self) self->updateBalance();
    });
    // Not marked as a refresh, yet it asks for the first page, because paging has not started.
    request(false);
}

// Can be called again whenever the account changes. Without a logged-in user it shows "0원".
void KOZProfilePointViewController::updateBalance() {
    auto label = totalPointLabel.lock();
    if (!label) return;
    const auto& user = loginUser();
    const std::string text = balanceText(user ? user->point() : 0);
    // The label's own font and colour are passed along because the attributed text carries its
    // styling with it; it is used here for the letter spacing.
    label->setAttributedText(NSAttributedString(text, {{std::string(NSAttributedStringKey::font), label->font()},
                                                       {std::string(NSAttributedStringKey::foregroundColor), label->textColor()},
                                                       {std::string(NSAttributedStringKey::kern), 0.6}}));
}

// Coming back to the screen also gives the failure view a chance to retry, through the action
// attached in buildInterface().
void KOZProfilePointViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, animated, {.hidesBottomLine = false});
    (void)loadFailureView->retry();
}

void KOZProfilePointViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.my_point().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::my_point.identifier()));
}

void KOZProfilePointViewController::refresh() { request(true); }

// Runs for a tap on the "더보기" row and as the repeat action given to pageHeal_ after a failed page.
void KOZProfilePointViewController::moreButtonAction() {
    // A tap is the traveller's own action: a failed page may go again.
    paging_.resume();
    request(false);
}

// Three kinds of call meet here: the opening load and a refresh both ask for the first page, and a
// load-more asks for the next one.
void KOZProfilePointViewController::request(bool refresh) {
    // A load-more goes out when the paging rule lets it; a refresh takes
    // the place of whatever is on its way.
    const auto ask = paging_.ask(!refresh && paging_.hasStarted());
    // Leaves before the indicator starts; with nothing sent, no answer would come to stop it.
    if (!ask) return;
    startIndicator();
    std::weak_ptr<KOZProfilePointViewController> weak = rewards::shared(*this);
    // The ask is copied into the callback so that the answer is judged against the page it was
    // sent for, even if a refresh has moved the paging state on meanwhile.
    KOZRequest::traveler::points(ask->page, [weak, ask = *ask](const KOZRequestResult<KOZPointsProtocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        // Paged by the count: a page follows while fewer entries are shown than the server counts.
        const auto read = [&](const KOZPointsProtocol& answer) {
            // The list still holds only the earlier pages here, since processRequest() appends
            // later. With 20 shown, 20 in the answer and a server count of 45, 40 is below 45 and
            // another page follows.
            return countedPagingAnswer(ask, answer.pagination(), answer.points().size(), self->points.size());
        };
        const auto ended = [&self] {
            // Another page than the one asked, or none: the history stays and paging ends.
            self->stopIndicator();
            // The "더보기" row depends on the paging state, so the table has to be read again even
            // though no entry changed.
            if (self->tableView_) self->tableView_->reloadData();
            self->backgroundView->setHidden(!self->points.empty());
        };
        // Passes on whether the page was the first, not the refresh argument: the opening load is
        // asked with false but must still replace the list.
        if (admitAnswer(self->paging_, ask, result, read, ended)) self->processRequest(result, ask.isFirst());
    });
}

// Handles an answer the paging state has admitted. The refresh flag means that the entries replace
// the list; otherwise they are appended.
void KOZProfilePointViewController::processRequest(const KOZRequestResult<KOZPointsProtocol>& result, bool refresh) {
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // A history already shown stays; with none, the failure is said in
        // place of the empty history's sentence.
        if (points.empty()) {
            // The return below matters: the method's last line would show the empty-history view
            // again, next to the failure view.
            backgroundView->setHidden(true);
            loadFailureView->show(result.error());
            return;
        }
        if (paging_.hasFailedNext()) {
            pageHeal_.watch(tableView_);
            pageHeal_.failed("points.nextPage", [this] { moreButtonAction(); });
            // Makes cellForRowAt() run again for the "더보기" row, which then takes on its failure
            // wording.
            if (tableView_) tableView_->reloadData();
        }
    } else if (const auto& answer = *result) {
        loadFailureView->hide();
        pageHeal_.answered("points.nextPage");
        // Reads the table's own row count before the list grows, as insertions must start from
        // what the table believes it has. A refresh does not need it, because it reloads
        // everything.
        const int shownBefore = tableView_ && !refresh ? tableView_->numberOfRows(0) : 0;
        // The old entries are dropped only now that new ones are here, so a refresh under way or
        // failed leaves the history readable.
        if (refresh) points.clear();
        const auto page = answer->points();
        points.insert(points.end(), page.begin(), page.end());
        if (auto label = expirableLabel.lock())
            label->setText(std::to_string(answer->expiryInDays()) + "일 이내 소멸예정 포인트");
        // Both parts of the expiry summary are rewritten from each admitted answer, load-more
        // pages included.
        if (auto label = expirablePointLabel.lock()) label->setText(ext::DecimalString(answer->expirablePoint()) + "원");
        if (tableView_) {
            // Rows are inserted only if the table's count adds up: 20 rows plus 20 new entries
            // against a list of 40. If the table had only 15 rows, 35 would not match 40, and
            // UITableView rejects updates whose counts disagree, so it is reloaded instead.
            if (refresh || shownBefore + static_cast<int>(page.size()) != static_cast<int>(points.size())) {
                tableView_->reloadData();
            } else {
                std::vector<IndexPath> added;
                // IndexPath takes the row first, then the section. With 20 rows shown, a page of
                // 20 fills rows 20 to 39 of section 0.
                for (std::size_t i = 0; i < page.size(); ++i) added.emplace_back(shownBefore + static_cast<int>(i), 0);
                auto table = tableView_;
                table->performBatchUpdates([&] {
                    // The "더보기" row may vanish or change its words with this page. Doing it in the
                    // same batch as the insertion lets the table check its counts once, against a
                    // list and paging state that are already final.
                    table->reloadSections({1}, UITableViewRowAnimation::automatic);
                    table->insertRows(added, UITableViewRowAnimation::automatic);
                });
            }
        }
    } else {
        // A successful result without a payload stops the indicator and leaves the list and
        // background as they were.
        return;
    }
    backgroundView->setHidden(!points.empty());
}

// The click is counted even when there is no navigation controller to push the notice onto.
void KOZProfilePointViewController::pointAttentionButtonAction() {
    KOZStatistics2::Event::make.click_attention(KOZStatistics2::Screen::my_point.identifier()).post();
    auto notice = std::make_shared<KOZProfilePointAttentionViewController>();
    // Must be set before the push, which is when UIKit reads it.
    notice->hidesBottomBarWhenPushed = true;
    if (auto navigation = navigationController()) navigation->pushViewController(notice, true);
}

// Entries are section 0 and the "더보기" row is section 1, so appended entries never shift that row's
// index.
int KOZProfilePointViewController::numberOfSections(UITableView&) { return 2; }

int KOZProfilePointViewController::numberOfRowsInSection(UITableView&, int section) {
    if (section == 0) return static_cast<int>(points.size());
    // A page without entries ends paging whatever the count says, and so
    // does a page number at the largest count: no page follows it.
    return section == 1 && paging_.hasMore() ? 1 : 0;
}

std::shared_ptr<UITableViewCell> KOZProfilePointViewController::cellForRowAt(UITableView& table,
                                                                             const IndexPath& indexPath) {
    if (indexPath.section == 1) {
        auto cell = std::dynamic_pointer_cast<KOZProfilePointMoreTableViewCell>(
            table.dequeueReusableCell(std::string(kKOZProfilePointMoreTableViewCell), indexPath));
        // Set each time the row is handed out, because a reused row still carries its last
        // wording.
        if (cell) cell->setSaysFailure(paging_.hasFailedNext());
        if (auto button = cell ? cell->moreButton().lock() : nullptr) {
            // A reused button keeps its earlier actions; without this, one tap would call
            // moreButtonAction() once for each time the row had been handed out.
            button->removeTargets(UIControlEvents::touchUpInside);
            std::weak_ptr<KOZProfilePointViewController> weak = rewards::shared(*this);
            button->addTarget(
                [weak](UIControl&) {
                    if (auto self = weak.lock()) self->moreButtonAction();
                },
                UIControlEvents::touchUpInside);
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<KOZProfilePointTableViewCell>(
        table.dequeueReusableCell(std::string(kKOZProfilePointTableViewCell), indexPath));
    // Guards the list access: for a row outside the list the cell is returned without being
    // filled.
    if (cell && indexPath.row >= 0 && indexPath.row < static_cast<int>(points.size()))
        cell->setPoint(points[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::shared_ptr<UIView> KOZProfilePointViewController::viewForHeaderInSection(UITableView& table, int section) {
    // No title over an empty history, which leaves the space to the empty or failure view.
    if (section != 0 || points.empty()) return nullptr;
    auto header = table.dequeueReusableCell(kHeaderCell);
    return header ? header->contentView() : nullptr;
}

// Uses the same condition as viewForHeaderInSection(), so no gap is reserved where there is no
// header; the two must be changed together.
std::optional<CGFloat> KOZProfilePointViewController::heightForHeaderInSection(UITableView&, int section) {
    return section == 0 && !points.empty() ? kPointsHeaderHeight : 0;
}

// The page is fixed text built once, with no request and no state of its own. The label wraps
// within a fixed height of 300 points, so a longer notice needs a taller frame.
void KOZProfilePointAttentionViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    auto notice = std::make_shared<UILabel>(CGRect{20, 20, root->bounds().size.width - 40, 300});
    notice->setNumberOfLines(0);
    notice->setFont(ext::font::regular(14));
    notice->setTextColor(ColorName::gray600.color());
    notice->setText(std::string("포인트는 적립일로부터 유효기간 내에 사용할 수 있으며, 유효기간이 지난 포인트는 자동으로 소멸됩니다."));
    root->addSubview(notice);
    updateNavigation(std::optional<std::string>("포인트 이용시 주의사항"));
}

// Sets the bar's bottom line on each appearance, since the bar is shared with the other screens on
// the stack and they style it too. Without a navigation controller or bar nothing is done.
void KOZProfilePointAttentionViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
}
