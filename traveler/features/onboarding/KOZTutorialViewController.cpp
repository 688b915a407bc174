#include "traveler/features/onboarding/KOZTutorialViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <memory>

KOZTutorialViewController::KOZTutorialViewController() : KOZViewController(std::string("KOZTutorialViewController")) {
    setTitle("코주나");
}

void KOZTutorialViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    auto start = std::make_shared<UIButton>(CGRect{20, 600, 335, 48});
    start->setTitle(std::string("시작하기"), UIControlState::normal);
    start->setAccessibilityIdentifier("tutorial.start");
    std::weak_ptr<UIViewController> weak = sharedController();
    start->addTarget(
        [weak](UIControl&) {
            auto self = std::dynamic_pointer_cast<KOZTutorialViewController>(weak.lock());
            if (self && self->startHandler) self->startHandler();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(start);
}
