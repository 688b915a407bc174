#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class UIButton;
class UILabel;
class UIView;

inline constexpr std::string_view kKOZNoticeAccessPermissionViewController = "KOZNoticeAccessPermissionViewController";

// The one-page legal notice on what the application reaches on the device.
// Loading it marks it shown for the run and sizes every label of the page to
// the device class (2 points smaller below 6, 1.5 points larger from 6.5);
// its lead sentence is set afterwards, so it stays 14 points everywhere.
// Confirming stores KOZKeys::showedAccessPermision and runs
// completionHandler, every time; the presenter dismisses the notice. Main
// thread only.
class KOZNoticeAccessPermissionViewController : public UIViewController {
public:
    KOZNoticeAccessPermissionViewController();

    std::function<void()> completionHandler;
    // The device class the page is sized for; the device's own by default.
    CGFloat deviceClass;

    void viewDidLoad() override;
    // Every label under `view`, depth first in subview order; a label's own
    // subviews are not searched.
    static std::vector<std::shared_ptr<UILabel>> getLabelsInView(const std::shared_ptr<UIView>& view);
    void confirmButtonAction();

    std::shared_ptr<UILabel> firstCommentLabel() const { return firstComment_.lock(); }
    std::shared_ptr<UIButton> confirmButton() const { return confirm_.lock(); }

private:
    void buildPage();

    std::weak_ptr<UILabel> firstComment_;
    std::weak_ptr<UIButton> confirm_;
};
