/*
 * Loads notifications page by page into a table of three sections and reacts to taps on its rows.
 * requestNotificaions asks paging_ whether a request may go out, and an admitted answer reaches
 * processNotifications, which updates the held list, the rows, the load-more row and the empty or
 * failure view. Rows are built from `notifications`, so the list and its section must change
 * together. The consent prompt in the first section runs separately, from updateAgreeMarketingView
 * to acceptMarketing. Request callbacks hold the model weakly and do not prolong its life.
 */
#include "traveler/features/notifications/KOZNotificationViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/text/NumberText.h"
#include "platform/text/PercentEncoding.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/features/notifications/KOZAgreeMarketingTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationViewController.h"
#include "traveler/models/notifications/KOZServerNotification.h"
#include "traveler/models/notifications/KOZServerNotifications.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/kit/CatchExceptionBridge.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr CGFloat kConsentRowHeight = 251;

// The enumerator's value is both the key of the data source's section and the section number in
// index paths, so sections have to be added in the order of these values.
int sectionIndex(KOZNotificationViewModel::Section section) { return static_cast<int>(section); }

// A deep link the router may be handed: the application's own links and
// web addresses, nothing that would leave for another application.
std::optional<URL> openableDeepLink(const std::string& text) {
    // Text without a scheme, such as "notice/3", is refused because nothing says who should open
    // it. The scheme is compared without regard to case, so "KOZ" passes as well as "koz".
    auto url = URL::fromString(text);
    if (!url || !url->scheme()) return std::nullopt;
    if (ext::equalsIgnoreCase(*url->scheme(), "koz") || ext::isWebAddress(text)) return url;
    return std::nullopt;
}

}  // namespace

// ---- Table delegate -----------------------------------------------------------

KOZNotificationTableViewDelegate::KOZNotificationTableViewDelegate(
    std::shared_ptr<UITableView> tableView, std::shared_ptr<TableViewDataSource> dataSource,
    std::weak_ptr<KOZNotificationViewController> viewController)
    : tableView(std::move(tableView)), viewController(std::move(viewController)), dataSource(std::move(dataSource)) {}

// The consent prompt has a fixed height; the other rows are measured from their content, starting
// from the estimate given in setup.
std::optional<CGFloat> KOZNotificationTableViewDelegate::heightForRowAt(UITableView&, const IndexPath& indexPath) {
    if (indexPath.section == sectionIndex(KOZNotificationViewModel::Section::agreeMarketing)) return kConsentRowHeight;
    return UITableViewAutomaticDimension;
}

void KOZNotificationTableViewDelegate::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section != sectionIndex(KOZNotificationViewModel::Section::notification)) return;
    // An item of another kind fails the cast and ends the tap in the same way as a row without a
    // notification.
    auto row = std::dynamic_pointer_cast<KOZNotificationModel>(dataSource->item(indexPath));
    const auto notification = row ? row->notification : nullptr;
    if (!notification) return;
    const std::string id = notification->ID();

    // This record takes a number: an identifier "42" goes out as 42, one that is not a number as
    // -1. The record after it takes the identifier as text.
    KOZStatistics::click(KOZStatistics::click::notificationCenter{
                             KOZStatistics::click::NotificationCenter::Case::click, text::parseInt(id).value_or(-1)})
        .post();
    KOZStatistics2::Event::make.select_notification(KOZStatistics2::Screen::notification.identifier(), id).post();

    // Reached through the screen because this object holds no view model: the view model owns it,
    // and a strong reference back would be a cycle.
    if (auto screen = viewController.lock())
        if (auto model = screen->viewModel()) model->markRead(row);

    const std::string deepLink = notification->deepLink();
    // A deep link that is present settles the tap, even if it is not one that may be opened; the
    // web link is read only when the deep link is empty.
    if (!deepLink.empty()) {
        if (auto url = openableDeepLink(deepLink))
            DispatchQueue::main().async([url = *url] { (void)navigator().openURL(URLConvertible(url)); });
        return;
    }
    const std::string webLink = notification->webLink();
    if (webLink.empty()) return;
    // The address test runs on the decoded text, which is also what the web screen receives. Text
    // that cannot be decoded ends the tap.
    auto decoded = text::removingPercentEncoding(webLink);
    if (!decoded || !ext::isWebAddress(*decoded)) return;
    push(KOZWebLink(WebViewType(WebViewType::customUrl{*decoded, std::nullopt})));
}

void KOZNotificationTableViewDelegate::scrollViewWillBeginDragging(UIScrollView&) {
    if (auto screen = viewController.lock())
        if (auto model = screen->viewModel()) model->resumePaging();
}

// ---- View model -------------------------------------------------------------------

std::shared_ptr<KOZNotificationViewModel> KOZNotificationViewModel::make(
    const std::shared_ptr<UITableView>& tableView, std::shared_ptr<KOZEmptyBackgroundView> backgroundView,
    std::shared_ptr<KOZLoadFailureView> loadFailureView, std::weak_ptr<KOZNotificationViewController> delegate) {
    // These steps cannot move into the constructor: requestNotificaions calls sharedSelf, which
    // works only once a shared_ptr owns the object. The sections must exist before the request, as
    // its answer looks them up.
    auto model = std::make_shared<KOZNotificationViewModel>(tableView, std::move(backgroundView),
                                                            std::move(loadFailureView), std::move(delegate));
    model->setup(*tableView);
    model->setupDataSource();
    model->requestNotificaions(false, false);
    return model;
}

KOZNotificationViewModel::KOZNotificationViewModel(std::shared_ptr<UITableView> table,
                                                   std::shared_ptr<KOZEmptyBackgroundView> background,
                                                   std::shared_ptr<KOZLoadFailureView> failure,
                                                   std::weak_ptr<KOZNotificationViewController> owner)
    : delegate(std::move(owner)), dataSource(TableViewDataSource::make(table)), tableView(std::move(table)),
      backgroundView(std::move(background)), loadFailureView(std::move(failure)) {
    // Members are initialised in the order the class declares them, not the order of the list
    // above. dataSource has to be declared before tableView, since it is made from `table`, which
    // is empty once moved into tableView.
    tableViewDelegate = std::make_shared<KOZNotificationTableViewDelegate>(tableView, dataSource, delegate);
    tableView->setDelegate(tableViewDelegate);
}

std::shared_ptr<KOZNotificationViewModel> KOZNotificationViewModel::sharedSelf() {
    return std::static_pointer_cast<KOZNotificationViewModel>(shared_from_this());
}

// Kept here as well as on the screen: updateBackgroundViewInTableView reads this copy and so does
// not depend on the screen still existing.
void KOZNotificationViewModel::setState(RequestState state) {
    state_ = state;
    if (auto screen = delegate.lock()) screen->setState(state);
}

void KOZNotificationViewModel::setup(UITableView& table) {
    table.estimatedRowHeight = 120;
    table.rowHeight = UITableViewAutomaticDimension;
    table.setContentInset(UIEdgeInsets{0, 0, 48, 0});
    table.registerNib(kKOZMoreTableViewCell(), kKOZMoreTableViewCell());
    updateBackgroundViewInTableView();
}

void KOZNotificationViewModel::setupDataSource() {
    // Clearing first keeps a repeated call from adding the same sections twice.
    dataSource->removeAllSections();
    for (auto section : {Section::agreeMarketing, Section::notification, Section::more})
        dataSource->addSection(sectionIndex(section));
}

// The empty view needs a finished load and an empty list: no notifications while loading keeps it
// hidden. A showing failure view takes precedence over it. Scrolling follows the first condition
// alone, so it is also off under a failure view over an empty list, where that view's own retry
// asks again.
void KOZNotificationViewModel::updateBackgroundViewInTableView() {
    backgroundView->setType(KOZEmptyBackgroundView::ListType::notification);
    const bool hidden = !(state_ == RequestState::loaded && notifications.empty());
    backgroundView->setHidden(hidden || loadFailureView->isShowing());
    tableView->isScrollEnabled = hidden;
}

void KOZNotificationViewModel::addMoreDataModel() {
    auto section = dataSource->section(sectionIndex(Section::more));
    // At most one load-more row; a second call while it is there changes nothing.
    if (!section || !section->items.empty()) return;
    // The row's closure is kept by the data source, which this model owns, so a strong capture
    // would be a cycle.
    std::weak_ptr<KOZNotificationViewModel> weak = sharedSelf();
    // The row asks while the table produces it: the request goes out on the
    // next turn, once the table has finished with the rows it reloads.
    updateLoadMoreRow(
        *section, true,
        [weak] {
            DispatchQueue::main().async([weak] {
                if (auto self = weak.lock()) self->requestNotificaions(false, true);
            });
        },
        pagingMayAsk(weak, &KOZNotificationViewModel::paging_));
    dataSource->reloadData();
}

void KOZNotificationViewModel::removeMoreDataModel() {
    if (auto section = dataSource->section(sectionIndex(Section::more))) section->removeAll();
    dataSource->reloadData();
}

// Appends rows without looking for duplicates. processNotifications therefore passes only the part
// of the list it has just added, after the comparison by identifier.
void KOZNotificationViewModel::addNotificationModel(
    const std::vector<std::shared_ptr<KOZServerNotificationProtocol>>& addNotifications) {
    (void)CatchExceptionBridge::catchException([&] {
        auto section = dataSource->section(sectionIndex(Section::notification));
        if (!section) return;
        for (const auto& notification : addNotifications)
            section->append(std::make_shared<KOZNotificationModel>(notification));
        dataSource->reloadData();
    });
}

// Rebuilds the notification rows from the held list. The consent and load-more sections come back
// empty, so a caller that still needs the prompt or the load-more row has to add them again.
void KOZNotificationViewModel::updateData() {
    dataSource->removeAllSections();
    dataSource->addSection(sectionIndex(Section::agreeMarketing));
    auto rows = dataSource->addSection(sectionIndex(Section::notification));
    for (const auto& notification : notifications) rows->append(std::make_shared<KOZNotificationModel>(notification));
    dataSource->addSection(sectionIndex(Section::more));
    dataSource->reloadData();
}

bool KOZNotificationViewModel::isMoreData() const { return paging_.hasMore(); }

void KOZNotificationViewModel::requestNotificaions(bool refresh, bool isMore) {
    // The paging rule says whether a later page may go out; a refresh, and
    // the first load, always do.
    const bool later = !refresh && (isMore || paging_.hasStarted());
    // A refresh gives `later` false and a further page gives true. A plain call (false, false) is
    // a first load until the paging has started and a later page from then on. Without an `ask`
    // nothing is sent and the state stays as it was.
    const auto ask = paging_.ask(later);
    if (!ask) return;
    std::optional<std::string> cursor;
    // The last held notification marks where the next page begins, so the list must keep the
    // server's order. A first page goes out without a cursor even while older notifications are
    // still held.
    if (!ask->isFirst() && !notifications.empty() && notifications.back()) cursor = notifications.back()->ID();
    setState(RequestState::isLoading);
    // Only the plain load starts the indicator; a refresh and a further page do without it.
    if (!isMore && !refresh)
        if (auto screen = delegate.lock()) screen->startIndicator();
    std::weak_ptr<KOZNotificationViewModel> weak = sharedSelf();
    KOZRequest::notifications::list(
        cursor, [weak, ask = *ask](const KOZRequestResult<KOZServerNotificationsProtocol>& result) {
            auto self = weak.lock();
            if (!self) {
                // With the model gone there is no list to fill, but a failed request is still
                // passed on to the common error alert.
                if (!result) KOZNetManager::showErrorAlertIfNeeded(result.error());
                return;
            }
            // Paged by a cursor: the page is the one asked, and "last_page" says whether one follows.
            const auto read = [&](const KOZServerNotificationsProtocol& page) {
                return cursorPagingAnswer(ask, !page.lastPage(), self->notifications, page.notifications(), KOZSameID());
            };
            // A later page that brings nothing not held (a server ignoring
            // the cursor repeats its page), or no model, ends the paging: the
            // load-more row would otherwise ask again forever.
            const auto ended = [&self] {
                // A null page counts as a success: it ends the loading state and removes the
                // load-more row. `false` keeps the notifications already held, and with no page to
                // read no new load-more row is added.
                self->processNotifications(std::shared_ptr<KOZServerNotificationsProtocol>(), false);
            };
            // The page's own `ask`, not the `refresh` argument, decides whether the list is
            // replaced, so a first load and a refresh are handled alike.
            if (admitAnswer(self->paging_, ask, result, read, ended)) self->processNotifications(result, ask.isFirst());
        });
}

void KOZNotificationViewModel::resumePaging() {
    // Called at the start of every drag, so paging_ has to say there is something to resume;
    // otherwise a drag sends nothing.
    if (paging_.resume()) requestNotificaions(false, true);
}

void KOZNotificationViewModel::processNotifications(const KOZRequestResult<KOZServerNotificationsProtocol>& result,
                                                    bool refresh) {
    // Set before the result is looked at, so a failure ends the loading state too and the empty
    // view is judged by the new state below.
    setState(RequestState::loaded);
    if (auto screen = delegate.lock()) {
        screen->stopIndicator();
        screen->refreshControl->endRefreshing();
    }
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // A failure keeps the rows already held and shows the failure view only when there are
        // none. It has to show before the next call, which checks it to keep the empty view
        // hidden.
        if (notifications.empty()) loadFailureView->show(result.error());
        updateBackgroundViewInTableView();
        // The list's end says a further page failed, and joins the heal,
        // once it is drawn again.
        if (paging_.hasFailedNext()) dataSource->reloadData();
        return;
    }
    loadFailureView->hide();
    // The list and its rows are emptied together; clearing only one would leave rows without a
    // held notification or the reverse.
    if (refresh) {
        notifications.clear();
        if (auto section = dataSource->section(sectionIndex(Section::notification))) section->removeAll();
        dataSource->reloadData();
    }
    // The old load-more row goes with each successful answer, and a new one is added below only if
    // another page follows.
    removeMoreDataModel();
    if (const auto& page = *result) {
        const auto received = page->notifications();
        // A later page adds only the notifications not held yet.
        const auto held = notifications.size();
        // With 20 held and a later page of 20 that repeats one of them, the list grows to 39, and
        // the tail from index 20 on gives 19 new rows.
        appendUnheld(notifications, received, !refresh, KOZSameID());
        if (notifications.size() > held)
            addNotificationModel({notifications.begin() + static_cast<std::ptrdiff_t>(held), notifications.end()});
        dataSource->reloadData();
        if (isMoreData()) addMoreDataModel();
    }
    // Comes last because it depends on the final list and on the failure view having been hidden.
    updateBackgroundViewInTableView();
}

// Brings the prompt in line with the stored consent: a row with the consent on is removed, a
// missing row with it off is added. In the other two cases nothing changes, so repeated calls are
// harmless.
void KOZNotificationViewModel::updateAgreeMarketingView() {
    if (dataSource->sections().empty()) return;
    auto section = dataSource->section(sectionIndex(Section::agreeMarketing));
    if (!section) return;
    const bool agreed = getMKTAgreeStatus();
    if (agreed && section->items.size() == 1) {
        removeAgreeMarketingRow();
    } else if (!agreed && section->items.empty()) {
        (void)CatchExceptionBridge::catchException([&] {
            // What the table shows before the change decides whether it can be animated.
            const int shown = tableView->numberOfRows(sectionIndex(Section::agreeMarketing));
            section->append(getAgreeMarketingModel());
            // An animated insert has to add up for the table: 0 rows shown plus 1 inserted equals
            // the 1 now in the data source. If the table already counted a row, the sum would not
            // fit, so it reloads.
            if (shown == 0)
                tableView->insertRows({IndexPath(0, sectionIndex(Section::agreeMarketing))},
                                      UITableViewRowAnimation::automatic);
            else
                tableView->reloadData();
        });
    }
}

void KOZNotificationViewModel::removeAgreeMarketingRow() {
    (void)CatchExceptionBridge::catchException([&] {
        auto section = dataSource->section(sectionIndex(Section::agreeMarketing));
        // Closing and accepting both lead here, so the row may already be gone.
        if (!section || section->items.empty()) return;
        const int shown = tableView->numberOfRows(sectionIndex(Section::agreeMarketing));
        section->removeAll();
        // The counterpart of the insert: 1 row shown less 1 deleted leaves the 0 now held. Any
        // other count is settled by a reload.
        if (shown == 1)
            tableView->deleteRows({IndexPath(0, sectionIndex(Section::agreeMarketing))},
                                  UITableViewRowAnimation::automatic);
        else
            tableView->reloadData();
    });
}

std::shared_ptr<KOZAgreeMarketingModel> KOZNotificationViewModel::getAgreeMarketingModel() {
    // Weak for the same reason as in the load-more row: the model owns the data source that keeps
    // this row and its two closures.
    std::weak_ptr<KOZNotificationViewModel> weak = sharedSelf();
    return std::make_shared<KOZAgreeMarketingModel>(
        [weak](const std::shared_ptr<UITableViewCell>&) {
            // Closing only hides the prompt: the next appearance shows it again while the consent is off.
            if (auto self = weak.lock()) self->removeAgreeMarketingRow();
        },
        [weak](const std::shared_ptr<UITableViewCell>&) {
            if (auto self = weak.lock()) self->acceptMarketing();
        });
}

void KOZNotificationViewModel::acceptMarketing() {
    KOZStatistics::click(
        KOZStatistics::click::notificationCenter{KOZStatistics::click::NotificationCenter::Case::accept, -1})
        .post();
    std::weak_ptr<KOZNotificationViewModel> weak = sharedSelf();
    // The prompt stays until the change is reported done, so after a failure it can be accepted
    // again. The callback may come a second time, first with false and later with true, when a
    // write is settled only afterwards; the row and the dialog then follow the later call.
    changeMarketingConsent(
        true,
        [weak](bool done) {
            auto self = done ? weak.lock() : nullptr;
            if (!self) return;
            self->removeAgreeMarketingRow();
            if (auto screen = self->delegate.lock()) screen->showResultView(true);
        },
        delegate);
}

void KOZNotificationViewModel::markRead(const std::shared_ptr<KOZNotificationModel>& row) {
    const auto notification = row ? row->notification : nullptr;
    // A notification already read sends no request, however often its row is tapped.
    if (!notification || !notification->unread()) return;
    std::weak_ptr<KOZNotificationViewModel> weak = sharedSelf();
    std::weak_ptr<KOZNotificationModel> weakRow = row;
    KOZRequest::readNotification::read(
        notification->ID(), [weak, weakRow](const KOZRequestResult<KOZServerNotificationProtocol>& result) {
            // A refused or failed mark leaves the notification unread, here as on the server.
            if (!result) return;
            auto row = weakRow.lock();
            if (!row || !row->notification) return;
            // The notification is shared with the row, so the mark is set before asking whether
            // the model or the row's place in the table still exists.
            row->notification->read();
            auto self = weak.lock();
            if (!self) return;
            auto section = self->dataSource->section(sectionIndex(Section::notification));
            if (!section) return;
            // The position is looked up when the answer arrives, not when the row is tapped, since
            // rows may have changed in between. A refresh makes new row objects, so a row from
            // before it is not found and nothing is reloaded.
            const auto found = std::find(section->items.begin(), section->items.end(), row);
            if (found == section->items.end()) return;
            const int index = static_cast<int>(found - section->items.begin());
            // Reloading configures the cell again, which reads unread() anew and drops the tint.
            self->tableView->reloadRows({IndexPath(index, sectionIndex(Section::notification))},
                                        UITableViewRowAnimation::none);
        });
}
