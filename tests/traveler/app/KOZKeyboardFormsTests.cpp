// The forms that move with the keyboard, one table of form and notice: each
// form hears its own keyboard notices and no others, and sets its bottom
// constraint (and the verification its scroll offset) to what it keeps for
// the notice. A notice is posted alone, as the phone may post it: a
// will-show without a will-change-frame before it, a frame change, or a
// will-hide after the keyboard came up.

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelViewController.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/controls/InsetControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace koz_keyboard_forms_tests {

// Each value needs a case both in open(), which builds the form, and in bottomOf(), which finds
// its constraint. A value missing from bottomOf() yields an empty pointer there, and open() then
// fails its assertion.
enum class Form { review, cancelRequest, cancel, quoteChange, signUp, verification, coupon, reviewText, chat };
// post() turns each value into notifications: one for the first two and for willShowWithoutTime,
// three in a row for willHide.
enum class Notice {
    willShow,
    willChangeFrame,
    // A will-hide after the keyboard came up (will-change-frame, then
    // will-show).
    willHide,
    // A will-show whose user information has the end frame only.
    willShowWithoutTime,
};
// The verification's scroll offset after the notice: the focused field's
// place at the scroll view's top, or the form's start.
enum class Offset { unchecked, focusedFieldAtTop, start };

// One row: open `form`, post `notice`, then compare the form's bottom constraint with `constant`.
// The name becomes the last part of the test's name, so it has to be unique in the table and hold
// no spaces.
struct KeyboardFormCase {
    const char* name;
    Form form;
    Notice notice;
    // The whole constant expected after the notice, not a change to it. A form that keeps a space
    // at rest has it added in: the review text expects 260 + 20 = 280 with the keyboard shown and
    // 20 once it is hidden.
    CGFloat constant;
    // Left out by the rows that check the constraint alone. Another value is of use only with
    // Form::verification, the one form for which open() fills `scroll` and `focused`; on another
    // form the test stops at its check of the scroll view.
    Offset offset = Offset::unchecked;
};

// Used both for the frame that userInfo() posts and for the constants the rows expect, so changing
// the height moves the two together.
constexpr CGFloat kKeyboard = 260;

// clang-format off
const KeyboardFormCase kKeyboardFormCases[] = {
    {"Review_WillShow", Form::review, Notice::willShow, kKeyboard},
    {"Review_WillChangeFrame", Form::review, Notice::willChangeFrame, kKeyboard},
    {"Review_WillHide", Form::review, Notice::willHide, 0},
    {"CancelRequest_WillShow", Form::cancelRequest, Notice::willShow, kKeyboard},
    {"CancelRequest_WillChangeFrame", Form::cancelRequest, Notice::willChangeFrame, 0},
    {"CancelRequest_WillHide", Form::cancelRequest, Notice::willHide, 0},
    {"Cancel_WillShow", Form::cancel, Notice::willShow, kKeyboard},
    {"Cancel_WillChangeFrame", Form::cancel, Notice::willChangeFrame, 0},
    {"Cancel_WillHide", Form::cancel, Notice::willHide, 0},
    {"Cancel_WillShowWithoutTime", Form::cancel, Notice::willShowWithoutTime, 0},
    // The quote's change request hears no will-hide: the keyboard's frame as
    // it goes, one of no height, is what brings its bottom space back.
    {"QuoteChange_WillShow", Form::quoteChange, Notice::willShow, kKeyboard},
    {"QuoteChange_WillChangeFrame", Form::quoteChange, Notice::willChangeFrame, kKeyboard},
    {"QuoteChange_WillHide", Form::quoteChange, Notice::willHide, kKeyboard},
    {"SignUp_WillShow", Form::signUp, Notice::willShow, kKeyboard},
    {"SignUp_WillChangeFrame", Form::signUp, Notice::willChangeFrame, 0},
    {"SignUp_WillHide", Form::signUp, Notice::willHide, 0},
    {"SignUp_WillShowWithoutTime", Form::signUp, Notice::willShowWithoutTime, kKeyboard},
    {"Verification_WillShow", Form::verification, Notice::willShow, kKeyboard, Offset::focusedFieldAtTop},
    {"Verification_WillChangeFrame", Form::verification, Notice::willChangeFrame, kKeyboard, Offset::focusedFieldAtTop},
    {"Verification_WillHide", Form::verification, Notice::willHide, 0, Offset::start},
    {"Coupon_WillShow", Form::coupon, Notice::willShow, 0},
    {"Coupon_WillChangeFrame", Form::coupon, Notice::willChangeFrame, kKeyboard},
    {"Coupon_WillHide", Form::coupon, Notice::willHide, 0},
    {"ReviewText_WillShow", Form::reviewText, Notice::willShow, kKeyboard + 20},
    {"ReviewText_WillChangeFrame", Form::reviewText, Notice::willChangeFrame, 20},
    {"ReviewText_WillHide", Form::reviewText, Notice::willHide, 20},
    {"Chat_WillShow", Form::chat, Notice::willShow, kKeyboard},
    {"Chat_WillChangeFrame", Form::chat, Notice::willChangeFrame, kKeyboard},
    {"Chat_WillHide", Form::chat, Notice::willHide, 0},
};
// clang-format on

class KeyboardFormTest : public ScreenTest, public WithCase<KeyboardFormCase> {
protected:
    // The base fixture goes first, then the application's wiring and the image, and only then is a
    // controller shown. The root has to be in the window before open(), which presents every form
    // over it.
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
        UIImage::registerAsset("ic_navbar_close_md_gray_800", CGSize{24, 24});
        root = std::make_shared<KOZViewController>();
        window.show(root);
    }
    void TearDown() override {
        // The focus is given up while the screen still holds its field. After the reset below the
        // weak pointer could be empty and this step would be skipped. For the forms that focus
        // nothing, the lock is null and nothing happens.
        if (auto field = focused.lock()) field->resignFirstResponder();
        // The form and the root are let go before the base fixture takes down what it set up.
        screen.reset();
        root.reset();
        ScreenTest::TearDown();
    }

    // Opens the form as its opener does, over the root screen, and keeps its
    // keyboard constraint (and scroll view).
    void open(Form form) {
        // What is presented and what is examined differ: `presented` is the navigation controller
        // around the form, while `screen` is the form itself, whose constraint is read later.
        std::shared_ptr<UIViewController> presented;
        // `more` is raw JSON put in with the reservation's other members, so a text that isn't
        // empty starts with a comma, as the cancel form's does.
        const auto reservation = [](const std::string& more = "") {
            return trips_test::reservationModel(trips_test::reservation(520, "TourReservation", "wait_confirm", more));
        };
        // For forms that don't come with a navigation controller of their own: sets `screen` and
        // `presented` together, so a case that calls it has nothing else to store.
        const auto inStack = [&](const std::shared_ptr<UIViewController>& shown) {
            screen = shown;
            presented = std::make_shared<KOZNavigationController>(shown);
        };
        switch (form) {
            case Form::review: {
                // This storyboard entry is the navigation controller with the form already in it
                // as its first controller. The case therefore sets `screen` and `presented` by
                // hand; inStack() would wrap the form a second time.
                auto navigation = std::dynamic_pointer_cast<UINavigationController>(
                    UIStoryboard("Reservation").instantiateViewController("KOZRegistReviewNavigationController"));
                ASSERT_TRUE(navigation);
                auto review = std::dynamic_pointer_cast<KOZRegistReviewViewController>(
                    navigation->viewControllers().front());
                // The forms get their input before they are presented, so that it is in place when
                // their view loads.
                review->viewModel->reservationID = 9101;
                screen = review;
                presented = navigation;
                break;
            }
            case Form::cancelRequest: {
                auto cancel = std::make_shared<KOZReservationCancelRequestViewController>();
                cancel->setReservation(reservation());
                inStack(cancel);
                break;
            }
            case Form::cancel: {
                auto cancel = std::dynamic_pointer_cast<KOZReservationCancelViewController>(
                    UIStoryboard("Reservation").instantiateViewController("KOZReservationCancelViewController"));
                ASSERT_TRUE(cancel);
                cancel->setReservation(reservation(
                    R"(, "offer_id": 1520, "payment": {"status": "paid", "payment_method": "virtual_account"})"));
                inStack(cancel);
                break;
            }
            case Form::quoteChange: {
                auto quote = std::make_shared<KOZReservationRequestWaitInvoice>();
                quote->reservationID = 501;
                inStack(quote);
                break;
            }
            case Form::signUp: inStack(std::make_shared<KOZSignUpViewController>()); break;
            case Form::verification: {
                auto verification = std::make_shared<KOZVerifyMultiViewController>();
                // The values are given by position, so their order has to follow the struct's
                // fields. The mode is one with a phone number, and the field focused further down
                // is the phone number's.
                verification->viewParam = KOZVerifyMultiViewParam{KOZVerifyMultiViewModel::Mode::phoneNumberMulti,
                                                                  "traveler@example.com",
                                                                  std::nullopt,
                                                                  7,
                                                                  SignUpType::email,
                                                                  std::nullopt};
                inStack(verification);
                break;
            }
            case Form::coupon: inStack(std::make_shared<KOZProfilePointRegistViewController>()); break;
            case Form::reviewText: {
                auto editor = std::dynamic_pointer_cast<KOZWriteReviewTextViewController>(
                    UIStoryboard(std::string(Storyboard::reservation.filename()))
                        .instantiateViewController("KOZWriteReviewTextViewController"));
                ASSERT_TRUE(editor);
                editor->type = WriteViewControllerType::review;
                inStack(editor);
                break;
            }
            case Form::chat: inStack(std::make_shared<KOZMessageDetailViewController>()); break;
        }
        // The order matters: present without animation, run what that queued on the main loop,
        // make sure the view is loaded, settle, and only then read the constraint. The form's view
        // has to exist before its constraint can be looked up.
        root->present(presented, false);
        RunLoop::main().drain();
        screen->loadViewIfNeeded();
        settle();
        constraint = bottomOf(form);
        // A failed assertion returns from open() only, not from the test, which is why the test
        // asks HasFatalFailure() before it goes on.
        ASSERT_TRUE(constraint.lock()) << "the form's keyboard constraint";
        // The offset expected with the keyboard up is the focused field's place, so a field must
        // hold the focus before the notice is posted. If it can't take it, the assertion ends the
        // case here rather than letting the offset be compared with nothing.
        if (form == Form::verification) {
            auto verification = std::static_pointer_cast<KOZVerifyMultiViewController>(screen);
            scroll = verification->scrollView;
            auto field = verification->phoneContainerInputViewNumberTextField.lock();
            ASSERT_TRUE(field && field->becomeFirstResponder());
            focused = field;
        }
    }

    // The casts are unchecked: `form` must be the one open() has just built into `screen`. The
    // forms share no base or name for this constraint, hence a case for each.
    std::weak_ptr<NSLayoutConstraint> bottomOf(Form form) const {
        switch (form) {
            case Form::review:
                return std::static_pointer_cast<KOZRegistReviewViewController>(screen)->tableViewBottomSpaceConstraint;
            case Form::cancelRequest:
                return std::static_pointer_cast<KOZReservationCancelRequestViewController>(screen)
                    ->tableViewBottomSpaceConstraint;
            case Form::cancel:
                return std::static_pointer_cast<KOZReservationCancelViewController>(screen)
                    ->tableViewBottomSpaceConstraint;
            case Form::quoteChange:
                return std::static_pointer_cast<KOZReservationRequestWaitInvoice>(screen)
                    ->outerViewBottomSpaceConstraint;
            case Form::signUp:
                return std::static_pointer_cast<KOZSignUpViewController>(screen)->tableViewBottomSpaceConstraint;
            case Form::verification:
                return std::static_pointer_cast<KOZVerifyMultiViewController>(screen)->scrollViewConstraintBottom;
            case Form::coupon:
                return std::static_pointer_cast<KOZProfilePointRegistViewController>(screen)
                    ->pasteboardViewConstraintBottom;
            case Form::reviewText:
                return std::static_pointer_cast<KOZWriteReviewTextViewController>(screen)->viewBottomSpaceConstraint;
            case Form::chat:
                return std::static_pointer_cast<KOZMessageDetailViewController>(screen)->writeAreaBottomSpaceConstraint;
        }
        // Reached only by a value with no case above; the empty pointer fails the assertion in
        // open().
        return {};
    }

    // The end frame is always there; `withTime` false leaves out the animation's duration. The
    // forms differ on that: with no duration, the sign-up still moves to 260 while the cancel form
    // stays at 0.
    static Variant::Map userInfo(bool withTime) {
        Variant::Map info{{std::string(UIKeyboardFrameEndUserInfoKey), Keyboard::frameOfHeight(kKeyboard)}};
        if (withTime) info.emplace(std::string(UIKeyboardAnimationDurationUserInfoKey), 0.25);
        return info;
    }

    void post(Notice notice) {
        auto& center = NotificationCenter::defaultCenter();
        switch (notice) {
            case Notice::willShow: center.post(UIKeyboardWillShowNotification, nullptr, userInfo(true)); break;
            case Notice::willChangeFrame:
                center.post(UIKeyboardWillChangeFrameNotification, nullptr, userInfo(true));
                break;
            // The keyboard is brought up first so that the hide has something to undo. Most forms
            // start at 0, where a hide posted alone would pass even if it were ignored. For the
            // coupon form the frame change sets 260, the will-show changes nothing and the hide
            // brings back 0; the quote's change request ignores the hide and stays at 260.
            case Notice::willHide:
                center.post(UIKeyboardWillChangeFrameNotification, nullptr, userInfo(true));
                center.post(UIKeyboardWillShowNotification, nullptr, userInfo(true));
                // The hide carries the duration only, with no end frame.
                center.post(UIKeyboardWillHideNotification, nullptr,
                            {{std::string(UIKeyboardAnimationDurationUserInfoKey), 0.25}});
                break;
            case Notice::willShowWithoutTime:
                center.post(UIKeyboardWillShowNotification, nullptr, userInfo(false));
                break;
        }
        // Work the form queued on the main loop in answer to the notice is run here, so the test
        // reads the final values.
        RunLoop::main().drain();
    }

    std::shared_ptr<KOZViewController> root;
    std::shared_ptr<UIViewController> screen;
    // These three are weak because the form's views own the objects; the fixture only looks at
    // them and doesn't keep them alive once `screen` is reset.
    std::weak_ptr<NSLayoutConstraint> constraint;
    std::weak_ptr<UIScrollView> scroll;
    std::weak_ptr<UITextField> focused;
};

CASE_TEST(KeyboardFormTest, SetsWhatTheFormKeepsForTheNotice) {
    const auto& row = GetParam();
    open(row.form);
    // Without this, a form that failed to open would leave `constraint` empty and the check below
    // would go through a null pointer.
    if (HasFatalFailure()) return;
    post(row.notice);
    EXPECT_EQ(constraint.lock()->constant(), row.constant);
    if (row.offset == Offset::unchecked) return;
    auto shown = scroll.lock();
    ASSERT_TRUE(shown);
    // The start of the form is offset 0. Otherwise the field's own y is expected, read from its
    // frame after the notice, so the row needs no number that depends on the layout.
    const CGFloat top = row.offset == Offset::start ? 0 : focused.lock()->frame().origin.y;
    EXPECT_EQ(shown->contentOffset().y, top);
}

// Makes one test of each row, named by the row's `name`, so a failure tells the form and the
// notice.
INSTANTIATE_CASES(Forms, KeyboardFormTest, kKeyboardFormCases,
                  [](const ::testing::TestParamInfo<KeyboardFormCase>& info) { return std::string(info.param.name); });

}  // namespace koz_keyboard_forms_tests
