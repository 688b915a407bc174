#include "traveler/features/messaging/KOZAskListViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/messaging/KOZAskListTableViewCell.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <algorithm>

namespace {

constexpr CGFloat kAskListEstimatedRowHeight = 66;

std::string chatScreenIdentifier() { return ext::typeName<KOZMessageDetailViewController>(); }

}  // namespace

KOZAskListViewController::KOZAskListViewController()
    : refreshControl(std::make_shared<UIRefreshControl>()),
      backgroundView(KOZEmptyBackgroundView::make()),
      state{State::Kind::notLoaded, isLogin()} {
    loadFailureView = KOZLoadFailureView::make("askList.loadFailure");
}

KOZAskListViewController::~KOZAskListViewController() {
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZAskListViewController::registerStoryboard() {
    const std::string ask(Storyboard::ask.filename());
    UIStoryboard::registerScene(ask, ext::typeName<KOZAskListViewController>(),
                                [] { return std::make_shared<KOZAskListViewController>(); });
    UIStoryboardSegue::registerSegue<KOZAskListViewController>(chatScreenIdentifier(), [ask] {
        // The chat's own scene when the application has registered it.
        if (UIStoryboard::hasScene(ask, chatScreenIdentifier()))
            return UIStoryboard(ask).instantiateViewController(chatScreenIdentifier());
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZMessageDetailViewController>());
    });
}

void KOZAskListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("askList.table");
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // The storyboard's prototype row.
    table->registerNib(ext::nibName<KOZAskListTableViewCell>(), std::string(kKOZAskListTableViewCell));
    view()->addSubview(table);
    tableView = table;
    std::weak_ptr<KOZAskListViewController> again =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    // Asked again, it joins the first page on its way (the badge's, asked
    // by the same heal): one question once.
    loadFailureView->attach(table, [again] {
        if (auto self = again.lock()) self->request(false, true);
    });

    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->request(false);
        },
        UIControlEvents::valueChanged);
    table->addSubview(refreshControl);
    setupTableView();
    registerNotification();
    updateNavigation(std::optional<std::string>("메시지"));
    startIndicator();
    request(false, true);
}

void KOZAskListViewController::setupTableView() {
    if (auto table = tableView.lock()) {
        table->rowHeight = UITableViewAutomaticDimension;
        table->estimatedRowHeight = kAskListEstimatedRowHeight;
        table->setBackgroundView(backgroundView);
        table->registerNib(kKOZMoreTableViewCell(), kKOZMoreTableViewCell());
    }
    backgroundView->setType(KOZEmptyBackgroundView::ListType::message);
    updateTableView();
}

void KOZAskListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    setCurrentShowingRoomID(std::nullopt);
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    setStatusBarStyleDefault();
    if (state.kind == State::Kind::isLoading) return;
    if (state.isLogin != isLogin()) {
        state = State{State::Kind::notLoaded, isLogin()};
        loadFailureView->hide();
        request(false);
        return;
    }
    (void)loadFailureView->retry();
}

void KOZAskListViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.message().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::message.identifier()));
}

void KOZAskListViewController::registerNotification() {
    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    auto& center = NotificationCenter::defaultCenter();
    const auto observe = [&](std::string_view name, void (KOZAskListViewController::*handler)()) {
        observers_.push_back(center.addObserver(std::string(name), nullptr, [weak, handler](const Notification&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        }));
    };
    namespace N = ext::NotificationName;
    observe(N::successLogin, &KOZAskListViewController::didSuccessLogin);
    observe(N::successLogout, &KOZAskListViewController::didSuccessLogout);
    observe(N::messageUpdateRoomList, &KOZAskListViewController::refresh);
    observers_.push_back(center.addObserver(std::string(N::writeSettled), nullptr, [weak](const Notification& note) {
        if (auto self = weak.lock()) self->roomDeletionSettled(note);
    }));
}

void KOZAskListViewController::roomDeletionSettled(const Notification& settled) {
    const auto text = [&](const char* name) -> std::string {
        const auto found = settled.userInfo.find(name);
        const std::string* value = found == settled.userInfo.end() ? nullptr : found->second.text();
        return value ? *value : std::string();
    };
    constexpr std::string_view kRoomSubject = "room:";
    const std::string subject = text("subject");
    if (text("method") != "DELETE" || !subject.starts_with(kRoomSubject)) return;
    const std::string deleted = subject.substr(kRoomSubject.size());
    if (text("outcome") != "done") {
        // The room stays where the server keeps it; the application says why.
        if (isViewLoaded()) request(false);
        return;
    }
    const auto found = std::find_if(rooms.begin(), rooms.end(), [&](const std::shared_ptr<KOZRoomProtocol>& room) {
        return room && room->ID() == deleted;
    });
    if (found == rooms.end()) return;
    rooms.erase(found);
    if (auto table = tableView.lock()) table->reloadData();
    checkUnreadMessage();
    updateTableView();
    // The room gone from the list on the screen is the outcome told.
    if (KOZWriteTeller::isShown(*this)) KOZWriteSettlement::markTold(text("key"));
}

void KOZAskListViewController::didSuccessLogin() { request(false); }

void KOZAskListViewController::didSuccessLogout() {
    // The rooms of the session that ended must not come back with a late answer.
    if (state.kind == State::Kind::isLoading) {
        ++listGeneration_;
        state = State{State::Kind::notLoaded, isLogin()};
        refreshControl->endRefreshing();
        stopIndicator();
    }
    rooms.clear();
    paging_ = KOZPaging();
    moreRow_.reset();
    loadFailureView->hide();
    if (auto table = tableView.lock()) table->reloadData();
    updateTableView();
}

void KOZAskListViewController::refresh() { request(false); }

void KOZAskListViewController::request(bool isMore, bool joins) {
    // A further page goes out when the paging rule lets it; a first page
    // always does, and whatever was on its way is answered for nothing.
    const auto ask = paging_.ask(isMore);
    if (!ask) return;
    state = State{State::Kind::isLoading, isLogin()};
    std::optional<double> cursor;
    if (!ask->isFirst() && !rooms.empty() && rooms.back()) cursor = rooms.back()->currentChattedAt();
    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    const auto generation = ++listGeneration_;
    auto answered = [weak, ask = *ask, generation](const KOZRequestResult<KOZRoomsProtocol>& result) {
            auto self = weak.lock();
            if (!self || self->listGeneration_ != generation) return;
            // Paged by a cursor: a full page says another may follow; a
            // further page counts only the rooms not held yet.
            const auto read = [&](const KOZRoomsProtocol& answer) {
                const auto page = answer.rooms();
                const bool full = static_cast<int>(page.size()) >= GET_RESPONSE_COUNT;
                return cursorPagingAnswer(ask, full, self->rooms, page, KOZSameID());
            };
            const auto ended = [&self] {
                // Nothing new: the rooms stay and paging ends.
                self->processRequest(KOZRequestResult<KOZRoomsProtocol>(std::shared_ptr<KOZRoomsProtocol>()), true);
            };
            if (admitAnswer(self->paging_, ask, result, read, ended)) self->processRequest(result, !ask.isFirst());
    };
    // The first page is the one the messages badge reads too: as the view
    // loads (with the launch's badge check), asked once for both.
    if (cursor) KOZRequest::messenger::rooms::list(cursor, std::move(answered));
    else askFirstRoomsPage(std::move(answered), joins ? RoomsPageAsk::joins : RoomsPageAsk::fresh);
}

void KOZAskListViewController::processRequest(const KOZRequestResult<KOZRoomsProtocol>& result, bool isMore) {
    refreshControl->endRefreshing();
    stopIndicator();
    state = State{State::Kind::loaded, isLogin()};
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (!isMore && rooms.empty()) {
            loadFailureView->show(result.error());
            hearTheNextFirstPage();
        }
        // The list's end says a failed page in place of its loader.
        if (isMore)
            if (auto table = tableView.lock()) table->reloadData();
    } else {
        loadFailureView->hide();
        if (*result) {
            auto page = (*result)->rooms();
            if (!isMore) rooms.clear();
            // A further page adds only the rooms not held yet: a server that
            // repeats its page lists nobody twice.
            appendUnheld(rooms, std::move(page), isMore, KOZSameID());
        }
        if (auto table = tableView.lock()) table->reloadData();
        checkUnreadMessage();
    }
    updateTableView();
}

void KOZAskListViewController::hearTheNextFirstPage() {
    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    const auto generation = listGeneration_;
    hearNextRoomsPage([weak, generation](const KOZRequestResult<KOZRoomsProtocol>& result) {
        auto self = weak.lock();
        // Asked itself since (or signed out): its own answer decides.
        if (!self || self->listGeneration_ != generation || self->paging_.isLoading()) return;
        if (!result || !*result) {
            self->hearTheNextFirstPage();
            return;
        }
        const auto page = (*result)->rooms();
        self->paging_.adoptFirstPage(
            {1, static_cast<int>(page.size()) >= GET_RESPONSE_COUNT ? 2 : 1, page.size()});
        self->processRequest(result, false);
    });
}

void KOZAskListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The traveller's drag lets a failed page be asked again.
    if (paging_.resume()) request(true);
}

void KOZAskListViewController::updateTableView() {
    // Shown only while there is no room: never behind rooms a failed or
    // running load left on screen.
    backgroundView->setHidden(!rooms.empty() || loadFailureView->isShowing());
}

void KOZAskListViewController::checkUnreadMessage() {
    const auto& me = loginUser();
    bool unread = false;
    if (me) {
        unread = std::any_of(rooms.begin(), rooms.end(), [&](const std::shared_ptr<KOZRoomProtocol>& room) {
            auto members = room ? room->members() : std::nullopt;
            if (!members) return false;
            return std::any_of(members->begin(), members->end(), [&](const std::shared_ptr<KOZRoomMemberProtocol>& m) {
                auto user = m ? m->user() : nullptr;
                return user && user->ID() == me->ID() && m->hasNewMessage();
            });
        });
    }
    setNewMessage(unread);
}

void KOZAskListViewController::requestDeleteRoom(const std::string& roomID) {
    startIndicator();
    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    KOZRequest::messenger::rooms::delete_(roomID, [weak, roomID](const KOZRequestResult<KOZRoomsProtocol>& result) {
        if (auto self = weak.lock()) self->processDeleteRoom(result, roomID);
    });
}

void KOZAskListViewController::processDeleteRoom(const KOZRequestResult<KOZRoomsProtocol>& result,
                                                 const std::string& deletedRoomID) {
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (result.error().isUnconfirmed()) awaitRoomDeleted(result.error(), deletedRoomID);
        return;
    }
    dropRoom(deletedRoomID);
}

namespace {
constexpr std::string_view kRoomDeleted = "대화방이 삭제되었습니다.";
}  // namespace

// Lost on every try, the room may be gone on the server: the list is read
// again and shows what the server holds. Once the outbox settles the
// deletion, the list shown tells it (KOZWriteTeller, the "checking" alert
// closed first): done, the room goes and "대화방이 삭제되었습니다." says so;
// refused, the server's words. A list not shown leaves it to the
// application.
void KOZAskListViewController::awaitRoomDeleted(const KOZErrorData& unconfirmed, const std::string& roomID) {
    request(false);
    KOZWriteTeller::Telling telling;
    telling.done = [roomID](UIViewController& screen) {
        if (auto* list = dynamic_cast<KOZAskListViewController*>(&screen)) list->dropRoom(roomID);
        std::make_shared<KOZToast>(std::string(kRoomDeleted))->show();
    };
    KOZWriteTeller::tell(unconfirmed, sharedController(), std::move(telling));
}

void KOZAskListViewController::dropRoom(const std::string& roomID) {
    const auto found = std::find_if(rooms.begin(), rooms.end(), [&](const std::shared_ptr<KOZRoomProtocol>& room) {
        return room && room->ID() == roomID;
    });
    if (found != rooms.end()) {
        rooms.erase(found);
        if (auto table = tableView.lock()) table->reloadData();
    }
    // The deleted room may have held the only unread message.
    checkUnreadMessage();
    updateTableView();
}

std::shared_ptr<KOZRoomProtocol> KOZAskListViewController::roomAt(int row) const {
    if (row < 0 || row >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<std::size_t>(row)];
}

int KOZAskListViewController::numberOfSections(UITableView&) { return 2; }

int KOZAskListViewController::numberOfRowsInSection(UITableView&, int section) {
    if (section == 0) return static_cast<int>(rooms.size());
    return section == 1 && isMoreData() ? 1 : 0;
}

std::shared_ptr<UITableViewCell> KOZAskListViewController::cellForRowAt(UITableView& table,
                                                                        const IndexPath& indexPath) {
    if (indexPath.section == 1) {
        if (!moreRow_) {
            std::weak_ptr<KOZAskListViewController> weak =
                std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
            auto watch = pagingWatch(weak, &KOZAskListViewController::paging_);
            moreRow_ = std::make_shared<KOZMoreTableViewModel>(
                true,
                [weak] {
                    if (auto self = weak.lock()) self->request(true);
                },
                [weak, mayAsk = std::move(watch.mayAsk)] {
                    auto self = weak.lock();
                    return !self || self->state.kind != State::Kind::loaded || !mayAsk();
                });
            // A failed page says so in the loader's place until a drag or
            // the heal asks it again.
            moreRow_->failed = std::move(watch.failed);
            moreRow_->resume = std::move(watch.resume);
        }
        return moreRow_->cellForTableView(table, indexPath);
    }
    auto cell = std::dynamic_pointer_cast<KOZAskListTableViewCell>(
        table.dequeueReusableCell(std::string(kKOZAskListTableViewCell), indexPath));
    if (!cell) return nullptr;
    cell->setRoom(roomAt(indexPath.row));
    cell->setIsLast(indexPath.row + 1 == numberOfRowsInSection(table, indexPath.section));
    return cell;
}

bool KOZAskListViewController::canEditRowAt(UITableView&, const IndexPath& indexPath) {
    return indexPath.section == 0 && roomAt(indexPath.row) != nullptr;
}

void KOZAskListViewController::commitEditingStyle(UITableView&, UITableViewCellEditingStyle editingStyle,
                                                  const IndexPath&) {
    KOZLog("style: " + std::to_string(static_cast<int>(editingStyle)));
}

std::optional<std::vector<std::shared_ptr<UITableViewRowAction>>> KOZAskListViewController::editActionsForRowAt(
    UITableView&, const IndexPath& indexPath) {
    if (indexPath.section != 0) return std::nullopt;
    std::weak_ptr<KOZAskListViewController> weak =
        std::dynamic_pointer_cast<KOZAskListViewController>(sharedController());
    auto remove = std::make_shared<UITableViewRowAction>(
        UITableViewRowActionStyle::default_, std::string(" 삭제 "),
        [weak](UITableViewRowAction&, const IndexPath& path) {
            auto self = weak.lock();
            auto room = self ? self->roomAt(path.row) : nullptr;
            if (room) self->requestDeleteRoom(room->ID());
        });
    remove->backgroundColor = ColorName::red300.color();
    return std::vector<std::shared_ptr<UITableViewRowAction>>{remove};
}

void KOZAskListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section != 0 || !roomAt(indexPath.row)) return;
    performSegue(chatScreenIdentifier(), indexPath);
    KOZStatistics2::Event::make.select_message("message").post();
}

void KOZAskListViewController::prepare(UIStoryboardSegue& segue, const std::any& sender) {
    if (segue.identifier() != chatScreenIdentifier()) return;
    auto chat = std::dynamic_pointer_cast<KOZMessageDetailViewController>(segue.destinationFirstController());
    const auto* path = std::any_cast<IndexPath>(&sender);
    auto room = path ? roomAt(path->row) : nullptr;
    if (chat && room) chat->setRoom(room);
}
