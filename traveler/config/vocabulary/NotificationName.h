#pragma once

#include <string_view>

// The names under which features tell each other about events through
// NotificationCenter::defaultCenter(), as members of the platform's
// notification-name type. The texts are the identity of the events: each is
// used letter for letter, no two are the same, and
// reservationsPresentForm is posted as "UpdateRoomList" (not
// "MessageUpdateRoomList", which is messageUpdateRoomList).
//
// updateBadge carries user information: "badge" (flag: show or hide the dot)
// and "index" (integer: the TabBarMenu raw value of the tab, -1 for all).
// The reachability names belong to the network manager (kNotificationReachable,
// kNotificationNotReachable).
namespace ext::NotificationName {

// Badges, home and search.
inline constexpr std::string_view updateBadge = "UpdateBadge";
inline constexpr std::string_view scrollToTopFromTabBar = "scrollToTopFromTabBar";
inline constexpr std::string_view homeRefresh = "HomeRefresh";
inline constexpr std::string_view homeRefreshForVisited = "HomeRefreshForVisited";
inline constexpr std::string_view mainHomeDataUpdated = "mainHomeDataUpdated";
inline constexpr std::string_view didReceivePopulars = "DidReceivePopulars";
inline constexpr std::string_view showKeyboardInSearchTab = "ShowKeyboardInSearchTab";
inline constexpr std::string_view searchChangeQuery = "SearchChangeQuery";
inline constexpr std::string_view popViewController = "PopViewController";

// The network answers again: reachability regained, or an API request
// answered after one lost for want of network or by time-out. Posted by the
// request layer (KOZNetManager) on the main thread; every failed load still
// said on a screen asks again once (traveler/ui/kit/failure), and a start
// whose first step failed tries it again.
inline constexpr std::string_view networkAnswersAgain = "NetworkAnswersAgain";

// A write whose outcome was not known (its answer lost after it left the
// phone) is settled: its account's outbox (KOZOutbox) sent it again with its
// own key and the server answered what it did, or the outbox learned it
// never can. Posted by the request layer on the main thread. User
// information: "key" (text: the write's Idempotency-Key, KOZErrorData::
// writeKey of its unconfirmed failure), "method" and "path" (texts),
// "subject" (text: the thing the write changes, declared with its endpoint:
// "account", "room:<id>", "wishes", "reservation:<id>", "review:<id>",
// "coupon", "dates", else its path), "outcome" (text: "done", the server did
// it, and "data" holds its answer's data when it has any; "refused", the
// server refused it, and "message" holds its words; "notDone", the server
// does not hold it and this write will never make it so: it never left the
// phone; "unknown", the outcome could not be learned), "runEnded" (true: a
// write held in memory only when an earlier run ended: the words may say the
// application ended).
inline constexpr std::string_view writeSettled = "WriteSettled";

// A session ended and the next began (KOZSession: a member signed in, out,
// or another in their place; the server ending a sign-in). Posted by the
// request layer on the main thread once the new session is the current
// one, before the account service has finished storing its record: what a
// screen holds for the session that ended (a live channel) ends with it.
inline constexpr std::string_view sessionChanged = "SessionChanged";

// A write entered its account's outbox or left it: screens that show a
// pending state ask KOZOutbox::pending(subject) again. User information:
// "subject" (text), "key" (text).
inline constexpr std::string_view outboxChanged = "OutboxChanged";

// Messages.
inline constexpr std::string_view messageUpdateRoomList = "MessageUpdateRoomList";

// Trips and reservations.
inline constexpr std::string_view reservationsPresentForm = "UpdateRoomList";
inline constexpr std::string_view reservationsFinishedCancel = "ReservationsFinishedCancel";
inline constexpr std::string_view reservationsFinishedCancelRequest = "ReservationsFinishedCancelRequest";
inline constexpr std::string_view reservationsFinishedPurchase = "ReservationsFinishedPurchase";
inline constexpr std::string_view reservationsUpdateList = "ReservationsUpdateList";
inline constexpr std::string_view reservationsUpdateDetail = "ReservationsUpdateDetail";
inline constexpr std::string_view reservationsWriteReview = "ReservationsWriteReview";
inline constexpr std::string_view reservationsFinishedWriteReview = "ReservationsFinishedWriteReview";
inline constexpr std::string_view reservationsDismissDetail = "ReservationsDismissDetail";

// Profile, rewards and wishes.
inline constexpr std::string_view profileUpdateCouponList = "ProfileUpdateCouponList";
inline constexpr std::string_view profileUpdatePointList = "ProfileUpdatePointList";
inline constexpr std::string_view profileCouponSetScrollView = "ProfileCouponSetScrollView";
inline constexpr std::string_view getAuth = "GetAuth";
inline constexpr std::string_view wishResult = "WishResult";

// Results of the account service's calls, posted by the authentication service.
inline constexpr std::string_view successGetAuth = "SuccessGetAuth";
inline constexpr std::string_view failureGetAuth = "FailureGetAuth";
inline constexpr std::string_view successPostAuth = "SuccessPostAuth";
inline constexpr std::string_view failurePostAuth = "FailurePostAuth";
inline constexpr std::string_view successPutAuth = "SuccessPutAuth";
inline constexpr std::string_view failurePutAuth = "FailurePutAuth";
inline constexpr std::string_view successPutUsers = "SuccessPutUsers";
inline constexpr std::string_view failurePutUsers = "FailurePutUsers";
inline constexpr std::string_view failureSignUp = "FailureSignUp";
inline constexpr std::string_view successQuit = "SuccessQuit";
inline constexpr std::string_view failureQuit = "FailureQuit";
inline constexpr std::string_view successLogin = "SuccessLogin";
inline constexpr std::string_view failureLogin = "FailureLogin";
inline constexpr std::string_view successLogout = "SuccessLogout";
inline constexpr std::string_view failureLogout = "FailureLogout";
inline constexpr std::string_view failureSyncFacebook = "FailureSyncFacebook";
inline constexpr std::string_view naverErrorOccured = "NaverErrorOccured";

}  // namespace ext::NotificationName
