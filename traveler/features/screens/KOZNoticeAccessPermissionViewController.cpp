/*
 * Builds a one-page notice from labels and a confirm button, then adapts the label fonts to the
 * device. viewDidLoad drives it: buildPage creates the views, getLabelsInView collects the labels
 * for resizing, and the styled lead sentence goes in last, after the resize. The button leads to
 * confirmButtonAction, which stores the confirmation and passes control to completionHandler.
 */
#include "traveler/features/screens/KOZNoticeAccessPermissionViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <initializer_list>

namespace {

std::shared_ptr<UILabel> noticeLabel(const CGRect& frame, const char* text, const UIFont& font) {
    auto label = std::make_shared<UILabel>(frame);
    label->setNumberOfLines(0);
    label->setFont(font);
    label->setText(std::string(text));
    return label;
}

}  // namespace

KOZNoticeAccessPermissionViewController::KOZNoticeAccessPermissionViewController()
    : UIViewController(std::string(kKOZNoticeAccessPermissionViewController)), deviceClass(deviceVersion()) {}

void KOZNoticeAccessPermissionViewController::buildPage() {
    auto root = view();
    // Leaves 24 points on each side: a root 375 points wide gives parts of 327.
    const CGFloat width = root->bounds().size.width - 48;
    auto title = noticeLabel(CGRect{24, 64, width, 30}, "접근 권한 안내", ext::font::bold(20));
    auto lead = noticeLabel(CGRect{24, 110, width, 60}, "", ext::font::semiBold(14));
    auto sections = std::make_shared<UIStackView>(CGRect{24, 190, width, 240});
    sections->setAxis(UILayoutConstraintAxis::vertical);
    // The stack shows the rows in this order, each heading before its body; "없음" says that no
    // access is required.
    for (auto [text, font] : {std::pair{"필수 접근 권한", ext::font::semiBold(13)},
                              std::pair{"없음", ext::font::regular(13)},
                              std::pair{"선택 접근 권한", ext::font::semiBold(13)},
                              std::pair{"위치: 내 주변 상품 찾기\n사진: 후기와 프로필 사진 올리기", ext::font::regular(13)},
                              std::pair{"선택 접근 권한은 허용하지 않아도 서비스를 이용할 수 있으며, 기기의 설정에서 "
                                        "언제든 바꿀 수 있습니다.",
                                        ext::font::regular(12)}}) {
        sections->addArrangedSubview(noticeLabel(CGRect{0, 0, width, 40}, text, font));
    }
    auto confirm = std::make_shared<UIButton>(CGRect{24, root->bounds().size.height - 80, width, 52});
    confirm->setTitle(std::string("확인"), UIControlState::normal);
    confirm->setAccessibilityIdentifier("accessPermission.confirm");
    // The button belongs to the controller's own view, so a strong capture here would form a cycle
    // that keeps both alive.
    std::weak_ptr<KOZNoticeAccessPermissionViewController> weak =
        std::static_pointer_cast<KOZNoticeAccessPermissionViewController>(sharedController());
    confirm->addTarget(
        [weak](UIControl&) {
            if (auto notice = weak.lock()) notice->confirmButtonAction();
        },
        UIControlEvents::touchUpInside);
    // The root's subview list takes ownership here; the two members set below are weak and would
    // expire with the locals otherwise.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{title, lead, sections, confirm}) {
        root->addSubview(part);
    }
    firstComment_ = lead;
    confirm_ = confirm;
}

void KOZNoticeAccessPermissionViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildPage();
    // Set on loading, whether or not the user confirms; the stored setting waits for
    // confirmButtonAction.
    setDidPresentAccessPermission(true);

    // Class 5 turns a 13-point label into 11 points and class 6.5 into 14.5, while 6 changes
    // nothing. The value is read here once, so a caller that overrides deviceClass must do it
    // before the view loads.
    const CGFloat change = deviceClass < 6 ? -2 : deviceClass >= 6.5 ? 1.5 : 0;
    if (change != 0) {
        for (const auto& label : getLabelsInView(view())) {
            // The same face at the new size; a label only ever holds a font
            // that is installed, the system's faces included.
            const UIFont& font = label->font();
            label->setFont(font.withSize(font.pointSize() + change));
        }
    }

    auto plain = ext::textStyle::font(ext::font::semiBold(14));
    ext::textStyle::lineSpacing(ext::textStyle::colorName(plain, ColorName::gray800), 4);
    auto strong = ext::textStyle::font(ext::font::bold(14));
    ext::textStyle::lineSpacing(ext::textStyle::colorName(strong, ColorName::blue400), 4);
    // Replaces the empty text from buildPage with three runs, of which the middle one is bold and
    // blue.
    if (auto lead = firstCommentLabel()) {
        lead->setAttributedText(TextStyle::join({
            {"2017년 3월 23일 시행되는 정보통신망법 및 시행령 개정에 따라 코주나는 서비스에", plain},
            {" 꼭 필요한 항목에만 필수 접근하고 있음", strong},
            {"을 알려드립니다.", plain},
        }));
    }
}

std::vector<std::shared_ptr<UILabel>> KOZNoticeAccessPermissionViewController::getLabelsInView(
    const std::shared_ptr<UIView>& view) {
    std::vector<std::shared_ptr<UILabel>> labels;
    if (!view) return labels;
    for (const auto& subview : view->subviews()) {
        if (auto label = std::dynamic_pointer_cast<UILabel>(subview)) {
            labels.push_back(label);
            continue;
        }
        // The section rows sit inside the stack view, so this recursive call is what reaches them.
        auto nested = getLabelsInView(subview);
        labels.insert(labels.end(), nested.begin(), nested.end());
    }
    return labels;
}

void KOZNoticeAccessPermissionViewController::confirmButtonAction() {
    // Stored before the handler runs, so a handler that reads the setting already finds it true.
    // With no handler set, storing is all that happens.
    KOZUserDefault::setValue(KOZKeys::showedAccessPermision, Variant(true));
    if (completionHandler) completionHandler();
}
