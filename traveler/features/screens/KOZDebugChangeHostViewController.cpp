#ifdef KOZ_DEVELOPER_MENU

#include "traveler/features/screens/KOZDebugChangeHostViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/ui/kit/KOZToast.h"

#include <functional>
#include <initializer_list>

KOZDebugChangeHostViewController::KOZDebugChangeHostViewController()
    : KOZViewController(std::string(kKOZDebugChangeHostViewController)) {}

void KOZDebugChangeHostViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto root = view();
    const CGFloat width = root->bounds().size.width - 40;
    auto currentHost = std::make_shared<UILabel>(CGRect{20, 80, width, 22});
    auto changeHost = std::make_shared<UITextField>(CGRect{20, 106, width, 40});
    changeHost->setPlaceholder(std::string("API host[:port]"));
    changeHost->setAccessibilityIdentifier("debugHost.api");
    auto currentWeb = std::make_shared<UILabel>(CGRect{20, 160, width, 22});
    auto changeWeb = std::make_shared<UITextField>(CGRect{20, 186, width, 40});
    changeWeb->setPlaceholder(std::string("Web host[:port]"));
    changeWeb->setAccessibilityIdentifier("debugHost.web");
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{currentHost, changeHost, currentWeb, changeWeb}) {
        root->addSubview(part);
    }

    std::weak_ptr<KOZDebugChangeHostViewController> weak =
        std::static_pointer_cast<KOZDebugChangeHostViewController>(sharedController());
    auto button = [&](const char* title, CGFloat x, CGFloat y, void (KOZDebugChangeHostViewController::*action)()) {
        auto made = std::make_shared<UIButton>(CGRect{x, y, width / 2 - 5, 44});
        made->setTitle(std::string(title), UIControlState::normal);
        made->addTarget(
            [weak, action](UIControl&) {
                if (auto screen = weak.lock()) (screen.get()->*action)();
            },
            UIControlEvents::touchUpInside);
        root->addSubview(made);
    };
    button("Staging", 20, 240, &KOZDebugChangeHostViewController::stagingHostAction);
    button("Live", 25 + width / 2, 240, &KOZDebugChangeHostViewController::liveHostAction);
    button("적용", 20, 294, &KOZDebugChangeHostViewController::applyAction);
    button("닫기", 25 + width / 2, 294, &KOZDebugChangeHostViewController::closeAction);

    currentHost_ = currentHost;
    changeHost_ = changeHost;
    currentWeb_ = currentWeb;
    changeWeb_ = changeWeb;
    showHostsInEffect();
}

void KOZDebugChangeHostViewController::showHostsInEffect() {
    currentHostLabel()->setText(getAPIUrlHost());
    currentWebLabel()->setText(getWEBUrlHost());
}

void KOZDebugChangeHostViewController::stagingHostAction() {
    changeHostTextField()->setText(std::string(stagingAPIHost));
    changeWebTextField()->setText(std::string(stagingWebHost));
}

void KOZDebugChangeHostViewController::liveHostAction() {
    changeHostTextField()->setText(std::string(builtInAPIUrlHost()));
    changeWebTextField()->setText(std::string(builtInWEBUrlHost()));
}

void KOZDebugChangeHostViewController::applyAction() {
    const std::string apiHost = changeHostTextField()->text();
    const std::string webHost = changeWebTextField()->text();
    // Only a host and port may become part of every request's address.
    for (const std::string* host : {&apiHost, &webHost}) {
        if (!host->empty() && !isHostOverride(*host)) {
            std::make_shared<KOZToast>(std::string("호스트 이름과 포트만 입력할 수 있습니다"))->show();
            return;
        }
    }
    KOZAuthManager::logout();
    KOZUserDefault::setValue(KOZKeys::debugHost, Variant(apiHost));
    KOZUserDefault::setValue(KOZKeys::debugWebHost, Variant(webHost));
    // Said done only once it is on disk: a host the disk refused holds for this run alone.
    std::make_shared<KOZToast>(std::string(KOZUserDefault::changesKept()
                                               ? "HOST URL이 변경되었습니다"
                                               : "HOST URL을 기기에 저장하지 못해 이번 실행에만 변경되었습니다"))
        ->show();
    showHostsInEffect();
}

void KOZDebugChangeHostViewController::closeAction() { dismiss(true, [] {}); }

#endif
