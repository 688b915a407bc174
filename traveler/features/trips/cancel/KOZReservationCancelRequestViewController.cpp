/*
 * Builds and runs the form that cancels a reservation or asks for its cancellation. The mode comes
 * from the reservation's status and picks the titles, the endpoint, the notification and the
 * finished screen's type. Taps, typed text and the bank picker's answer are stored in the reason
 * index and the account info, and the table cells are drawn from those, so a cell can be reused or
 * rebuilt without losing an entry. The right button checks this state and sends it. Each answer
 * goes through one handler, which keeps the form, waits for an unknown outcome or finishes.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/cancel/KOZCancelFlowSupport.h"
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <array>
#include <utility>

namespace {

// These tags are how a reused account cell's label and field are found again: the cell factory in
// loadView sets them and configureAccountCell and didSelectBank look them up. They must differ
// from each other, and from 0, which untagged views carry.
constexpr int kCancelAccountLabelTag = 100;
constexpr int kCancelAccountFieldTag = 101;
// The field markers: which part of the refund account a field edits; also
// the names the fields go by.
constexpr const char* kCancelNameMarker = "refund.name";
constexpr const char* kCancelNumberMarker = "refund.number";

// Each pair is the text shown to the traveller and the key sent to the server. The position in the
// table is also the row number and the value of cancelReasonIndex_, so reordering pairs reorders
// the rows, and a label must stay beside its own key. The table is a function static, so the
// returned reference stays valid.
const std::array<std::pair<const char*, const char*>, 8>& cancelReasonTable() {
    static const std::array<std::pair<const char*, const char*>, 8> table{{
        {"여행자 개인 사정", "traveler_personal_reason"},
        {"모객 마감", "over_traveler"},
        {"모객 부족", "lack_traveler"},
        {"가이드 일정 불가", "guide_schedule"},
        {"가이드 무응답", "guide_no_response"},
        {"건강상의 이유", "health_problem"},
        {"재예약 진행을 위해", "retry_reservation"},
        {"천재지변(기상악화/테러/시설운휴 등)", "disaster"},
    }};
    return table;
}

// A part typed and then emptied gives the server nothing to refund to.
bool cancelAccountPartMissing(const std::optional<std::string>& part) { return !part || part->empty(); }

}  // namespace

KOZReservationCancelRequestViewController::KOZReservationCancelRequestViewController()
    : KOZViewController(std::string("KOZReservationCancelRequestViewController")) {}

// Defined here rather than in the header because keyboardFollower_ is a unique_ptr to a type the
// header only declares. Destroying it needs the full type, which this file includes.
KOZReservationCancelRequestViewController::~KOZReservationCancelRequestViewController() = default;

// Everything derived from the reservation is taken in one go, so the ids and the mode belong to
// the same record. A null argument returns before anything is touched.
void KOZReservationCancelRequestViewController::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    reservation_ = std::move(reservation);
    // Read through the member: the parameter has been moved from and is empty by now.
    reservationID_ = reservation_->ID();
    offerID_ = reservation_->offerID();
    const auto status = reservation_->status();
    // These three statuses lead to a request for cancellation, and any other status to an outright
    // one. A reservation in status confirm, for example, gets the title "취소 요청" and is sent
    // through cancelRequest.
    isCancelRequest_ = status == ReservationStatus::confirm || status == ReservationStatus::finish ||
                       status == ReservationStatus::cancel;
}

// Worked out from the payment on every call instead of being stored. The section count, the rows,
// the taps and the check before sending all ask this one method, so they agree on whether section
// 1 is the refund account or the policy row.
bool KOZReservationCancelRequestViewController::isShowRefundForm() const {
    auto payment = reservation_ ? reservation_->payment() : nullptr;
    // A payment without a status fails here too, since an empty optional never equals "paid".
    if (!payment || payment->status() != std::optional<std::string>("paid")) return false;
    const auto method = payment->paymentMethod();
    if (!method) return false;
    // The method is compared in lower case, so "VIRTUAL_ACCOUNT" also shows the form. The status
    // above is compared exactly.
    const auto lowered = text::lowercased(*method);
    return lowered == "virtual_account" || lowered == "own_account";
}

// Fills two parallel lists: reasons_[i] is the label of row i and keys_[i] the key sent for it.
// Row 1, "모객 마감", goes out as "over_traveler". An override must keep both lists the same length
// and in the same order, since one index is used for both. Clearing first keeps a second call from
// doubling the rows.
void KOZReservationCancelRequestViewController::setupReasons() {
    reasons_.clear();
    keys_.clear();
    for (const auto& [label, key] : cancelReasonTable()) {
        reasons_.emplace_back(label);
        keys_.emplace_back(key);
    }
}

void KOZReservationCancelRequestViewController::loadView() {
    // What the interface file held: the form's table above the keyboard,
    // with the basic row (radio or policy) and the refund-account row.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    auto table = std::make_shared<UITableView>(root->bounds(), UITableViewStyle::grouped);
    table->setAccessibilityIdentifier("cancel.table");
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The factories only build the fixed parts of a cell. Text, images, accessories and
    // identifiers are set in cellForRowAt, because a cell may come back for a different row.
    table->registerCell(
        [] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, std::string(kBasicCell));
            cell->textLabel()->setFont(ext::font::regular(15));
            cell->textLabel()->setTextColor(ColorName::gray800.color());
            // A reason longer than a narrow screen's row takes a second line.
            cell->textLabel()->setNumberOfLines(0);
            return cell;
        },
        std::string(kBasicCell));
    table->registerCell(
        [] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, std::string(kAccountCell));
            auto label = std::make_shared<UILabel>(CGRect{16, 12, 100, 20});
            label->setTag(kCancelAccountLabelTag);
            label->setFont(ext::font::regular(14));
            label->setTextColor(ColorName::gray500.color());
            cell->contentView()->addSubview(label);
            auto field = std::make_shared<UITextField>(CGRect{124, 8, 220, 28});
            field->setTag(kCancelAccountFieldTag);
            field->font = ext::font::regular(15);
            cell->contentView()->addSubview(field);
            // From the label's column to the row's margin, whatever the
            // screen's width.
            field->setTranslatesAutoresizingMaskIntoConstraints(false);
            const auto content = cell->contentView();
            // These constraints decide the field's width in place of the frame given above. A
            // content view 320 points wide leaves 320 - 124 - 16 = 180 points, and one 360 points
            // wide leaves 220.
            NSLayoutConstraint::activate({field->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 124),
                                          field->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
                                          field->topAnchor().constraintEqualTo(content->topAnchor(), 8),
                                          field->heightAnchor().constraintEqualToConstant(28)});
            return cell;
        },
        std::string(kAccountCell));
    // The table has to be in root before the constraints between the two are activated, as they
    // need a common ancestor.
    root->addSubview(table);

    using A = NSLayoutAttribute;
    auto pin = [](const std::shared_ptr<UIView>& a, A first, const std::shared_ptr<UIView>& b, A second) {
        return std::make_shared<NSLayoutConstraint>(a, first, NSLayoutRelation::equal, b, second, 1, 0);
    };
    // Root comes first here, so the constraint reads root.bottom = table.bottom + constant and a
    // positive constant lifts the table's end. In a view 800 points tall, a constant of 300 ends
    // the table at 500. With the two swapped, the same constant would push the table below the
    // screen. It is kept apart from the others because the keyboard follower changes it.
    auto bottom = pin(root, A::bottom, table, A::bottom);
    NSLayoutConstraint::activate({pin(table, A::top, root, A::top), pin(table, A::leading, root, A::leading),
                                  pin(root, A::trailing, table, A::trailing), bottom});
    setView(root);
    // Both members are weak and do not keep the objects alive, which is why setupTableView and the
    // others lock the table and check it before use.
    tableView = table;
    tableViewBottomSpaceConstraint = bottom;
}

void KOZReservationCancelRequestViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The table ends on the keyboard's top as it shows and on the screen's
    // as it hides; the platform's one rule scrolls the input in focus into
    // sight above it.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(view(), tableViewBottomSpaceConstraint));
    // Has to come before setupTableView, whose reload counts the rows from reasons_.
    setupReasons();
    updateNavigation(std::optional<std::string>(isCancelRequest_ ? "취소 요청" : "취소하기"));
    updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("적용"));
    setupTableView();
}

// Hands the table its row sizing and this controller as data source and delegate. The reload comes
// last so that it asks a data source that is already in place.
void KOZReservationCancelRequestViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 45;
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->reloadData();
}

// Runs on each appearance, so coming back from the bank picker posts the screen view again.
void KOZReservationCancelRequestViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.request_cancel().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::request_cancel.identifier()));
}

// --- table

int KOZReservationCancelRequestViewController::numberOfSections(UITableView&) { return isShowRefundForm() ? 3 : 2; }

// With the refund form the sections are reasons, account and policy, holding 8, 3 and 1 rows with
// the standard reasons. Without it they are reasons and policy, with 8 and 1. The policy row is
// therefore in section 2 or section 1, and is handled as whatever is left after the other two.
int KOZReservationCancelRequestViewController::numberOfRowsInSection(UITableView&, int section) {
    if (section == 0) return static_cast<int>(reasons_.size());
    if (section == 1 && isShowRefundForm()) return 3;
    return 1;
}

std::optional<std::string> KOZReservationCancelRequestViewController::titleForHeaderInSection(UITableView&,
                                                                                              int section) {
    if (section == 0) return std::string(isCancelRequest_ ? "취소요청 사유" : "취소 사유");
    if (section == 1 && isShowRefundForm()) return std::string("환불 정보");
    return std::nullopt;
}

// Draws a row purely from the stored state. The account test must come first, because section 1 is
// the policy row when no refund form is shown.
std::shared_ptr<UITableViewCell> KOZReservationCancelRequestViewController::cellForRowAt(UITableView& table,
                                                                                         const IndexPath& indexPath) {
    if (indexPath.section == 1 && isShowRefundForm()) {
        auto cell = table.dequeueReusableCell(std::string(kAccountCell), indexPath);
        configureAccountCell(*cell, indexPath.row);
        return cell;
    }
    auto cell = table.dequeueReusableCell(std::string(kBasicCell), indexPath);
    if (indexPath.section == 0 && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < reasons_.size()) {
        // Reason rows and the policy row share one reusable cell type, so each sets what the other
        // may have left behind. Without this reset a reason could keep the policy row's arrow, and
        // without the cleared image below the policy row could show a radio button.
        cell->accessoryType = UITableViewCellAccessoryType::none;
        cell->textLabel()->setText(reasons_[static_cast<std::size_t>(indexPath.row)]);
        cell->imageView()->setImage(
            UIImage::named(cancelReasonIndex_ == indexPath.row ? "ic_radio_selected" : "ic_radiobt"));
        return cell;
    }
    cell->imageView()->setImage(nullptr);
    cell->textLabel()->setText(std::string("취소 및 환불정책"));
    cell->accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    return cell;
}

// Fills one of the three account rows: 0 is the holder, 1 the bank, anything else the number. The
// text comes from accountInfo_, so an entry that was scrolled out of sight returns with its row.
void KOZReservationCancelRequestViewController::configureAccountCell(UITableViewCell& cell, int row) {
    cell.accessoryType = UITableViewCellAccessoryType::none;
    // Cleared for every row because only the bank row sets an identifier and an arrow on the cell
    // itself. A cell reused from it would otherwise still pass for the bank row.
    cell.setAccessibilityIdentifier("");
    auto label = std::dynamic_pointer_cast<UILabel>(cell.viewWithTag(kCancelAccountLabelTag));
    auto field = std::dynamic_pointer_cast<UITextField>(cell.viewWithTag(kCancelAccountFieldTag));
    if (!label || !field) return;
    // Makes this controller hear each edit through shouldChangeCharactersIn, the one place where
    // the holder's name and the account number are stored.
    field->setDelegate(std::dynamic_pointer_cast<UITextFieldDelegate>(sharedController()));
    if (row == 0) {
        label->setText(std::string("계좌 소유주명"));
        field->setEnabled(true);
        field->setPlaceholder(std::string("홍길동"));
        field->setText(accountInfo_.name);
        field->keyboardType = UIKeyboardType::defaultType;
        // More than a label for the screen: shouldChangeCharactersIn reads this identifier to
        // decide which part of the account an edit belongs to. The number row below depends on its
        // marker in the same way.
        field->setAccessibilityIdentifier(kCancelNameMarker);
    } else if (row == 1) {
        label->setText(std::string("은행"));
        // The bank is not typed. It comes from the picker, which a tap on this row opens, so that
        // its name and code stay a pair.
        field->setEnabled(false);
        field->setPlaceholder(std::nullopt);
        field->setText(accountInfo_.bank);
        // Not a marker: a reused field must not keep the name's or the number's.
        field->setAccessibilityIdentifier("refund.bankName");
        cell.setAccessibilityIdentifier("refund.bank");
        cell.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    } else {
        label->setText(std::string("계좌번호"));
        field->setEnabled(true);
        field->setPlaceholder(std::string("000000000000 (-없이 입력)"));
        field->setText(accountInfo_.number);
        field->keyboardType = UIKeyboardType::numberPad;
        field->setAccessibilityIdentifier(kCancelNumberMarker);
    }
}

void KOZReservationCancelRequestViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Ends any text entry first, so the keyboard is gone before a picker or web page opens.
    if (auto root = view()) root->endEditing(true);
    if (indexPath.section == 0) {
        if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= reasons_.size()) return;
        // Must run before the index is stored, as it reads the old index to find the row to
        // unmark.
        updateSelectAction(indexPath);
        cancelReasonIndex_ = indexPath.row;
        return;
    }
    if (indexPath.section == 1 && isShowRefundForm()) {
        // The holder and number rows only hold their fields.
        if (indexPath.row == 1) performSegue(ext::typeName<KOZReservationCancelRequestBanksViewController>());
        return;
    }
    (void)navigator().push(KOZWebLink(WebViewType(WebViewType::cancelRefundRelation{offerID_})));
}

// Moves the radio mark without a reload. With row 2 chosen and row 5 tapped, row 2 gets the empty
// image and row 5 the selected one. Unmarking comes first so that tapping the chosen row again
// leaves it marked. A row that has no cell at the moment is skipped, and cellForRowAt draws it
// from cancelReasonIndex_ when it next appears.
void KOZReservationCancelRequestViewController::updateSelectAction(const IndexPath& indexPath) {
    auto table = tableView.lock();
    if (!table) return;
    if (cancelReasonIndex_ >= 0)
        if (auto previous = table->cellForRow(IndexPath{cancelReasonIndex_, 0}))
            previous->imageView()->setImage(UIImage::named("ic_radiobt"));
    if (auto tapped = table->cellForRow(indexPath)) tapped->imageView()->setImage(UIImage::named("ic_radio_selected"));
}

// --- refund account

bool KOZReservationCancelRequestViewController::shouldChangeCharactersIn(UITextField& field, NSRange range,
                                                                         const std::string& replacement) {
    // The field still holds the old text at this point, so the result of the edit is worked out
    // here. Typing "3" after "12" stores "123". Deleting everything stores an empty string rather
    // than none, which cancelAccountPartMissing treats the same way.
    const auto updated = field.textAfterReplacing(range, replacement);
    if (!updated) return true;
    const auto& marker = field.accessibilityIdentifier();
    if (marker == kCancelNameMarker) accountInfo_.name = *updated;
    else if (marker == kCancelNumberMarker) accountInfo_.number = *updated;
    return true;
}

// Stores the name and the code together, since rightButtonAction asks for both. The name is what
// the row shows, and the code, such as "03", is what is sent.
void KOZReservationCancelRequestViewController::didSelectBank(const std::string& name, const std::string& code) {
    accountInfo_.bank = name;
    accountInfo_.code = code;
    auto table = tableView.lock();
    // Row 1 of section 1 is the bank row. It may have no cell just now; the stored name is then
    // drawn by configureAccountCell later.
    auto cell = table ? table->cellForRow(IndexPath{1, 1}) : nullptr;
    if (auto field = cell ? std::dynamic_pointer_cast<UITextField>(cell->viewWithTag(kCancelAccountFieldTag)) : nullptr) {
        field->setText(name);
        field->setEnabled(false);
    }
}

// --- sending

void KOZReservationCancelRequestViewController::setRequesting(bool requesting) {
    // The flag and the button change together. The flag alone already stops a second send in
    // rightButtonAction, and the disabled button shows it to the traveller.
    requesting_ = requesting;
    cancel_flow::setApplyEnabled(*this, !requesting);
}

// Checks in a fixed order and stops at the first that fails: a request under way, an earlier one
// with an unknown outcome, the reason, then the refund account. Nothing is changed or sent until
// all of them pass.
void KOZReservationCancelRequestViewController::rightButtonAction() {
    // One cancellation per press: a second press while the first is under
    // way would send it again.
    if (requesting_) return;
    // The one sent may be done: another would meet the server's refusal of
    // a reservation already cancelled, or cancel with other details.
    if (awaiting_ || cancel_flow::isReservationWritePending(reservationID_)) {
        cancel_flow::showNotice(std::string(kUnconfirmedWriteMessage));
        return;
    }
    // The index is -1 until a reason is tapped. The upper bound is checked against keys_ because
    // that list is subscripted below.
    if (cancelReasonIndex_ < 0 || static_cast<std::size_t>(cancelReasonIndex_) >= keys_.size()) {
        KOZLog("사유를 선택해주세요");
        cancel_flow::showNotice("사유를 선택해주세요.");
        return;
    }
    // These stay empty when the refund form is not shown, so such a request carries no account
    // details.
    std::optional<std::string> bankCode, accountNumber, receiverName;
    if (isShowRefundForm()) {
        if (cancelAccountPartMissing(accountInfo_.name) || cancelAccountPartMissing(accountInfo_.bank) ||
            cancelAccountPartMissing(accountInfo_.number) || cancelAccountPartMissing(accountInfo_.code)) {
            cancel_flow::showNotice("환불 정보를 정확히 입력해주세요.");
            return;
        }
        // The bank's name is required above but not sent; the code stands for it.
        bankCode = accountInfo_.code;
        accountNumber = accountInfo_.number;
        receiverName = accountInfo_.name;
    }
    const std::string reasonItem = keys_[static_cast<std::size_t>(cancelReasonIndex_)];
    // Set before the request starts, so that the answer's setRequesting(false) is always the later
    // of the two and the button cannot be left off.
    setRequesting(true);
    startIndicator();
    // The callbacks hold the screen weakly, so a pending request does not keep it alive after it
    // is dismissed.
    std::weak_ptr<KOZReservationCancelRequestViewController> weak =
        std::dynamic_pointer_cast<KOZReservationCancelRequestViewController>(sharedController());
    using Endpoint = KOZRequest::traveler::reservations::reservation;
    if (isCancelRequest_) {
        Endpoint::cancelRequest(reservationID_, std::nullopt, reasonItem, bankCode, accountNumber, receiverName,
                                [weak](const KOZRequestResult<KOZReservationProtocol>& result) {
                                    if (auto self = weak.lock()) self->processCancelRequest(result);
                                });
    } else {
        Endpoint::cancel(reservationID_, std::nullopt, reasonItem, bankCode, accountNumber, receiverName,
                         [weak](const KOZRequestResult<KOZReservationProtocol>& result) {
                             if (auto self = weak.lock()) self->processCancel(result);
                         });
    }
}

// The two modes differ here only in the log line. What else sets them apart is decided in
// finishCancellation from isCancelRequest_.
void KOZReservationCancelRequestViewController::processCancel(const KOZRequestResult<KOZReservationProtocol>& result) {
    processAnswer(result, "취소하기 실패");
}

void KOZReservationCancelRequestViewController::processCancelRequest(
    const KOZRequestResult<KOZReservationProtocol>& result) {
    processAnswer(result, "취소 요청 실패");
}

// Sorts an answer into four cases: outcome unknown, failed, answered with something other than
// this reservation, and done. Only the last goes straight on to finishCancellation.
void KOZReservationCancelRequestViewController::processAnswer(const KOZRequestResult<KOZReservationProtocol>& result,
                                                              const char* failureLog) {
    // Done before the cases are told apart, so the form is usable again on every path. After an
    // unknown outcome it is awaiting_ or the pending write, not this flag, that holds back another
    // send.
    setRequesting(false);
    stopIndicator();
    // Tested before the general failure, which would otherwise report a cancellation as failed
    // although the server may have carried it out.
    if (!result && result.error().isUnconfirmed()) {
        KOZLog(failureLog);
        // The callback finishes with no record, as there is no answer to pass on. Its cast relies
        // on the form being the controller handed over here, which is this class.
        cancel_flow::awaitLostCancellation(result.error(), sharedController(), awaiting_, [](UIViewController& form) {
            static_cast<KOZReservationCancelRequestViewController&>(form).finishCancellation(nullptr);
        });
        return;
    }
    if (!result) {
        cancel_flow::reportFailure(result.error());
        KOZLog(failureLog);
        return;
    }
    const auto& answered = *result;
    // An answer counts only if it carries the same id as the reservation sent. The last test
    // rejects an id of 0, the value before any reservation is set, even if the answer's id is 0 as
    // well.
    if (!answered || answered->ID() != reservationID_ || reservationID_ <= 0) {
        KOZLog(failureLog);
        // The server did not confirm this reservation's cancellation.
        cancel_flow::showNotice(cancel_flow::kFailureText);
        return;
    }
    finishCancellation(answered);
}

// Reached from a direct answer and from a cancellation settled later. It posts the notification
// before opening the finished screen, and the data always has "reservationID" and "type", with
// "reservation" only for a direct answer.
void KOZReservationCancelRequestViewController::finishCancellation(
    const std::shared_ptr<KOZReservationProtocol>& answered) {
    // A settled one carries no record: the screens that show the reservation
    // read it again when the outbox tells them it settled.
    Variant::Map info{{"reservationID", Variant(reservationID_)}};
    if (answered) info.emplace("reservation", Variant(std::dynamic_pointer_cast<Object>(answered)));
    if (isCancelRequest_) {
        info.emplace("type", Variant(std::string("CancelRequest")));
        NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedCancelRequest, nullptr,
                                                 std::move(info));
    } else {
        // Carries the label the traveller saw, not the key, and only in the outright mode. The
        // subscript needs no check here: nothing is sent without a valid index, and didSelectRowAt
        // stores only rows within reasons_.
        info.emplace("reason", Variant(reasons_[static_cast<std::size_t>(cancelReasonIndex_)]));
        info.emplace("type", Variant(std::string("Cancel")));
        NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedCancel, nullptr,
                                                 std::move(info));
    }
    // Leads to prepare, which gives the new screen its finish type.
    performSegue(ext::typeName<KOZReservationCancelFinishViewController>());
}

// Sets up the next screen before it is shown, told apart by the type names that performSegue was
// called with. The bank picker gets this form as its delegate, without which a chosen bank would
// never reach didSelectBank. The finished screen gets the mode.
void KOZReservationCancelRequestViewController::prepare(UIStoryboardSegue& segue, const std::any&) {
    const auto& identifier = segue.identifier();
    if (identifier == ext::typeName<KOZReservationCancelRequestBanksViewController>()) {
        if (auto picker = std::dynamic_pointer_cast<KOZReservationCancelRequestBanksViewController>(segue.destination()))
            picker->delegate = std::dynamic_pointer_cast<KOZReservationCancelRequestBanksViewControllerDelegate>(
                sharedController());
    } else if (identifier == ext::typeName<KOZReservationCancelFinishViewController>()) {
        if (auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(segue.destination()))
            finish->finishType = isCancelRequest_ ? FinishType::cancelRequest : FinishType::cancel;
    }
}
