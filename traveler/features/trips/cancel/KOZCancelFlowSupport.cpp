#include "traveler/features/trips/cancel/KOZCancelFlowSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"

namespace cancel_flow {

void showNotice(const std::string& message) {
    showAlert(std::nullopt, message,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_)});
}

void reportFailure(const KOZErrorData& error) {
    const bool told = KOZNetManager::showErrorAlertIfNeeded(&error);
    // The request layer already told the traveller of a common failure.
    if (!told && !error.isCommon) showNotice(kFailureText);
}

void ReasonPlaceholder::show(UITextView& view) const {
    view.setText(std::string(text));
    view.textColor = placeholderColor;
}

bool ReasonPlaceholder::shouldChange(UITextView& view, NSRange range, const std::string& replacement,
                                     bool& isPlaceHolder) const {
    const auto length = view.lengthAfterReplacing(range, replacement);
    if (!length) return false;
    if (*length == 0) {
        isPlaceHolder = true;
        show(view);
        view.setSelectedRange({0, 0});
        return false;
    }
    if (view.textColor == placeholderColor && !replacement.empty()) {
        view.setText(std::nullopt);
        view.textColor = typedColor;
    }
    isPlaceHolder = false;
    return true;
}

void setApplyEnabled(UIViewController& screen, bool enabled) {
    auto item = screen.navigationItem()->rightBarButtonItem();
    if (auto button = item ? std::dynamic_pointer_cast<UIControl>(item->customView) : nullptr) button->setEnabled(enabled);
}

}  // namespace cancel_flow
