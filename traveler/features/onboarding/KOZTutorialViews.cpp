/*
 * Builds the tutorial's page and overlay in code. Each factory creates its parts, adds them to the
 * parent that keeps them alive, and only then points the weak outlets at them. The page is laid
 * out fully by constraints, while the overlay relies mainly on frames computed from the screen
 * size. The constraints kept as members let the tutorial screen change a constant later without
 * rebuilding the layout.
 */
#include "traveler/features/onboarding/KOZTutorialOverayView.h"
#include "traveler/features/onboarding/KOZTutorialPageView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/kit/paging/ElementPageControl.h"

std::shared_ptr<UIView> KOZTutorialPageView::instanceFromNib() {
    const CGFloat width = SCREEN_WIDTH();
    auto page = std::make_shared<KOZTutorialPageView>(CGRect{0, 0, width, SCREEN_HEIGHT()});
    // The frames match the constraints below: the picture ends at 120 + 300 = 420, the title
    // starts 20 lower at 440, and the subtitle starts at 440 + 30 + 6 = 476.
    auto image = std::make_shared<UIImageView>(CGRect{(width - 240) / 2, 120, 240, 300});
    auto title = std::make_shared<UILabel>(CGRect{20, 440, width - 40, 30});
    auto subtitle = std::make_shared<UILabel>(CGRect{20, 476, width - 40, 44});
    title->setTextAlignment(NSTextAlignment::center);
    // Zero lifts the limit on lines, which the subtitles need because they contain line breaks and
    // also wrap.
    subtitle->setNumberOfLines(0);
    // The element type is spelled out because the pointers differ in type and a bare braced list
    // could not settle on one.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{image, title, subtitle}) {
        // Without this the frames would turn into constraints of their own and conflict with those
        // activated below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        page->addSubview(part);
    }
    page->image = image;
    page->titleLabel = title;
    page->subTitleLabel = subtitle;
    page->imageViewConstraintWidth = image->widthAnchor().constraintEqualToConstant(240);
    page->imageViewHeightConstraint = image->heightAnchor().constraintEqualToConstant(300);
    page->imageViewBottomConstraint = title->topAnchor().constraintEqualTo(image->bottomAnchor(), 20);
    // The picture centred 120 points down, the title and the subtitle under
    // it within the page's margins of 20, each as tall as its text: a
    // longer subtitle on a narrow screen takes the lines it needs.
    NSLayoutConstraint::activate(
        {page->imageViewConstraintWidth, page->imageViewHeightConstraint, page->imageViewBottomConstraint,
         image->topAnchor().constraintEqualTo(page->topAnchor(), 120),
         image->centerXAnchor().constraintEqualTo(page->centerXAnchor()),
         title->leadingAnchor().constraintEqualTo(page->leadingAnchor(), 20),
         title->trailingAnchor().constraintEqualTo(page->trailingAnchor(), -20),
         subtitle->topAnchor().constraintEqualTo(title->bottomAnchor(), 6),
         subtitle->leadingAnchor().constraintEqualTo(page->leadingAnchor(), 20),
         subtitle->trailingAnchor().constraintEqualTo(page->trailingAnchor(), -20)});
    return page;
}

std::shared_ptr<UIView> KOZTutorialOverayView::instanceFromNib() {
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat height = SCREEN_HEIGHT();
    auto overlay = std::make_shared<KOZTutorialOverayView>(CGRect{0, 0, width, height});
    // The 50 is two side margins of 20 and a gap of 10. At a width of 320 each button is 135 wide:
    // sign-in spans 20 to 155 and sign-up 165 to 300.
    auto signin = std::make_shared<UIButton>(CGRect{20, height - 68, (width - 50) / 2, 48});
    auto signup = std::make_shared<UIButton>(CGRect{30 + (width - 50) / 2, height - 68, (width - 50) / 2, 48});
    signin->setTitle(std::string("로그인"), UIControlState::normal);
    signup->setTitle(std::string("회원가입"), UIControlState::normal);
    signin->setAccessibilityIdentifier("tutorial.signin");
    signup->setAccessibilityIdentifier("tutorial.signup");
    // The indicator ends at height - 94, which leaves 26 points above the buttons. Its count of 3
    // has to equal the number of tutorial pages.
    auto dots = ElementPageControl::make(CGRect{(width - 34) / 2, height - 100, 34, 6}, 3);
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{signin, signup, dots}) {
        overlay->addSubview(part);
    }
    overlay->signin = signin;
    overlay->signup = signup;
    overlay->pageControlComponent = dots;
    overlay->buttonHeightConstraint = signin->heightAnchor().constraintEqualToConstant(48);
    overlay->pageControlTopConstraint = dots->topAnchor().constraintEqualTo(overlay->topAnchor(), height - 100);
    NSLayoutConstraint::activate({overlay->buttonHeightConstraint, overlay->pageControlTopConstraint});
    return overlay;
}
