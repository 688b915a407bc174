#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZAgreeMarketingModel;
class KOZEmptyBackgroundView;
class KOZLoadFailureView;
class KOZNotificationModel;
class KOZNotificationViewController;
class KOZServerNotificationProtocol;
class KOZServerNotificationsProtocol;
class TableViewDataSource;

// The notification centre's table delegate: the consent row is 251 points
// high, the other rows size themselves; a tap on a notification row posts
// the two analytics records, asks the server for its read mark (the row
// shows it read once the server has accepted it) and then opens its deep
// link through the router, on the next main-queue turn, or else its web
// link in the in-app web view. A deep link opens only with the scheme koz,
// http or https, a web link (percent-decoded) only over http or https; a
// deep link that does not qualify opens nothing, web link or not.
class KOZNotificationTableViewDelegate : public UITableViewDelegate {
public:
    KOZNotificationTableViewDelegate(std::shared_ptr<UITableView> tableView,
                                     std::shared_ptr<TableViewDataSource> dataSource,
                                     std::weak_ptr<KOZNotificationViewController> viewController);

    std::shared_ptr<UITableView> tableView;
    std::weak_ptr<KOZNotificationViewController> viewController;
    std::shared_ptr<TableViewDataSource> dataSource;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
};

// The logic behind the notification centre: the signed-in traveller's
// notifications, page by page from GET /notifications (a later page after
// the last one held: "flag_id" = its id, "which" = "before"), in a table of
// three sections: the marketing-consent prompt while the consent is off, one
// row per notification, and the load-more row while the server has more.
//
// Its pages follow KOZPaging: a load-more asked while any request is under
// way is not sent; a refresh replaces whatever is under way, whose answer is
// then dropped. A failed page changes nothing held and is asked again after
// resumePaging() (the screen calls it when the traveller drags) or a
// refresh; a page without notifications, or with none not held already,
// ends the paging.
// Every answer, with data or without, ends the loading state and
// re-evaluates the empty view.
//
// Owned by its screen, which it refers to weakly; request answers and row
// handlers hold it weakly and do nothing once it is gone (a failed list
// request still reaches the common error alert). Main thread only.
class KOZNotificationViewModel : public Object {
public:
    enum class Section : int { agreeMarketing = 0, notification = 1, more = 2 };

    // Builds the table machinery and asks for the first page; the failure
    // view is the screen's, made with it and attached over the table.
    static std::shared_ptr<KOZNotificationViewModel> make(const std::shared_ptr<UITableView>& tableView,
                                                          std::shared_ptr<KOZEmptyBackgroundView> backgroundView,
                                                          std::shared_ptr<KOZLoadFailureView> loadFailureView,
                                                          std::weak_ptr<KOZNotificationViewController> delegate);

    KOZNotificationViewModel(std::shared_ptr<UITableView> tableView, std::shared_ptr<KOZEmptyBackgroundView> backgroundView,
                             std::shared_ptr<KOZLoadFailureView> loadFailureView,
                             std::weak_ptr<KOZNotificationViewController> delegate);

    RequestState state() const { return state_; }
    // Every change is copied to the screen's state.
    void setState(RequestState state);

    std::weak_ptr<KOZNotificationViewController> delegate;
    std::shared_ptr<TableViewDataSource> dataSource;
    std::shared_ptr<KOZNotificationTableViewDelegate> tableViewDelegate;
    const std::shared_ptr<UITableView> tableView;
    const std::shared_ptr<KOZEmptyBackgroundView> backgroundView;
    // Over the table: why the first page failed while no notification
    // shows, in place of the empty list's sentence; the screen asks again
    // when it is shown again.
    const std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::vector<std::shared_ptr<KOZServerNotificationProtocol>> notifications;

    void setup(UITableView& table);
    void setupDataSource();
    void updateBackgroundViewInTableView();
    void addMoreDataModel();
    void removeMoreDataModel();
    void addNotificationModel(const std::vector<std::shared_ptr<KOZServerNotificationProtocol>>& addNotifications);
    std::shared_ptr<KOZAgreeMarketingModel> getAgreeMarketingModel();
    void updateData();
    // Shows the consent row while the consent is off, removes it once on.
    void updateAgreeMarketingView();
    // Whether the list ends in a load-more row: the paging rule has a page
    // after the last one shown (the server did not say "last_page", and the
    // last page added a notification not held).
    bool isMoreData() const;
    // `refresh`: the answer replaces the list; `isMore`: the next page.
    void requestNotificaions(bool refresh = false, bool isMore = false);
    bool isRequesting() const { return paging_.isLoading(); }
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();

    // The tapped notification's read mark: asked for when it is unread; the
    // row shows it read only once the server has accepted it.
    void markRead(const std::shared_ptr<KOZNotificationModel>& row);

private:
    void processNotifications(const KOZRequestResult<KOZServerNotificationsProtocol>& result, bool refresh);
    void removeAgreeMarketingRow();
    void acceptMarketing();
    std::shared_ptr<KOZNotificationViewModel> sharedSelf();

    RequestState state_ = RequestState::notLoaded;
    KOZPaging paging_;
};
