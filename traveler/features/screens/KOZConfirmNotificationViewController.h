#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>

class UIButton;
class UILabel;

// The marketing-consent result dialog. Least form: today's date
// ("yyyy년 MM월 dd일") and the sentence for the answer given
// (`agreed`), and a close button; closing fades the dialog out and then
// runs completedHandler once. Main thread only.
class KOZConfirmNotificationViewController : public KOZViewController {
public:
    KOZConfirmNotificationViewController();

    bool agreed = false;
    std::function<void()> completedHandler;

    void viewDidLoad() override;
    void close();

    std::shared_ptr<UILabel> dateLabel() const { return date_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return message_.lock(); }
    std::shared_ptr<UIButton> closeButton() const { return close_.lock(); }

private:
    std::weak_ptr<UILabel> date_;
    std::weak_ptr<UILabel> message_;
    std::weak_ptr<UIButton> close_;
};
