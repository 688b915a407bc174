/*
 * Gives the verification screens their toasts, boxed fields, calling-code choice, analytics names
 * and constraint layout. The functions keep no state of their own: a chosen code, a button or a
 * list of observers belongs to the caller and is changed through the argument. Screens that
 * outlive a request get their callbacks through a telling, whose failure path ends in the same
 * error type a refused request carries. The picker's data source, its delegate and the
 * calling-code button are taken weakly, so none of them is kept alive from here.
 */
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/lists/UIPickerView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/config/KOZCountryCode.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"

#include <utility>

namespace verify_screen {

void toast(std::optional<std::string> text) { std::make_shared<KOZToast>(std::move(text))->show(); }

// A common error returns before any text is chosen, so the user does not get a second notice for
// it.
void failureToast(const KOZErrorData& error) {
    if (error.isCommon) return;
    // A missing message and an empty one are treated alike; either would otherwise leave the toast
    // without words.
    const bool hasMessage = error.message && !error.message->empty();
    toast(hasMessage ? *error.message : std::string("유효하지 않은 입력입니다."));
}

KOZWriteTeller::Telling settledTelling(std::function<bool(UIViewController&)> still,
                                       std::function<void(UIViewController&)> done,
                                       std::function<void(UIViewController&, const KOZErrorData&)> failed) {
    KOZWriteTeller::Telling telling;
    telling.still = std::move(still);
    telling.done = std::move(done);
    // The words are wrapped in an error with code 0, so a screen handles a settled failure with
    // the handler it already has for a failed answer. An empty `failed` is skipped, since calling
    // an empty std::function throws.
    telling.say = [failed = std::move(failed)](UIViewController& screen, const std::string& words) {
        if (failed) failed(screen, KOZErrorData(0, words));
    };
    return telling;
}

void outline(UIView& view) {
    view.layer().borderColor = ColorName::gray300.color();
    view.layer().borderWidth = 1.0;
    view.layer().cornerRadius = 2.0;
    // Without clipping, the field's content could paint over the rounded corners.
    view.setClipsToBounds(true);
}

void prepareField(UITextField& field) {
    outline(field);
    // The empty left view is what pushes the text 14 points in from the border. Its mode has to be
    // set as well, because a text field does not show its left view by default.
    field.setLeftView(std::make_shared<UIView>(CGRect{0, 0, 14, 48}));
    field.leftViewMode = UITextFieldViewMode::always;
    field.font = ext::font::regular(16);
    // This drops whatever the field held, so a screen that fills in a value must do so after this
    // call.
    field.setText(std::nullopt);
}

// The stored code and the button's title are changed in the same call so that they keep naming the
// same country. The code is updated even when the button is already gone.
void selectCallingCode(const std::vector<KOZCountryCode>& codes, std::optional<std::size_t> index,
                       const std::weak_ptr<UIButton>& button, std::string& code) {
    if (!index) {
        code.clear();
        if (auto shown = button.lock()) {
            shown->setTitle(std::string(noCallingCodes), UIControlState::normal);
            shown->setEnabled(false);
        }
        return;
    }
    // The index is unsigned, so the upper bound is the only check needed. With 3 codes, index 3
    // returns here and both the old code and the old title stay.
    if (*index >= codes.size()) return;
    code = codes[*index].code;
    if (auto shown = button.lock()) shown->setTitle(codes[*index].buttonTitle(), UIControlState::normal);
}

std::shared_ptr<UIAlertController> callingCodeAlert(const std::shared_ptr<UIPickerView>& picker,
                                                    std::weak_ptr<UIPickerViewDataSource> dataSource,
                                                    std::weak_ptr<UIPickerViewDelegate> delegate,
                                                    std::function<void()> choose) {
    auto cancel = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel);
    // The action owns `choose` and the alert owns the action, so anything `choose` captures
    // strongly lives at least as long as the alert.
    auto confirm = std::make_shared<UIAlertAction>(std::string("선택"), UIAlertActionStyle::default_,
                                                   [choose = std::move(choose)](UIAlertAction&) {
                                                       if (choose) choose();
                                                   });
    auto content = std::make_shared<UIViewController>();
    // The preferred size matches the picker's frame, so the wheel fills the alert's content area
    // exactly.
    content->preferredContentSize = CGSize{250, 180};
    picker->setFrame(CGRect{0, 0, 250, 180});
    content->view()->addSubview(picker);
    picker->setDataSource(std::move(dataSource));
    picker->setDelegate(std::move(delegate));
    auto alert = std::make_shared<UIAlertController>(std::string("국가 번호"), std::nullopt, UIAlertControllerStyle::alert);
    alert->setContentViewController(content);
    alert->addAction(cancel);
    alert->addAction(confirm);
    return alert;
}

// Differs from phoneRequestScreenName only for modifyContact, which is answered here whatever the
// flag says. Every other purpose is passed on, so the two names agree for it.
std::string phoneScreenName(KOZVerifyInputPhoneNumberViewType type, bool isEnteredFromProfileSetting) {
    if (type == KOZVerifyInputPhoneNumberViewType::modifyContact) {
        return std::string(KOZStatistics2::Screen::profile_setting_changephone.identifier());
    }
    return phoneRequestScreenName(type, isEnteredFromProfileSetting);
}

std::string phoneRequestScreenName(KOZVerifyInputPhoneNumberViewType type, bool isEnteredFromProfileSetting) {
    // A change of number is kept out of this branch even when entered from the profile settings:
    // modifyContact with the flag set gives `verifyphone` here, while phoneScreenName gives
    // `profile_setting_changephone`.
    if (type != KOZVerifyInputPhoneNumberViewType::modifyContact && isEnteredFromProfileSetting) {
        return std::string(KOZStatistics2::Screen::profile_setting_verifyphone.identifier());
    }
    return std::string(KOZStatistics2::Screen::verifyphone.identifier());
}

void stopObserving(std::vector<NotificationToken>& observers) {
    for (const auto& token : observers) NotificationCenter::defaultCenter().removeObserver(token);
    // Emptying the list makes a second call do nothing, and the same vector can then collect new
    // tokens.
    observers.clear();
}

// The row views and the footer must already be in root's hierarchy, because activating a
// constraint between views without a common ancestor raises an exception.
FormLayout layoutForm(UIView& root, const std::vector<FormRow>& rows, const std::shared_ptr<UIView>& footer,
                      CGFloat footerHeight) {
    FormLayout made;
    std::vector<std::shared_ptr<NSLayoutConstraint>> layout;
    std::optional<NSLayoutYAxisAnchor> above;
    for (const auto& row : rows) {
        // A row without a view is skipped together with its gap, and the next row hangs from the
        // last one that was placed.
        if (!row.view) continue;
        // Left on, the view's frame would be turned into constraints that conflict with the ones
        // added below.
        row.view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Each top hangs from the bottom of the previous row. With gaps of 20 and 10 and heights
        // of 48, the second row starts 20 + 48 + 10 = 78 points below the top of the safe area.
        auto top = above ? row.view->topAnchor().constraintEqualTo(*above, row.gap)
                         : row.view->topAnchor().constraintEqualTo(root.safeAreaLayoutGuide()->topAnchor(), row.gap);
        if (!made.top) made.top = top;
        layout.push_back(top);
        layout.push_back(row.view->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 20));
        // Root's edge comes first here, so a positive 20 means an inset from the right.
        layout.push_back(root.trailingAnchor().constraintEqualTo(row.view->trailingAnchor(), 20));
        if (row.height) layout.push_back(row.view->heightAnchor().constraintEqualToConstant(*row.height));
        above = row.view->bottomAnchor();
    }
    if (footer) {
        footer->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Root's bottom equals the footer's bottom plus the constant, so a larger constant lifts
        // the footer: 300 puts it 300 points up. Without a footer this constraint stays null, as
        // `top` does without any placed row.
        made.bottom = root.bottomAnchor().constraintEqualTo(footer->bottomAnchor());
        layout.push_back(made.bottom);
        layout.push_back(footer->leadingAnchor().constraintEqualTo(root.leadingAnchor()));
        layout.push_back(footer->trailingAnchor().constraintEqualTo(root.trailingAnchor()));
        layout.push_back(footer->heightAnchor().constraintEqualToConstant(footerHeight));
    }
    NSLayoutConstraint::activate(layout);
    return made;
}

}  // namespace verify_screen
