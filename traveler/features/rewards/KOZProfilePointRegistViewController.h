#pragma once

#include "platform/ui/controls/UITextField.h"
#include "traveler/features/rewards/KOZRewardsSupport.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZCouponCodesProtocol;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UIView;

// "쿠폰 등록": one code field that keeps a coupon code in its display form
// while it is typed or pasted (letters and digits only, upper case, groups
// of four joined by "-", at most 16 code characters), a suggestion bar above
// the keyboard that offers a code found on the pasteboard, and "등록", which
// sends exactly 16 code characters (POST /traveler/coupons, "code"), one
// registration at a time, or explains the format. On success it reports the registration, tells the
// usable coupons and the account to refresh, confirms, and closes when the
// traveller answers.
//
// The suggestion bar shows only a pasteboard text that refines to a whole
// code (16 letters and digits), in its display form: other copied text
// (a password, a sentence) is never put on screen. An opener may hand over
// `code` before the view loads; it is filled in and focused, not sent.
// Answers after the screen has gone are dropped. Main thread only.
class KOZProfilePointRegistViewController : public KOZViewController, public UITextFieldDelegate {
public:
    static constexpr int CODE_MAX_COUNT = 16;
    static constexpr int inputTag = 103;
    static constexpr const char* fieldIdentifier = "couponRegist.field";
    static constexpr const char* suggestionIdentifier = "couponRegist.suggestion";

    KOZProfilePointRegistViewController() = default;

    std::shared_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UITextField> inputTextfield;
    std::weak_ptr<UIView> pasteboardView;
    std::weak_ptr<NSLayoutConstraint> pasteboardViewConstraintBottom;
    std::weak_ptr<UILabel> pasteboardCodeLabel;
    std::weak_ptr<UIButton> pasteboardButton;
    std::optional<std::string> code;

    // The code's ASCII letters and digits in order, letters upper-cased.
    static std::string refineCodeString(const std::optional<std::string>& text);
    // The refined code in groups of four joined by "-", cut to 19 characters.
    static std::string addHyphenCode(const std::optional<std::string>& text);
    // No character other than ASCII letters and digits (the empty text passes).
    static bool isAllowedCharacter(std::string_view text);

    virtual void pasteCode(const std::optional<std::string>& text);
    virtual void clipboardChanged();
    virtual void textFieldDidChange(UITextField& textField);
    virtual void updatePasteboardView();
    virtual void request();
    virtual void processRequest(const KOZRequestResult<KOZCouponCodesProtocol>& result, const std::string& code);
    void rightButtonAction() override;

    // UITextFieldDelegate
    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    bool textFieldShouldReturn(UITextField& textField) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // A registration sent whose outcome is not known yet: the outbox settles
    // it, and "등록" meanwhile sends nothing and says so.
    bool isAwaitingOutcome() const { return awaiting_; }

private:
    void buildInterface();
    // What a registered code goes on with, answered or settled.
    void finishRegistered(const std::string& code);

    rewards::Observers observers_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
    // A registration awaits the server: "등록" and return send nothing more.
    bool sending_ = false;
    bool awaiting_ = false;
};
