#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIView;

// A two-button prompt whose texts and buttons live in its interface file
// (the nib named after the class, built in code and registered on first
// use): a backing panel with a title, a message, a confirm button
// ("alert.confirm") and a cancel button ("alert.cancel").
//
// A button only reports: confirm calls `buttonActionHandler` with true,
// cancel with false; the prompt stays. `close()` fades the view out over
// 0.35 s and then calls `closeHandler` (holding the prompt weakly); the
// creator dismisses it there. The creator presents it; it never dismisses
// itself. Main thread only.
class KOZAlertViewController : public UIViewController {
public:
    static constexpr const char* nibNameDefault = "KOZAlertViewController";

    explicit KOZAlertViewController(std::optional<std::string> nibName = std::string(nibNameDefault));

    // The panel holding the texts and buttons; a subview of the view, so it
    // lives as long as the view does.
    std::weak_ptr<UIView> backView;
    std::function<void(bool)> buttonActionHandler;
    std::function<void()> closeHandler;

    virtual void confirmAction(const AnyObject& sender);
    virtual void cancelAction(const AnyObject& sender);
    virtual void close();

    void loadView() override;

    // The texts the marketing-consent nib shows.
    static constexpr const char* titleText = "마케팅 정보 수신 동의";
    static constexpr const char* messageText =
        "이메일, SMS, 알림으로 여행 소식과 할인 혜택을 받아보시겠어요?";
    static constexpr const char* confirmText = "동의";
    static constexpr const char* cancelText = "동의 안 함";
};
