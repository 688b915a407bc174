#include "traveler/features/screens/KOZConfirmNotificationViewController.h"

#include "platform/foundation/dates/Date.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/DateExtensions.h"

#include <utility>

KOZConfirmNotificationViewController::KOZConfirmNotificationViewController()
    : KOZViewController(std::string("KOZConfirmNotificationViewController")) {}

void KOZConfirmNotificationViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    const CGFloat width = view()->bounds().size.width;
    auto date = std::make_shared<UILabel>(CGRect{40, 220, width - 80, 24});
    date->setText(ext::string(Date::now(), "yyyy년 MM월 dd일"));
    auto message = std::make_shared<UILabel>(CGRect{40, 250, width - 80, 48});
    message->setNumberOfLines(0);
    message->setText(std::string(agreed ? "이벤트 및 혜택 알림 수신에 동의하셨습니다."
                                        : "이벤트 및 혜택 알림 수신을 거부하셨습니다."));
    auto button = std::make_shared<UIButton>(CGRect{40, 310, width - 80, 48});
    button->setTitle(std::string("확인"), UIControlState::normal);
    button->setAccessibilityIdentifier("confirmNotification.close");
    std::weak_ptr<KOZConfirmNotificationViewController> weak =
        std::static_pointer_cast<KOZConfirmNotificationViewController>(sharedController());
    button->addTarget([weak](UIControl&) { if (auto dialog = weak.lock()) dialog->close(); },
                      UIControlEvents::touchUpInside);
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{date, message, button}) view()->addSubview(part);
    date_ = date;
    message_ = message;
    close_ = button;
}

void KOZConfirmNotificationViewController::close() {
    auto handler = std::exchange(completedHandler, nullptr);
    if (!handler) return;
    auto shown = view();
    UIView::animate(0.3, [shown] { shown->setAlpha(0); }, [handler](bool) { handler(); });
}
