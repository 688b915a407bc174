#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestBanksViewController.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZReservationProtocol;
class KOZKeyboardFollower;
class NSLayoutConstraint;

// The form that ends a reservation: cancelled outright ("취소하기", PUT
// …/cancel) while the reservation is not yet confirmed, else only asked for
// ("취소 요청", POST …/cancel-request). The traveller picks one of eight
// reasons; a reservation paid by bank transfer also needs a refund account
// (holder, bank from the picker, number). "적용" checks the reason first,
// then the refund account, and sends the reason's key with the account
// fields only when the form shows them.
//
// The first screen of the cancel flow's own presented stack: the opener sets
// `reservation` before the view loads, which fixes the mode. The bank picker
// and the finished screen are pushed on that stack; "취소" dismisses it.
//
// One request per press: "적용" is off while a request is under way. On an
// answer carrying this reservation the mode's notification is posted, then
// the finished screen opens. A failure, or an answer with no or another
// reservation, keeps the form with every entry; the traveller is told
// "서버요청에 실패하였습니다." unless the request layer has already said
// something. An answer after the screen has gone is dropped. The refund
// account never reaches the log. The mode and the refund form are decided
// here from the record the opener had; the server decides what is allowed.
// Main thread only.
class KOZReservationCancelRequestViewController : public KOZViewController,
                                                  public UITableViewDataSource,
                                                  public UITableViewDelegate,
                                                  public UITextFieldDelegate,
                                                  public KOZReservationCancelRequestBanksViewControllerDelegate {
public:
    static constexpr std::string_view kBasicCell = "kBasicCell";
    static constexpr std::string_view kAccountCell = "kAccountCell";

    // What the traveller gave for the refund; a part is none until entered.
    struct AccountInfo {
        std::optional<std::string> name;
        std::optional<std::string> bank;
        std::optional<std::string> number;
        std::optional<std::string> code;
    };

    KOZReservationCancelRequestViewController();
    ~KOZReservationCancelRequestViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<NSLayoutConstraint> tableViewBottomSpaceConstraint;

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    // Also takes the reservation's id, its offer's id and the mode. None
    // keeps what an earlier reservation gave.
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);

    std::int64_t reservationID() const { return reservationID_; }
    std::int64_t offerID() const { return offerID_; }
    int cancelReasonIndex() const { return cancelReasonIndex_; }
    bool isCancelRequest() const { return isCancelRequest_; }
    const std::vector<std::string>& reasons() const { return reasons_; }
    const std::vector<std::string>& keys() const { return keys_; }
    const AccountInfo& accountInfo() const { return accountInfo_; }
    bool isRequesting() const { return requesting_; }
    // A cancellation sent whose outcome is not known yet: the outbox settles
    // it, and 적용 meanwhile sends nothing and says so.
    bool isAwaitingOutcome() const { return awaiting_; }
    // The reservation is paid ("paid") by virtual or own account.
    bool isShowRefundForm() const;

    virtual void setupReasons();
    virtual void processCancel(const KOZRequestResult<KOZReservationProtocol>& result);
    virtual void processCancelRequest(const KOZRequestResult<KOZReservationProtocol>& result);
    void rightButtonAction() override;
    void updateSelectAction(const IndexPath& indexPath);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::optional<std::string> titleForHeaderInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITextFieldDelegate
    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    // KOZReservationCancelRequestBanksViewControllerDelegate
    void didSelectBank(const std::string& name, const std::string& code) override;

private:
    void setupTableView();
    void configureAccountCell(UITableViewCell& cell, int row);
    void setRequesting(bool requesting);
    // Both modes' answer: `failureLog` is the mode's log line.
    void processAnswer(const KOZRequestResult<KOZReservationProtocol>& result, const char* failureLog);
    // What a done cancellation goes on with, answered or settled: the
    // opener told, the finished screen shown.
    void finishCancellation(const std::shared_ptr<KOZReservationProtocol>& answered);

    std::shared_ptr<KOZReservationProtocol> reservation_;
    std::int64_t reservationID_ = 0;
    std::int64_t offerID_ = 0;
    int cancelReasonIndex_ = -1;
    bool isCancelRequest_ = false;
    std::vector<std::string> reasons_;
    std::vector<std::string> keys_;
    AccountInfo accountInfo_;
    bool requesting_ = false;
    bool awaiting_ = false;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
