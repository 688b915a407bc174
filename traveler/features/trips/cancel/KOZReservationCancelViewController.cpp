/*
 * Lets the traveller type a reason and sends the cancellation of one reservation, then moves on to
 * the finished screen. A press of the right bar button runs through rightButtonAction, request and
 * processCancelResponse, and ends in finishCancellation when the cancellation is known to be done.
 * Two flags steer that path: requesting_ covers the time a request is under way, awaiting_ the
 * time its outcome is unknown. The placeholder shares the text view with the real reason, so the
 * text colour and isPlaceHolder_ together tell the two apart. setReservation has to run before a
 * press, because the request is built from the ids it stores.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/cancel/KOZCancelFlowSupport.h"
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {
// Counted in graphemes and compared with "less than", so ten characters pass and nine do not.
constexpr std::size_t kShortestCancelReason = 10;

// The text, its placeholder colour and the colour of typed text. The same light gray is compared
// against in textViewDidBeginEditing and rightButtonAction, so a change of colour here has to be
// made there too, or the placeholder would pass for typed text.
cancel_flow::ReasonPlaceholder freeTextPlaceholder() {
    return {KOZReservationCancelViewController::placeHolderString, UIColor::lightGray(), ColorName::gray800.color()};
}
}  // namespace

KOZReservationCancelViewController::KOZReservationCancelViewController()
    : KOZViewController(std::string("KOZReservationCancelViewController")) {}

KOZReservationCancelViewController::~KOZReservationCancelViewController() = default;

// Null is ignored and leaves the earlier reservation and both ids in place. The ids are read first
// because the last line moves the pointer away.
void KOZReservationCancelViewController::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    reservationID_ = reservation->ID();
    offerID_ = reservation->offerID();
    reservation_ = std::move(reservation);
}

void KOZReservationCancelViewController::loadView() {
    // What the interface file held: the reason's text view above the table
    // of the policy row; the table ends above the keyboard.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    auto text = std::make_shared<UITextView>(CGRect{20, 20, width - 40, 160});
    text->setAccessibilityIdentifier("cancel.reason");
    text->font = ext::font::regular(15);
    root->addSubview(text);
    auto table = std::make_shared<UITableView>(CGRect{0, 200, width, root->bounds().size.height - 200});
    // The root view owns the table and the text view once they are added; the members set at the
    // end are weak and must be locked before use.
    table->setAccessibilityIdentifier("cancel.table");
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The factory makes the policy row's cell under kCancelCell, the identifier cellForRowAt
    // dequeues with. Text and font are set here once, since the single row never changes.
    table->registerCell(
        [] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, std::string(kCancelCell));
            cell->textLabel()->setText(std::string("취소 및 환불정책"));
            cell->textLabel()->setFont(ext::font::regular(15));
            cell->textLabel()->setTextColor(ColorName::gray800.color());
            cell->accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
            return cell;
        },
        std::string(kCancelCell));
    root->addSubview(table);
    using A = NSLayoutAttribute;
    // Reads as "a.first = b.second + c". For trailing and bottom edges the root therefore comes
    // first, which keeps the constants positive: root.trailing = text.trailing + 20 leaves a
    // margin of 20 on the right.
    auto pin = [](const std::shared_ptr<UIView>& a, A first, const std::shared_ptr<UIView>& b, A second, CGFloat c) {
        return std::make_shared<NSLayoutConstraint>(a, first, NSLayoutRelation::equal, b, second, 1, c);
    };
    // The reason stands 20 points below the top of the safe area, under the
    // bars over the screen, the table 20 points below it.
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Kept in a variable because the keyboard follower changes its constant later. As root.bottom
    // = table.bottom + constant, a constant of 300 ends the table 300 points above the bottom of
    // the root, and 0 brings it back down.
    auto bottom = pin(root, A::bottom, table, A::bottom, 0);
    NSLayoutConstraint::activate({text->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 20),
                                  pin(text, A::leading, root, A::leading, 20), pin(root, A::trailing, text, A::trailing, 20),
                                  text->heightAnchor().constraintEqualToConstant(160), pin(table, A::top, text, A::bottom, 20),
                                  pin(table, A::leading, root, A::leading, 0), pin(root, A::trailing, table, A::trailing, 0),
                                  bottom});
    setView(root);
    tableView = table;
    textView = text;
    tableViewBottomSpaceConstraint = bottom;
}

// Relies on loadView having set the table, the text view and the bottom constraint; the follower
// is given that constraint here.
void KOZReservationCancelViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The table ends on the keyboard's top as it shows and on the screen's
    // as it hides; the platform's one rule scrolls the input in focus into
    // sight above it. A notice without its time leaves the table as it is.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(view(), tableViewBottomSpaceConstraint),
        KOZKeyboardFollower::Duration::required);
    if (auto table = tableView.lock()) {
        table->rowHeight = UITableViewAutomaticDimension;
        table->estimatedRowHeight = 300;
        table->sectionHeaderHeight = 40;
        // Leaves 80 points of empty space to scroll into below the last row.
        table->setContentInset(UIEdgeInsets{0, 0, 80, 0});
        // The cast goes through sharedController() because the table takes a shared pointer to the
        // protocol, not a raw this.
        table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
        table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
        // Comes after the data source and delegate are set, so that the rows are asked of this
        // object.
        table->reloadData();
    }
    updateNavigation(std::optional<std::string>("취소하기"));
    updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("적용"));
    if (auto text = textView.lock()) {
        text->setDelegate(std::dynamic_pointer_cast<UITextViewDelegate>(sharedController()));
        // The text view starts out empty, so the placeholder is put in by hand; later
        // textViewDidEndEditing does it.
        showPlaceholder(*text);
    }
}

int KOZReservationCancelViewController::numberOfSections(UITableView&) { return 1; }

int KOZReservationCancelViewController::numberOfRowsInSection(UITableView&, int) { return 1; }

std::optional<std::string> KOZReservationCancelViewController::titleForHeaderInSection(UITableView&, int) {
    return std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZReservationCancelViewController::cellForRowAt(UITableView& table,
                                                                                  const IndexPath& indexPath) {
    return table.dequeueReusableCell(std::string(kCancelCell), indexPath);
}

// Ending the editing first closes the keyboard before the web page is pushed; a reason already
// typed stays in the text view. The page is chosen by offerID_, which is 0 until a reservation has
// been set.
void KOZReservationCancelViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (auto root = view()) root->endEditing(true);
    if (indexPath.section != 0) return;
    (void)navigator().push(KOZWebLink(WebViewType(WebViewType::cancelRefundRelation{offerID_})));
}

// --- the reason

void KOZReservationCancelViewController::showPlaceholder(UITextView& view) { freeTextPlaceholder().show(view); }

// Light gray means that the placeholder is showing: it is cleared and the colour switched for
// typing. Any other colour means a typed reason, which must survive when the traveller taps back
// into the field.
void KOZReservationCancelViewController::textViewDidBeginEditing(UITextView& view) {
    if (view.textColor != UIColor::lightGray()) return;
    view.setText(std::nullopt);
    view.textColor = ColorName::gray800.color();
}

// Tests for an empty text without trimming, so a text of blanks counts as typed and stays.
void KOZReservationCancelViewController::textViewDidEndEditing(UITextView& view) {
    if (view.text().empty()) showPlaceholder(view);
}

// isPlaceHolder_ starts true and is not assigned anywhere in this class; it is handed to the
// shared helper here, which also decides whether the edit goes through. rightButtonAction reads
// the flag afterwards.
bool KOZReservationCancelViewController::shouldChangeTextIn(UITextView& view, NSRange range,
                                                            const std::string& replacement) {
    return freeTextPlaceholder().shouldChange(view, range, replacement, isPlaceHolder_);
}

// --- sending

void KOZReservationCancelViewController::setRequesting(bool requesting) {
    // The flag and the button change together: the flag stops a press that still gets through, the
    // disabled button shows the traveller that a request is running.
    requesting_ = requesting;
    cancel_flow::setApplyEnabled(*this, !requesting);
}

// The checks run from the cheapest to the most particular: a request under way is dropped
// silently, an unknown outcome is explained with a notice, an unfit reason with an alert. Only
// then is anything sent. The pending check goes by reservation id, so it also holds on a fresh
// screen whose own awaiting_ is still false.
void KOZReservationCancelViewController::rightButtonAction() {
    // One cancellation per press.
    if (requesting_) return;
    // The one sent may be done: another would meet the server's refusal.
    if (awaiting_ || cancel_flow::isReservationWritePending(reservationID_)) {
        cancel_flow::showNotice(std::string(kUnconfirmedWriteMessage));
        return;
    }
    // A text view that is gone gives an empty text and counts as showing the placeholder, so the
    // press ends in the alert.
    auto text = textView.lock();
    const std::string typed = text ? text->text() : std::string();
    KOZLog("적용하기");
    // The placeholder is light-gray text of its own: it is never a reason,
    // nor is a text the placeholder state still holds.
    const bool showsPlaceholder = !text || text->textColor == UIColor::lightGray();
    // The length alone would not do, as the placeholder is itself longer than ten characters.
    // Graphemes are counted because bytes would mislead: "일정이 바뀌었어요" is 9 characters and is
    // refused although it takes 25 bytes in UTF-8; with a full stop added it is 10 and passes.
    if (isPlaceHolder_ || showsPlaceholder || text::graphemeCount(typed) < kShortestCancelReason) {
        KOZLog("사유를 자세히 입력해주세요.");
        showAlert(sharedController(), std::string("안내"), std::string("사유를 자세히 입력해주세요."),
                  UIAlertControllerStyle::alert,
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_)});
        return;
    }
    KOZLog("request [", reservationID_, "]");
    request();
}

// Checks requesting_ again because it is public and can be called without going through
// rightButtonAction. It does not check the reason, which is the caller's task.
void KOZReservationCancelViewController::request() {
    auto text = textView.lock();
    if (!text || requesting_) return;
    // Copied before sending, so that the notification later carries the reason that was sent even
    // if the text view has been edited meanwhile.
    sentReason_ = text->text();
    setRequesting(true);
    startIndicator();
    // A weak pointer, so that a running request does not keep the screen alive; an answer that
    // arrives after the screen is gone is dropped.
    std::weak_ptr<KOZReservationCancelViewController> weak =
        std::dynamic_pointer_cast<KOZReservationCancelViewController>(sharedController());
    // The four empty arguments are optional values that this screen has no input for; the reason
    // is the one detail it gives.
    KOZRequest::traveler::reservations::reservation::cancel(
        reservationID_, sentReason_, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [weak](const KOZRequestResult<KOZReservationProtocol>& result) {
            if (auto self = weak.lock()) self->processCancelResponse(result);
        });
}

// The requesting state and the indicator are reset before any branch, so no outcome leaves the
// screen locked by them. The unconfirmed error must be tested before the general one: there the
// cancellation may have been done, and reporting a plain failure would invite a second one.
void KOZReservationCancelViewController::processCancelResponse(const KOZRequestResult<KOZReservationProtocol>& result) {
    setRequesting(false);
    stopIndicator();
    if (!result && result.error().isUnconfirmed()) {
        KOZLog("취소 요청 실패");
        // awaiting_ is handed over for the helper to keep. The cast to this class holds because
        // the controller passed in is this one. Null stands for a cancellation settled without a
        // record.
        cancel_flow::awaitLostCancellation(result.error(), sharedController(), awaiting_, [](UIViewController& form) {
            static_cast<KOZReservationCancelViewController&>(form).finishCancellation(nullptr);
        });
        return;
    }
    if (!result) {
        cancel_flow::reportFailure(result.error());
        KOZLog("취소 요청 실패");
        return;
    }
    const auto& answered = *result;
    // An answer counts as success only if it carries the reservation asked for: a request for 41
    // answered with 42 ends in the failure notice. The last test covers an id that was never set,
    // where 0 would otherwise match an answer with id 0.
    if (!answered || answered->ID() != reservationID_ || reservationID_ <= 0) {
        KOZLog("취소 요청 실패");
        cancel_flow::showNotice(cancel_flow::kFailureText);
        return;
    }
    finishCancellation(answered);
}

// Reached from a direct answer and from a settled lost one. The segue goes first and calls prepare
// on the way, so the finished screen is set up before observers of the notification react.
void KOZReservationCancelViewController::finishCancellation(const std::shared_ptr<KOZReservationProtocol>& answered) {
    performSegue(ext::typeName<KOZReservationCancelFinishViewController>());
    // A settled one carries no record: the screens that show the reservation
    // read it again when the outbox tells them it settled.
    Variant::Map info{{"reservationID", Variant(reservationID_)}, {"reason", Variant(sentReason_)}};
    // The key is left out when there is no record, so observers have to look for it before using
    // it.
    if (answered) info.emplace("reservation", Variant(std::dynamic_pointer_cast<Object>(answered)));
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedCancel, nullptr,
                                             std::move(info));
}

// The identifier is the finish screen's class name, the same string finishCancellation passes to
// performSegue. Other segues go through untouched.
void KOZReservationCancelViewController::prepare(UIStoryboardSegue& segue, const std::any&) {
    if (segue.identifier() != ext::typeName<KOZReservationCancelFinishViewController>()) return;
    if (auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(segue.destination()))
        finish->finishType = FinishType::cancel;
}
