#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KOZReservationProtocol;
class KOZKeyboardFollower;
class NSLayoutConstraint;

// The older cancel screen: the traveller writes the reason (at least ten
// characters as a reader counts them, spaces included, nothing trimmed) and
// "적용" cancels the reservation outright (PUT …/cancel with "reason" only,
// whatever the payment). A row opens the offer's cancellation rules.
//
// A scene of "Reservation" that nothing opens; a presenter sets
// `reservation` before the view loads and shows the screen in a navigation
// stack, onto which the finished screen is pushed on success, before
// "ReservationsFinishedCancel" is posted. The placeholder is the text view's
// own text in light gray and is never sent: `isPlaceHolder()` says whether
// a reason has been typed. One request per press; a failure or an answer
// without this reservation keeps the screen and the reason and tells the
// traveller. Main thread only.
class KOZReservationCancelViewController : public KOZViewController,
                                           public UITableViewDataSource,
                                           public UITableViewDelegate,
                                           public UITextViewDelegate {
public:
    static constexpr std::string_view placeHolderString =
        "취소 사유를 간단히 적어주세요. 여행자님의 의견을 반영하여 더 좋은 코주나 서비스를 만들겠습니다.";
    static constexpr std::string_view kCancelCell = "kCancelCell";

    KOZReservationCancelViewController();
    ~KOZReservationCancelViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UITextView> textView;
    std::weak_ptr<NSLayoutConstraint> tableViewBottomSpaceConstraint;

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    // Also takes the reservation's id and its offer's id; none keeps them.
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);
    std::int64_t reservationID() const { return reservationID_; }
    std::int64_t offerID() const { return offerID_; }
    bool isPlaceHolder() const { return isPlaceHolder_; }
    bool isRequesting() const { return requesting_; }
    // The cancellation sent is not known yet: the outbox settles it, and
    // 적용 meanwhile sends nothing and says so.
    bool isAwaitingOutcome() const { return awaiting_; }

    virtual void processCancelResponse(const KOZRequestResult<KOZReservationProtocol>& result);
    virtual void request();
    void rightButtonAction() override;

    void loadView() override;
    void viewDidLoad() override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::optional<std::string> titleForHeaderInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITextViewDelegate
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) override;

private:
    void showPlaceholder(UITextView& view);
    void setRequesting(bool requesting);
    // A done cancellation, answered (with its record) or settled (without).
    void finishCancellation(const std::shared_ptr<KOZReservationProtocol>& answered);

    std::shared_ptr<KOZReservationProtocol> reservation_;
    std::int64_t reservationID_ = 0;
    std::int64_t offerID_ = 0;
    bool isPlaceHolder_ = true;
    bool requesting_ = false;
    bool awaiting_ = false;
    // The reason of the request under way, for the notification.
    std::string sentReason_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
