#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KOZEmptyBackgroundView;
class KOZLoadFailureView;
class KOZMoreTableViewModel;
class KOZRoomProtocol;
class KOZRoomsProtocol;
class UIRefreshControl;

// The messages tab, "메시지": the signed-in traveller's conversation rooms
// (GET /messenger/rooms), twenty a page in the server's order, a further
// page asked with the last room's "current_chatted_at" when the load-more
// row comes into view. A row opens the chat on its room; a swipe offers
// " 삭제 ", and the room leaves the list once the server has deleted it.
//
// The first page is asked when the view loads, on a pull, a login,
// "MessageUpdateRoomList" (a chat was left) and on reappearing under
// another login state than the last load's. Pages follow KOZPaging: a first
// page goes out at once and the answer of what was on its way is dropped;
// further pages go one at a time (a page that adds
// no room not held ends paging and lists nobody twice, a failed one is
// asked again after the traveller drags the list). A logout empties the list
// and drops the answer on its way. After every successful load or delete
// the global unread flag `newMessage` (the tab's badge) is recomputed from
// the traveller's own member entries. The empty view shows only while
// there is no room. Answers after the screen has gone are dropped. Main
// thread only.
class KOZAskListViewController : public KOZViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // The loading state; `isLogin` is the login state the state was entered
    // under (not meaningful for isLoading).
    struct State {
        enum class Kind { notLoaded, loaded, isLoading };
        Kind kind = Kind::notLoaded;
        bool isLogin = false;
        friend bool operator==(const State&, const State&) = default;
    };

    KOZAskListViewController();
    ~KOZAskListViewController() override;

    // The scene "KOZAskListViewController" of the storyboard "Ask" and its
    // segue to the chat.
    static void registerStoryboard();

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<UIRefreshControl> refreshControl;
    std::vector<std::shared_ptr<KOZRoomProtocol>> rooms;
    // A full page says another may follow: the list ends in a load-more row.
    bool isMoreData() const { return paging_.hasMore(); }
    static constexpr int GET_RESPONSE_COUNT = 20;
    const std::shared_ptr<KOZEmptyBackgroundView> backgroundView;
    // Over the table: why the first page of rooms failed while none shows,
    // in place of the empty list's sentence; the list asks again when it is
    // shown again or pulled.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    State state;

    virtual void registerNotification();
    virtual void didSuccessLogin();
    virtual void didSuccessLogout();
    virtual void refresh();
    virtual void processRequest(const KOZRequestResult<KOZRoomsProtocol>& result, bool isMore);
    // `joins`: a first page the messages badge has on its way for this
    // sign-in answers this one too (the load as the view loads); else a
    // first page always goes out, replacing whatever was on its way.
    virtual void request(bool isMore, bool joins = false);
    virtual void processDeleteRoom(const KOZRequestResult<KOZRoomsProtocol>& result, const std::string& deletedRoomID);
    // A room's deletion not known yet was settled by the outbox (this run's
    // or a run before): done, the room leaves the list (told by the list
    // when it shows); otherwise the list reads what the server holds.
    void roomDeletionSettled(const Notification& settled);
    void awaitRoomDeleted(const KOZErrorData& unconfirmed, const std::string& roomID);
    // Takes the room out of the list shown, if it is there.
    void dropRoom(const std::string& roomID);
    virtual void requestDeleteRoom(const std::string& roomID);
    virtual void checkUnreadMessage();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    bool canEditRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Only notes the style ("style: 1" for delete) in the debug log: a room
    // goes through its swipe action, once the server has confirmed.
    void commitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle editingStyle,
                            const IndexPath& indexPath) override;
    // UITableViewDelegate
    std::optional<std::vector<std::shared_ptr<UITableViewRowAction>>> editActionsForRowAt(
        UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    void setupTableView();
    void updateTableView();
    // While its first page stands failed, the list takes in the next first
    // page of rooms asked by another (the badge's check the heal asks), so
    // shown again it asks nothing more.
    void hearTheNextFirstPage();
    std::shared_ptr<KOZRoomProtocol> roomAt(int row) const;

    // Counts list requests so that a logout can drop the answer on its way.
    std::uint64_t listGeneration_ = 0;
    KOZPaging paging_;
    // The list's end, kept across draws: its failed page is one load of the heal.
    std::shared_ptr<KOZMoreTableViewModel> moreRow_;
    std::vector<NotificationToken> observers_;
};
