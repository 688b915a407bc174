#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Geometry.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZErrorData;
struct KOZCountryCode;
class NSLayoutConstraint;
class UIButton;
class UIAlertController;
class UIPickerView;
class UIPickerViewDataSource;
class UIPickerViewDelegate;
class UITextField;
class UIViewController;
class UIView;

// What the phone, code and e-mail verification screens share: the
// storyboard, the toasts, the boxed fields, the keyboard figures and the
// calling-code chooser. Main thread only.
namespace verify_screen {

inline constexpr const char* commonStoryboard = "Common";

// A bottom toast with its defaults.
void toast(std::optional<std::string> text);
// A refused request: nothing when the request layer alerted already, else
// the server's reason or a plain word that the input was wrong.
void failureToast(const KOZErrorData& error);
// How a verification screen tells its write settled (KOZWriteTeller), while
// it still waits for it (`still`: it asked nothing since): done goes on as
// on the answer; else it reads as a failed answer (`failed`) carrying the
// server's words of a refusal, "서버요청에 실패하였습니다." for a write the
// server does not hold, or the words that the outcome was not learnt.
KOZWriteTeller::Telling settledTelling(std::function<bool(UIViewController&)> still,
                                       std::function<void(UIViewController&)> done,
                                       std::function<void(UIViewController&, const KOZErrorData&)> failed);

// Gray300 border of 1 point, corners of 2, clipped.
void outline(UIView& view);
// The outline, a 14-point empty left view shown always, regular 16, no text.
void prepareField(UITextField& field);

// What a screen that picks a calling code says when the bundle's list
// cannot be read: without a code no number can be verified, and only a
// whole installation brings the list back.
inline constexpr const char* noCallingCodes = "국가 번호를 불러오지 못했습니다. 앱을 다시 설치해주세요.";

// Makes entry `index` of `codes` the chosen calling code: `code` takes its
// digits, `button` its "<name> (+<code>)". No index (an empty list) clears
// the code, and the button, which has nothing to offer, says noCallingCodes
// and is disabled; an index past the list changes nothing.
void selectCallingCode(const std::vector<KOZCountryCode>& codes, std::optional<std::size_t> index,
                       const std::weak_ptr<UIButton>& button, std::string& code);

// The "국가 번호" alert around `picker` (250 × 180): "취소", then "선택",
// which runs `choose`.
std::shared_ptr<UIAlertController> callingCodeAlert(const std::shared_ptr<UIPickerView>& picker,
                                                    std::weak_ptr<UIPickerViewDataSource> dataSource,
                                                    std::weak_ptr<UIPickerViewDelegate> delegate,
                                                    std::function<void()> choose);

// The analytics screen of a phone verification by purpose: the screen's own
// record and `verify_phone`, and the one `click_verifycode` and
// `click_reverifycode` carry (a change of number reports those under
// "verifyphone ").
std::string phoneScreenName(KOZVerifyInputPhoneNumberViewType type, bool isEnteredFromProfileSetting);
std::string phoneRequestScreenName(KOZVerifyInputPhoneNumberViewType type, bool isEnteredFromProfileSetting);

void stopObserving(std::vector<NotificationToken>& observers);

// One row of a form that stacks down from the top of its screen's safe
// area: `gap` points below the row before it (the first below the area's
// top), as tall as `height`, else as its content (a text's lines).
struct FormRow {
    std::shared_ptr<UIView> view;
    CGFloat gap = 0;
    std::optional<CGFloat> height = std::nullopt;
};

// What a verification form's layout answers: the constraint of its first
// row's top and the one of its footer's bottom (the keyboard moves it).
struct FormLayout {
    std::shared_ptr<NSLayoutConstraint> top;
    std::shared_ptr<NSLayoutConstraint> bottom;
};

// Lays out `rows`, each a subview of `root` 20 points in from both sides,
// down from the top of root's safe area, below the bars over the screen,
// and `footer` along root's bottom edge, as wide as root and
// `footerHeight` tall. The views are placed by constraints from then on,
// not by their frames.
FormLayout layoutForm(UIView& root, const std::vector<FormRow>& rows, const std::shared_ptr<UIView>& footer,
                      CGFloat footerHeight);

}  // namespace verify_screen
