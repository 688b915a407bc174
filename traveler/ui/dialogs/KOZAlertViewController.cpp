/*
 * Builds the prompt's view tree in code and registers it as a nib, which loadView() instantiates
 * with the controller as owner. The builder wires the buttons to confirmAction() and
 * cancelAction(), which pass the answer to buttonActionHandler. close() is a separate step that
 * fades the view and then calls closeHandler.
 */
#include "traveler/ui/dialogs/KOZAlertViewController.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

// The prompt's interface file: a dimmed full-screen view with the panel in
// its middle; the owner's outlets and actions are wired from `owner`.
std::shared_ptr<UIView> makeAlertNib(const AnyObject& owner) {
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    root->setBackgroundColor(UIColor::withWhite(0, 0.5));
    const CGFloat width = screen.size.width - 64;
    // On a 375 by 667 screen the panel is 311 wide and starts at y 233.5. Its children use panel
    // coordinates: the buttons start at 148 and are 52 high, which fills the height of 200
    // exactly.
    auto panel = std::make_shared<UIView>(CGRect{32, screen.size.height / 2 - 100, width, 200});
    panel->setBackgroundColor(UIColor::white());
    panel->layer().cornerRadius = 4;
    root->addSubview(panel);

    auto title = std::make_shared<UILabel>(CGRect{20, 24, width - 40, 24});
    title->setText(std::string(KOZAlertViewController::titleText));
    title->setFont(ext::font::semiBold(17));
    title->setTextColor(ColorName::gray800.color());
    panel->addSubview(title);
    auto message = std::make_shared<UILabel>(CGRect{20, 56, width - 40, 60});
    message->setText(std::string(KOZAlertViewController::messageText));
    message->setNumberOfLines(0);
    message->setFont(ext::font::regular(14));
    message->setTextColor(ColorName::gray600.color());
    panel->addSubview(message);

    auto cancel = std::make_shared<UIButton>(CGRect{0, 148, width / 2, 52});
    cancel->setTitle(std::string(KOZAlertViewController::cancelText), UIControlState::normal);
    cancel->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    cancel->setAccessibilityIdentifier("alert.cancel");
    panel->addSubview(cancel);
    auto confirm = std::make_shared<UIButton>(CGRect{width / 2, 148, width / 2, 52});
    confirm->setTitle(std::string(KOZAlertViewController::confirmText), UIControlState::normal);
    confirm->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    confirm->setAccessibilityIdentifier("alert.confirm");
    panel->addSubview(confirm);

    // An owner of another type still gets the view, but with no backView and no button actions.
    if (auto alert = std::dynamic_pointer_cast<KOZAlertViewController>(owner)) {
        alert->backView = panel;
        // The controller owns the view and, through it, the buttons, so a strong capture in their
        // handlers would form a cycle. The calls are virtual, so a subclass's override receives
        // the tap.
        std::weak_ptr<KOZAlertViewController> weak = alert;
        confirm->addTarget(
            [weak](UIControl&) {
                if (auto self = weak.lock()) self->confirmAction(nullptr);
            },
            UIControlEvents::touchUpInside);
        cancel->addTarget(
            [weak](UIControl&) {
                if (auto self = weak.lock()) self->cancelAction(nullptr);
            },
            UIControlEvents::touchUpInside);
    }
    return root;
}

}  // namespace

KOZAlertViewController::KOZAlertViewController(std::optional<std::string> nibName)
    : UIViewController(std::move(nibName)) {}

void KOZAlertViewController::loadView() {
    const std::string name = nibName().value_or(nibNameDefault);
    // Registers the default nib once; a builder already registered under that name is kept.
    if (name == nibNameDefault && !UINib::isRegistered(name)) UINib::registerNib(name, makeAlertNib);
    if (!UINib::isRegistered(name)) {
        // A nib nobody registered: an empty prompt rather than a stop.
        UIViewController::loadView();
        return;
    }
    // shared_from_this() requires the controller to be owned by a shared_ptr before its view
    // loads.
    setView(UINib(name).instantiate(shared_from_this()));
}

void KOZAlertViewController::confirmAction(const AnyObject&) {
    // Calls a copy, so the handler may replace or clear buttonActionHandler while it runs.
    if (auto handler = buttonActionHandler) handler(true);
}

void KOZAlertViewController::cancelAction(const AnyObject&) {
    if (auto handler = buttonActionHandler) handler(false);
}

void KOZAlertViewController::close() {
    auto root = view();
    std::weak_ptr<KOZAlertViewController> weak =
        std::static_pointer_cast<KOZAlertViewController>(shared_from_this());
    // The animation holds the view itself, so the fade does not depend on the controller staying
    // alive. The completion ignores its flag: closeHandler runs even after an interrupted fade,
    // but not once the controller is gone.
    UIView::animate(
        0.35, [root] { root->setAlpha(0); },
        [weak](bool) {
            auto self = weak.lock();
            if (!self) return;
            if (auto handler = self->closeHandler) handler();
        });
}
