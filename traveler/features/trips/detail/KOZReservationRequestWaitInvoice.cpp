/*
 * Lays out a message screen in code, keeps a hint inside the text view's own text, and sends what
 * was typed as one request at a time. loadView stores weak handles to the text view and the bottom
 * constraint, and viewDidLoad needs both to attach the delegate, the hint and the keyboard
 * follower. The text colour is the only record of whether the hint shows, so the editing callbacks
 * change text and colour together and request() checks the colour before sending. The answer
 * reaches processResult, which clears the busy flag and then shows a toast or dismisses.
 */
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {
// Must stay different from the hint's light gray, or typed text would be taken for the hint and
// never sent.
UIColor waitInvoiceTypedColor() { return ColorName::gray800.color(); }
}  // namespace

KOZReservationRequestWaitInvoice::KOZReservationRequestWaitInvoice()
    : KOZViewController(std::string("KOZReservationRequestWaitInvoice")) {}

KOZReservationRequestWaitInvoice::~KOZReservationRequestWaitInvoice() = default;

void KOZReservationRequestWaitInvoice::loadView() {
    // What the interface file held: a white screen whose outer view holds the
    // text view, starts below the navigation bar and ends above the keyboard.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    auto outer = std::make_shared<UIView>(root->bounds());
    outer->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(outer);
    auto text = std::make_shared<UITextView>(CGRect{20, 20, root->bounds().size.width - 40,
                                                    root->bounds().size.height - 40});
    text->setAccessibilityIdentifier("waitInvoice.message");
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    text->font = ext::font::regular(15);
    outer->addSubview(text);

    using A = NSLayoutAttribute;
    // Sets a.first = b.second + constant. For trailing and bottom edges the outer view is passed
    // first, which keeps the constants positive: in an outer view 375 wide, 375 = text.trailing +
    // 20 puts the text's edge at 355.
    auto pin = [](const std::shared_ptr<UIView>& a, A first, const std::shared_ptr<UIView>& b, A second,
                  CGFloat constant) {
        return std::make_shared<NSLayoutConstraint>(a, first, NSLayoutRelation::equal, b, second, 1, constant);
    };
    // Written as root.bottom = outer.bottom + constant, so a larger constant lifts the outer view:
    // 300 ends it 300 points above the root's bottom. It is named because viewDidLoad hands it to
    // the keyboard follower.
    auto bottom = pin(root, A::bottom, outer, A::bottom, 0);
    NSLayoutConstraint::activate({
        outer->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        pin(outer, A::leading, root, A::leading, 0),
        pin(root, A::trailing, outer, A::trailing, 0),
        bottom,
        pin(text, A::top, outer, A::top, 20),
        pin(text, A::leading, outer, A::leading, 20),
        pin(outer, A::trailing, text, A::trailing, 20),
        pin(outer, A::bottom, text, A::bottom, 20),
    });
    setView(root);
    // The members are weak. The view tree keeps the text view alive once the local pointers here
    // are gone.
    textView = text;
    outerViewBottomSpaceConstraint = bottom;
}

void KOZReservationRequestWaitInvoice::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("견적서 수정 요청하기"));
    updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("적용"));

    if (auto text = textView.lock()) {
        text->setDelegate(std::dynamic_pointer_cast<UITextViewDelegate>(sharedController()));
        showPlaceholder(*text);
    }

    // The space under the text is the keyboard's height as it shows or
    // takes another frame; its frame as it goes is one of no height.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillChangeFrameNotification},
        KOZKeyboardFollower::constant(view(), outerViewBottomSpaceConstraint));
}

void KOZReservationRequestWaitInvoice::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Taking the keyboard starts editing, which clears the hint. Text typed before an earlier
    // disappearance stays, because its colour is not the hint's.
    if (auto text = textView.lock()) text->becomeFirstResponder();
}

bool KOZReservationRequestWaitInvoice::isShowingPlaceholder() const {
    auto text = textView.lock();
    return text && text->textColor == UIColor::lightGray();
}

void KOZReservationRequestWaitInvoice::showPlaceholder(UITextView& view) {
    view.textColor = UIColor::lightGray();
    view.setText(std::string(placeHolderString));
}

// Decides by colour, not by content, so a traveller's text that happens to equal the hint is kept.
void KOZReservationRequestWaitInvoice::textViewDidBeginEditing(UITextView& view) {
    if (view.textColor != UIColor::lightGray()) return;
    view.setText(std::nullopt);
    view.textColor = waitInvoiceTypedColor();
}

void KOZReservationRequestWaitInvoice::textViewDidEndEditing(UITextView& view) {
    // Only a text of no characters brings the hint back; a single space counts as typed text.
    if (view.text().empty()) showPlaceholder(view);
}

// Asked before the edit is applied: true lets the text view make the change, false leaves the text
// as this method set it.
bool KOZReservationRequestWaitInvoice::shouldChangeTextIn(UITextView& view, NSRange range,
                                                          const std::string& replacement) {
    const auto length = view.lengthAfterReplacing(range, replacement);
    // Without a resulting length the edit is refused and nothing changes.
    if (!length) return false;
    // Deleting the "a" of a text "a" (range {0, 1}, empty replacement) gives length 0. The hint is
    // written here and the edit refused, since applying it afterwards would cut the hint's first
    // character. The caret goes to the front, ready for new typing.
    if (*length == 0) {
        showPlaceholder(view);
        view.setSelectedRange({0, 0});
        return false;
    }
    // The first typed characters push the hint out. With the caret at the front, range {0, 0}
    // still fits the emptied text, so typing "b" leaves just "b" in the typed colour.
    if (view.textColor == UIColor::lightGray() && !replacement.empty()) {
        view.setText(std::nullopt);
        view.textColor = waitInvoiceTypedColor();
    }
    return true;
}

void KOZReservationRequestWaitInvoice::rightButtonAction() { request(); }

void KOZReservationRequestWaitInvoice::request() {
    auto text = textView.lock();
    // The hint is not the traveller's text, and an empty message asks the
    // guide for nothing; a second tap while the first is under way would
    // send the same request twice.
    if (!text || isShowingPlaceholder() || text->text().empty() || requesting_ || reservationID <= 0) return;
    // Raised before the request is handed over, so that even an answer delivered at once finds it
    // set and clears it for good.
    requesting_ = true;
    startIndicator();
    // The callback holds the screen weakly, so a slow request does not keep a closed screen alive.
    std::weak_ptr<KOZReservationRequestWaitInvoice> weak =
        std::dynamic_pointer_cast<KOZReservationRequestWaitInvoice>(sharedController());
    KOZRequest::traveler::reservations::reservation::waitInvoice(
        reservationID, text->text(), [weak](const KOZRequestResult<KOZReservationProtocol>& result) {
            if (auto self = weak.lock()) self->processResult(result);
        });
}

void KOZReservationRequestWaitInvoice::processResult(const KOZRequestResult<KOZReservationProtocol>& result) {
    // Cleared for both outcomes before the result is looked at; after a failure the same text can
    // be sent again.
    requesting_ = false;
    stopIndicator();
    if (!result) {
        std::make_shared<KOZToast>(std::string(failureText), 0, -1, 1.5)->show();
        return;
    }
    // The screen is kept until its dismissal has finished, so the delegate
    // is told even when nothing else holds the screen by then.
    auto self = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoice>(sharedController());
    dismiss(true, [self] {
        if (auto told = self ? self->delegate.lock() : nullptr) told->didSuccessEditRequest();
    });
}
