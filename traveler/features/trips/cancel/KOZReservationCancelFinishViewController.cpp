/*
 * Shows the closing message of the cancel flow and replaces the back button with a close button.
 * The finish type picks the title, the message and whether closing posts a notification. It is
 * read for the texts once, while the view loads, and again when the screen closes.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"

std::string FinishType::title() const { return value_ == cancel ? "취소 완료" : "취소요청 완료"; }

// Any value other than `cancel` gets the request text, the same split as in title(), so heading
// and message agree.
std::string FinishType::description() const {
    if (value_ == cancel) return "취소가 완료되었습니다.\n다른 여행으로 또 만나요!";
    return "취소요청이 완료되었습니다.\n\n취소 가능여부를 확인 후\n영업일 기준 1~3일 내에 연락드리겠습니다.\n감사합니다.";
}

KOZReservationCancelFinishViewController::KOZReservationCancelFinishViewController()
    : KOZViewController(std::string("KOZReservationCancelFinishViewController")) {}

void KOZReservationCancelFinishViewController::loadView() {
    // What the interface file held: the message, several lines, centred.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    // Below the navigation bar over the screen.
    auto content = ext::safeAreaHolder(*root);
    // The width leaves 20 points on both sides: a 375 point wide root gives 335. The flexible
    // width keeps those margins when the holder is resized.
    auto label = std::make_shared<UILabel>(CGRect{20, 40, root->bounds().size.width - 40, 200});
    label->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    label->setAccessibilityIdentifier("cancelFinish.description");
    // Zero means no line limit, which the request text needs for its line breaks.
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(ext::font::regular(15));
    label->setTextColor(ColorName::gray800.color());
    content->addSubview(label);
    setView(root);
    // The member is weak; the view tree owns the label, so it must be added there before this
    // function's own pointer goes.
    descriptionLabel = label;
}

void KOZReservationCancelFinishViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The gesture belongs to the navigation controller, so this screen must already be on a stack
    // for it to be turned off.
    if (auto navigation = navigationController())
        if (auto gesture = navigation->interactivePopGestureRecognizer()) gesture->setEnabled(false);
    updateNavigation(std::optional<std::string>(finishType.title()));
    if (auto label = descriptionLabel.lock()) label->setText(finishType.description());
    // The close button stands in the back button's place: an image button
    // in the image's own colours, named so it can be tapped like the phone's.
    auto image = UIImage::named("ic_navbar_close_md_gray_800");
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    button->setAccessibilityIdentifier("cancelFinish.close");
    // A missing image is passed on as null, so the button is still made and can close the screen.
    button->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr,
                     UIControlState::normal);
    // Held weakly because the screen's own navigation item keeps the button; a strong pointer in
    // its action would form a cycle and keep the screen alive.
    std::weak_ptr<KOZReservationCancelFinishViewController> weak =
        std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(sharedController());
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->close();
        },
        UIControlEvents::touchUpInside);
    navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(button));
    KOZAuthManager::getAuth(true);
}

void KOZReservationCancelFinishViewController::close() {
    // Copied before the dismissal, so the completion does not touch a screen that may be gone by
    // then. For `cancelRequest` the copy is false and the stack closes without the notification.
    const bool cancelled = finishType == FinishType::cancel;
    dismiss(true, [cancelled] {
        if (cancelled)
            NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsDismissDetail, nullptr, {});
    });
}
