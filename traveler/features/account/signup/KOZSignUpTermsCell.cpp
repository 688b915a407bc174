#include "traveler/features/account/signup/KOZSignUpTermsCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/config/KOZCommonFunctions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

KOZSignUpTermsModel::KOZSignUpTermsModel(Handler updateAgreeDataHandler, Handler signUpAgreeTermsHandler,
                                         Handler privateInfoAgreeTermsHandler, Handler locationInfoAgreeTermsHandler)
    : KOZSignUpRowModel(kKOZSignUpTermsCell), updateAgreeDataHandler(std::move(updateAgreeDataHandler)),
      signUpAgreeTermsHandler(std::move(signUpAgreeTermsHandler)),
      privateInfoAgreeTermsHandler(std::move(privateInfoAgreeTermsHandler)),
      locationInfoAgreeTermsHandler(std::move(locationInfoAgreeTermsHandler)) {}

KOZSignUpTermsCell::KOZSignUpTermsCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZSignUpTermsCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto content = contentView();
    auto self = std::static_pointer_cast<KOZSignUpTermsCell>(sharedView());
    using Action = void (KOZSignUpTermsCell::*)(const AnyObject&);
    // A box: its picture follows its selected state; its text is its own.
    auto box = [&](CGFloat y, CGFloat x, const char* text, const char* flag, Action action) {
        auto button = std::make_shared<UIButton>(CGRect{x, y, text ? width - x - 16 : 28, 28});
        button->setImage(UIImage::named("ic_check_off"), UIControlState::normal);
        button->setImage(UIImage::named("ic_check_on"), UIControlState::selected);
        if (text) button->setTitle(std::string(text), UIControlState::normal);
        button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignment::left;
        button->setAccessibilityIdentifier(std::string("signUp.terms.") + flag);
        kit::connectAction(*button, self, action);
        content->addSubview(button);
        return button;
    };
    auto document = [&](CGFloat y, const char* flag, Action action) {
        auto button = std::make_shared<UIButton>(CGRect{48, y, width - 64, 28});
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignment::left;
        button->setAccessibilityIdentifier(std::string("signUp.terms.") + flag + "Terms");
        if (action) kit::connectAction(*button, self, action);
        content->addSubview(button);
        return button;
    };
    allAgreeButton = box(16, 16, "전체 동의", "allAgree", &KOZSignUpTermsCell::allAgreeAction);
    signUpAgreeButton = box(60, 16, nullptr, "signUpAgree", &KOZSignUpTermsCell::signUpAgreeAction);
    signUpAgreeTermsButton = document(60, "signUpAgree", &KOZSignUpTermsCell::signUpAgreeTermsAction);
    privateInfoAgreeButton = box(96, 16, nullptr, "privateInfoAgree", &KOZSignUpTermsCell::privateInfoAgreeAction);
    privateInfoAgreeTermsButton = document(96, "privateInfoAgree", &KOZSignUpTermsCell::privateInfoAgreeTermsAction);
    locationInfoAgreeButton =
        box(132, 16, nullptr, "locationInfoAgree", &KOZSignUpTermsCell::locationInfoAgreeAction);
    locationInfoAgreeTermsButton =
        document(132, "locationInfoAgree", &KOZSignUpTermsCell::locationInfoAgreeTermsAction);
    marketingAllAgreeButton =
        box(168, 16, nullptr, "marketingAllAgree", &KOZSignUpTermsCell::marketingAllAgreeAction);
    auto marketingTitle = document(168, "marketingAllAgree", nullptr);
    marketingTitle->setTitle(std::string("마케팅 정보 수신 동의 (선택)"), UIControlState::normal);
    marketingTitle->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    marketingAllAgreeTermsButton = marketingTitle;
    marketingEmailAgreeButton =
        box(204, 48, "이메일", "marketingEmailAgree", &KOZSignUpTermsCell::marketingEmailAgreeAction);
    marketingSmsAgreeButton = box(236, 48, "SMS", "marketingSmsAgree", &KOZSignUpTermsCell::marketingSmsAgreeAction);
    marketingNotificationAgreeButton =
        box(268, 48, "알림", "marketingNotificationAgree", &KOZSignUpTermsCell::marketingNotificationAgreeAction);
}

void KOZSignUpTermsCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    buttons.clear();
    for (const auto* member : {&signUpAgreeButton, &privateInfoAgreeButton, &locationInfoAgreeButton,
                               &marketingAllAgreeButton, &marketingEmailAgreeButton, &marketingSmsAgreeButton,
                               &marketingNotificationAgreeButton}) {
        if (auto button = member->lock()) buttons.push_back(button);
    }
    const auto font = ext::font::regular(14);
    const auto color = ColorName::gray600.color();
    const TextStyle underLine = getAttributedString("underLine", font, color, true);
    const TextStyle regular = getAttributedString("regular", font, color);
    const std::pair<const std::weak_ptr<UIButton>*, std::pair<const char*, const char*>> titles[] = {
        {&signUpAgreeTermsButton, {"회원가입 및 운영약관", " 동의 (필수)"}},
        {&privateInfoAgreeTermsButton, {"개인정보 수집 및 이용", " 동의 (필수)"}},
        {&locationInfoAgreeTermsButton, {"위치정보 이용약관", " 동의 (선택)"}},
    };
    for (const auto& [button, parts] : titles) {
        if (auto target = button->lock()) {
            target->setAttributedTitle(TextStyle::join({{parts.first, underLine}, {parts.second, regular}}),
                                       UIControlState::normal);
        }
    }
}

void KOZSignUpTermsCell::configureWithModel(const std::shared_ptr<KOZSignUpTermsModel>& newModel) {
    model = newModel;
    if (!newModel) return;
    const std::pair<const std::weak_ptr<UIButton>*, bool> boxes[] = {
        {&allAgreeButton, newModel->allAgree},
        {&signUpAgreeButton, newModel->signUpAgree},
        {&privateInfoAgreeButton, newModel->privateInfoAgree},
        {&locationInfoAgreeButton, newModel->locationInfoAgree},
        {&marketingAllAgreeButton, newModel->marketingAllAgree},
        {&marketingEmailAgreeButton, newModel->marketingEmailAgree},
        {&marketingSmsAgreeButton, newModel->marketingSmsAgree},
        {&marketingNotificationAgreeButton, newModel->marketingNotificationAgree},
    };
    for (const auto& [box, ticked] : boxes) {
        if (auto button = box->lock()) button->setSelected(ticked);
    }
}

namespace {

void callSignUpTermsHandler(const std::shared_ptr<KOZSignUpTermsModel>& model,
                            std::function<void()> KOZSignUpTermsModel::*handler) {
    if (!model) return;
    // A copy: the handler may replace the row's model while it runs.
    auto call = (*model).*handler;
    if (call) call();
}

bool isTicked(const std::weak_ptr<UIButton>& box) {
    auto button = box.lock();
    return button && button->isSelected();
}

void setTicked(const std::weak_ptr<UIButton>& box, bool ticked) {
    if (auto button = box.lock()) button->setSelected(ticked);
}

}  // namespace

void KOZSignUpTermsCell::signUpAgreeTermsAction(const AnyObject&) {
    callSignUpTermsHandler(model, &KOZSignUpTermsModel::signUpAgreeTermsHandler);
}

void KOZSignUpTermsCell::privateInfoAgreeTermsAction(const AnyObject&) {
    callSignUpTermsHandler(model, &KOZSignUpTermsModel::privateInfoAgreeTermsHandler);
}

void KOZSignUpTermsCell::locationInfoAgreeTermsAction(const AnyObject&) {
    callSignUpTermsHandler(model, &KOZSignUpTermsModel::locationInfoAgreeTermsHandler);
}

void KOZSignUpTermsCell::toggle(const std::weak_ptr<UIButton>& box) {
    setTicked(box, !isTicked(box));
    updateAgreeData();
}

void KOZSignUpTermsCell::allAgreeAction(const AnyObject&) {
    setTicked(allAgreeButton, !isTicked(allAgreeButton));
    const bool ticked = isTicked(allAgreeButton);
    for (const auto& button : buttons) button->setSelected(ticked);
    updateAgreeData();
}

void KOZSignUpTermsCell::signUpAgreeAction(const AnyObject&) { toggle(signUpAgreeButton); }
void KOZSignUpTermsCell::privateInfoAgreeAction(const AnyObject&) { toggle(privateInfoAgreeButton); }
void KOZSignUpTermsCell::locationInfoAgreeAction(const AnyObject&) { toggle(locationInfoAgreeButton); }
void KOZSignUpTermsCell::marketingEmailAgreeAction(const AnyObject&) { toggle(marketingEmailAgreeButton); }
void KOZSignUpTermsCell::marketingSmsAgreeAction(const AnyObject&) { toggle(marketingSmsAgreeButton); }
void KOZSignUpTermsCell::marketingNotificationAgreeAction(const AnyObject&) {
    toggle(marketingNotificationAgreeButton);
}

void KOZSignUpTermsCell::marketingAllAgreeAction(const AnyObject&) {
    setTicked(marketingAllAgreeButton, !isTicked(marketingAllAgreeButton));
    const bool ticked = isTicked(marketingAllAgreeButton);
    setTicked(marketingEmailAgreeButton, ticked);
    setTicked(marketingSmsAgreeButton, ticked);
    setTicked(marketingNotificationAgreeButton, ticked);
    updateAgreeData();
}

void KOZSignUpTermsCell::updateAgreeData() {
    const auto current = model;
    if (current) {
        current->allAgree = isTicked(allAgreeButton);
        current->signUpAgree = isTicked(signUpAgreeButton);
        current->privateInfoAgree = isTicked(privateInfoAgreeButton);
        current->locationInfoAgree = isTicked(locationInfoAgreeButton);
        current->marketingAllAgree = isTicked(marketingAllAgreeButton);
        current->marketingEmailAgree = isTicked(marketingEmailAgreeButton);
        current->marketingSmsAgree = isTicked(marketingSmsAgreeButton);
        current->marketingNotificationAgree = isTicked(marketingNotificationAgreeButton);
    }
    for (const auto& button : buttons) {
        if (button->isSelected()) continue;
        setTicked(allAgreeButton, false);
        if (current) current->allAgree = false;
        break;
    }
    if (current) {
        for (bool member : {current->marketingEmailAgree, current->marketingSmsAgree,
                            current->marketingNotificationAgree}) {
            if (member) continue;
            setTicked(marketingAllAgreeButton, false);
            current->marketingAllAgree = false;
        }
        if (auto report = current->updateAgreeDataHandler) report();
    }
}
