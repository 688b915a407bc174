/*
 * Gives a screen its shared behaviour: the navigation bar's look, title and buttons, the status
 * bar style, a loading veil with a spinner, and the way back. Loading the view hooks up the pop
 * gesture, builds the hidden veil and picks a back or close button from the screen's place in its
 * stack; each appearance then paints the bar white again. Taps on the left button go through
 * leftButtonAction() to back(), which asks isModal() whether to dismiss or pop. Closures handed to
 * buttons, gestures and delayed steps hold the screen weakly, so none of them keeps it alive. The
 * indicator methods do nothing until the view is loaded.
 */
#include "traveler/ui/base/KOZViewController.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/extensions/ui/ColorName.h"

#include <algorithm>

namespace {

constexpr CGFloat kSpinner = 42;
constexpr double kVeilFade = 0.2;
constexpr double kTitleFade = 0.25;
// The phone's autoresizing bits.
constexpr UIViewAutoresizing kFlexibleWidth = 1u << 1;
constexpr UIViewAutoresizing kFlexibleHeight = 1u << 4;

// Width that a bar button takes from the title; a missing item, or one without a custom view,
// counts as 0.
CGFloat widthOf(const std::shared_ptr<UIBarButtonItem>& item) {
    if (!item || !item->customView) return 0;
    return item->customView->frame().size.width;
}

}  // namespace

// Logs the stored name because by the time this destructor runs the derived part is gone, and the
// object's runtime type is only this base.
KOZViewController::~KOZViewController() { KOZLog("### " + logName_ + " deinit called"); }

std::optional<UIColor> KOZViewController::defaultRightTextColor() { return ColorName::gray800.color(); }

// --- life cycle -------------------------------------------------------------------

void KOZViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Read here, while the object still has its full type, and kept for the destructor's log.
    logName_ = ext::runtimeClassName(*this);
    KOZLog("### " + logName_ + " viewDidLoad() called");

    auto navigation = navigationController();
    if (navigation) {
        if (auto gesture = navigation->interactivePopGestureRecognizer()) {
            // The cast yields null for a screen that does not implement the recognizer's delegate,
            // so the gesture then has no delegate.
            gesture->setDelegate(std::dynamic_pointer_cast<UIGestureRecognizerDelegate>(sharedController()));
            // The recognizer belongs to the navigation controller and can outlive this screen; a
            // strong pointer in its target would keep the screen alive after it is popped.
            std::weak_ptr<UIViewController> weak = sharedController();
            gesture->addTarget([weak](UIGestureRecognizer& recognizer) {
                if (auto screen = std::dynamic_pointer_cast<KOZViewController>(weak.lock())) {
                    screen->handlePopGesture(recognizer);
                }
            });
        }
    }
    // Added during the base viewDidLoad(), so views that a derived screen adds to the root
    // afterwards lie above the veil and the spinner.
    setupLoadingIndicator();

    std::string imageName;
    if (navigation) {
        auto stack = navigation->viewControllers();
        auto it = std::find_if(stack.begin(), stack.end(), [this](const auto& c) { return c.get() == this; });
        // Only a screen above the root gets the back arrow: in a stack of A then B, B gets it and
        // A does not. The stack is checked before the presenting screen, so B keeps its arrow even
        // when the whole stack was presented, while A then gets the close icon.
        if (it != stack.end() && it != stack.begin()) imageName = "ic_navbar_back_md_gray_800";
    }
    // Covers a presented stack's root and a presented screen without a stack. A screen that
    // matches neither case keeps its left item as it is.
    if (imageName.empty() && presentingViewController()) imageName = "ic_navbar_close_md_gray_800";
    if (!imageName.empty()) {
        if (auto image = UIImage::named(imageName)) {
            installImageButton(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
        }
    }
    if (navigation) {
        // The shadow image replaces the bar's own hairline, and UIKit honours a custom shadow only
        // together with a custom background image, so the two are set as a pair.
        navigation->navigationBar()->setBackgroundImage(blankImage(), UIBarMetrics::default_);
        navigation->navigationBar()->shadowImage = blankImage();
    }
}

void KOZViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    const UIColor white = ColorName::white.color();
    auto navigation = navigationController();
    if (navigation) {
        // The bar is shared by the whole stack, so its colours are set on each appearance and not
        // once at load; another screen may have changed them in between.
        navigation->navigationBar()->setBackgroundColor(white);
        navigation->navigationBar()->barTintColor = white;
        navigation->view()->setBackgroundColor(white);
    }
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
    // Each appearance returns to the default style. A screen that wants the light one must call
    // setStatusBarStyleLight() after this base method, or its choice is overwritten.
    setStatusBarStyleDefault();
    if (navigation) ext::setBottomBorderLine(*navigation->navigationBar(), true);
}

void KOZViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    // Brings the tab bar back for the next screen in case this one slid it away. Outside the root
    // tab bar the cast gives null and nothing happens.
    if (auto tabs = std::dynamic_pointer_cast<KOZTabBarController>(tabBarController())) {
        tabs->hideTabBarAnimated(false);
    }
    // Asks direct subviews only; back(), pop() and dismiss() use endEditing(), which searches the
    // whole view tree.
    for (const auto& subview : view()->subviews()) subview->resignFirstResponder();
}

// --- status bar -------------------------------------------------------------------

void KOZViewController::setStatusBarHidden(bool hidden) {
    statusBarHidden_ = hidden;
    setNeedsStatusBarAppearanceUpdate();
}

void KOZViewController::setStatusBarStyleDefault() {
    isStatusBarStyleDefault = true;
    // The navigation controller keeps a style flag of its own, so it is changed along with the
    // screen's; the light variant does the same.
    if (auto navigation = std::dynamic_pointer_cast<KOZNavigationController>(navigationController())) {
        navigation->setStatusBarStyleDefault();
    }
    setNeedsStatusBarAppearanceUpdate();
}

void KOZViewController::setStatusBarStyleLight() {
    isStatusBarStyleDefault = false;
    if (auto navigation = std::dynamic_pointer_cast<KOZNavigationController>(navigationController())) {
        navigation->setStatusBarStyleLight();
    }
    setNeedsStatusBarAppearanceUpdate();
}

UIStatusBarStyle KOZViewController::preferredStatusBarStyle() const {
    if (auto navigation = std::dynamic_pointer_cast<KOZNavigationController>(navigationController())) {
        // Although const, this query writes the screen's style into the navigation controller, so
        // the two agree whenever the platform asks.
        navigation->isStatusBarStyleDefault = isStatusBarStyleDefault;
    }
    return isStatusBarStyleDefault ? UIStatusBarStyle::default_ : UIStatusBarStyle::lightContent;
}

// --- loading indicator --------------------------------------------------------------

void KOZViewController::setupLoadingIndicator() {
    auto root = view();
    const CGFloat x = (SCREEN_WIDTH() - kSpinner) / 2;
    const CGFloat y = root->frame().size.height / 2 - kSpinner;
    bgView->setFrame(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()});
    bgView->setBackgroundColor(UIColor::withWhite(1.0, 0.7));
    // Starts both transparent and hidden: the alpha is what the fades animate, and the hidden flag
    // keeps an idle veil out of drawing and touch handling.
    bgView->setAlpha(0);
    bgView->setHidden(true);
    root->addSubview(bgView);

    auto spinner = std::make_shared<UIActivityIndicatorView>(CGRect{x, y, kSpinner, kSpinner});
    spinner->color = ColorName::blue400.color();
    indicator = spinner;
    // Added after the veil, so the spinner is drawn on top of it.
    root->addSubview(spinner);
}

// Places the spinner again from the view's current height, since the height at load may have been
// different. With a view 800 high and a margin of 0 its top is at 400 - 42 = 358; a positive
// margin moves it down. Starts are not counted: a single stopIndicator() ends any number of them.
void KOZViewController::startIndicator(CGFloat topMargin) {
    if (!indicator || !isViewLoaded()) return;
    auto root = view();
    indicator->setFrame(CGRect{(SCREEN_WIDTH() - kSpinner) / 2,
                               root->frame().size.height / 2 - kSpinner + topMargin, kSpinner, kSpinner});
    indicator->startAnimating();
    // Blocks touches on the screen's own view only; the navigation bar lies outside it, so the
    // back button still works during loading.
    root->setUserInteractionEnabled(false);
    // Must be visible before the fade, as a hidden view would show nothing of it.
    bgView->setHidden(false);
    // The closure holds the veil itself, not the screen, so the animation stays valid if the
    // screen goes away meanwhile.
    auto veil = bgView;
    UIView::animate(kVeilFade, [veil] { veil->setAlpha(1); });
}

void KOZViewController::stopIndicator() {
    if (!indicator || !isViewLoaded()) return;
    // Touches return at once, before the veil has finished fading.
    view()->setUserInteractionEnabled(true);
    auto veil = bgView;
    UIView::animate(
        kVeilFade, [veil] { veil->setAlpha(0); },
        [veil](bool) {
            // A start during the fade-out keeps the veil.
            if (veil->alpha() == 0) veil->setHidden(true);
        });
    indicator->stopAnimating();
}

// --- state --------------------------------------------------------------------------

bool KOZViewController::isActive() const {
    // True for the top screen of the selected tab's stack. A tab whose controller is not a
    // navigation stack gives false, and a screen presented over this one does not change the
    // answer.
    auto tabs = tabBarController();
    if (!tabs) return false;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    return navigation && navigation->topViewController().get() == this;
}

// Decides between dismiss and pop in back(). The root of a stack is modal when the stack itself
// was presented, and a screen further up never is, so it pops. Without a navigation controller the
// answer is true, whether or not anything presented the screen.
bool KOZViewController::isModal() const {
    auto navigation = navigationController();
    if (navigation) {
        auto stack = navigation->viewControllers();
        if (!stack.empty() && stack.front().get() == this) return navigation->presentingViewController() != nullptr;
        return false;
    }
    return true;
}

// --- title views --------------------------------------------------------------------

void KOZViewController::titleLabelStep(const std::optional<std::string>& title) {
    auto item = navigationItem();
    // Null both when there is no title view and when it is some other kind of view; in either case
    // a new label replaces it.
    auto label = std::dynamic_pointer_cast<UILabel>(item->titleView());
    if (label) {
        label->setText(title);
    } else {
        label = std::make_shared<UILabel>(CGRect{});
        label->setFont(ext::font::semiBold(17));
        label->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
        label->setTextColor(ColorName::gray800.color());
        label->setText(title);
        item->setTitleView(label);
    }
    // Follows the text change, because the size is measured from the current text.
    label->sizeToFit();
    label->setAlpha(0);
}

void KOZViewController::updateNavigation(const std::optional<std::string>& title) {
    // New text is swapped in first and then faded in. A null or empty title works the other way
    // round: the old title fades out and is cleared only when the fade ends, so it does not vanish
    // abruptly.
    if (title && !title->empty()) {
        titleLabelStep(title);
        auto shown = navigationItem()->titleView();
        UIView::animate(kTitleFade, [shown] { shown->setAlpha(1); });
        return;
    }
    auto current = navigationItem()->titleView();
    // The screen may be gone when the fade ends, in which case there is no title left to clear.
    std::weak_ptr<UIViewController> weak = sharedController();
    UIView::animate(
        kTitleFade, [current] { if (current) current->setAlpha(0); },
        [weak, title](bool) {
            if (auto screen = std::dynamic_pointer_cast<KOZViewController>(weak.lock())) screen->titleLabelStep(title);
        });
}

void KOZViewController::updateNavigation(const NSAttributedString& attributedString) {
    updateNavigation(KOZNavigationBar::ViewType{KOZNavigationBar::Attributed{attributedString}});
}

void KOZViewController::updateNavigation(const std::string& title, const std::string& subtitle) {
    NSParagraphStyle first;
    first.alignment = NSTextAlignment::center;
    first.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    first.lineSpacing = 3.5;
    NSParagraphStyle second;
    second.alignment = NSTextAlignment::center;
    second.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    // One string carries both lines, split by the newline after the title, so each part can have
    // its own font, colour and paragraph style within one label.
    NSMutableAttributedString text(NSAttributedString(
        title + "\n", NSAttributes{{std::string(NSAttributedStringKey::font), ext::font::medium(16)},
                                   {std::string(NSAttributedStringKey::foregroundColor), ColorName::gray800.color()},
                                   {std::string(NSAttributedStringKey::paragraphStyle), first}}));
    text.append(NSAttributedString(
        subtitle, NSAttributes{{std::string(NSAttributedStringKey::font), ext::font::regular(10)},
                               {std::string(NSAttributedStringKey::foregroundColor), ColorName::gray500.color()},
                               {std::string(NSAttributedStringKey::paragraphStyle), second}}));
    auto item = navigationItem();
    auto label = std::dynamic_pointer_cast<UILabel>(item->titleView());
    if (label) {
        label->setAttributedText(text);
    } else {
        label = std::make_shared<UILabel>(CGRect{});
        // Zero removes the line limit; with the default of one line the subtitle would not show.
        label->setNumberOfLines(0);
        label->setAttributedText(text);
        item->setTitleView(label);
    }
    label->sizeToFit();
    label->setAlpha(0);
    UIView::animate(kTitleFade, [label] { label->setAlpha(1); });
}

void KOZViewController::updateNavigation(const KOZNavigationBar::ViewType& viewType) {
    // Created on first use and kept for later titles. The cast hands it a null delegate when the
    // screen does not implement KOZNavigationBarDelegate.
    if (!kozNavigationBar) {
        kozNavigationBar.emplace(std::dynamic_pointer_cast<KOZNavigationBarDelegate>(sharedController()));
    }
    auto titleView = kozNavigationBar->loadView(viewType);
    titleView->setAutoresizingMask(kFlexibleWidth | kFlexibleHeight);
    auto item = navigationItem();
    // The wider button's width is reserved on both sides so the title stays centred. On a screen
    // 375 wide with a left button of 50 and no right one, the width is 375 - (16 + 50) * 2 = 243.
    // The buttons are measured now, so set them before the title.
    const CGFloat side = std::max(widthOf(item->leftBarButtonItem()), widthOf(item->rightBarButtonItem()));
    const CGFloat width = SCREEN_WIDTH() - (16 + side) * 2;
    titleView->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleView->widthAnchor().constraintEqualToConstant(width)->setActive(true);
    // Only a view that already sits in a parent can be centred in it and take its height. One
    // without a parent gets a fixed height of 44, the usual height of the bar.
    if (auto superview = titleView->superview()) {
        titleView->centerXAnchor().constraintEqualTo(superview->centerXAnchor())->setActive(true);
        titleView->centerYAnchor().constraintEqualTo(superview->centerYAnchor())->setActive(true);
        titleView->heightAnchor().constraintEqualToConstant(superview->frame().size.height)->setActive(true);
    } else {
        titleView->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    }
    item->setTitleView(titleView);
}

// --- bar buttons --------------------------------------------------------------------

void KOZViewController::installImageButton(const std::shared_ptr<UIImage>& image) {
    // At least 50 wide, so a small icon still has a comfortable tap area; the left alignment below
    // keeps the icon at the edge of that area.
    const CGFloat width = std::max<CGFloat>(image->size().width, 50);
    auto navigation = navigationController();
    const CGFloat height = navigation ? navigation->navigationBar()->frame().size.height : 44;
    auto button = std::make_shared<UIButton>(CGRect{0, 0, width, height});
    button->setImage(image, UIControlState::normal);
    // The screen owns the button through its navigation item, so a strong pointer here would form
    // a cycle and neither would be freed.
    std::weak_ptr<UIViewController> weak = sharedController();
    button->addTarget(
        [weak](UIControl&) {
            if (auto screen = std::dynamic_pointer_cast<KOZViewController>(weak.lock())) screen->leftButtonAction();
        },
        UIControlEvents::touchUpInside);
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignment::left;
    button->contentVerticalAlignment = UIControlContentVerticalAlignment::center;
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->widthAnchor().constraintEqualToConstant(width)->setActive(true);
    button->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

std::shared_ptr<UIView> KOZViewController::textButton(const std::string& text, const UIFont& font,
                                                      const std::optional<UIColor>& color, bool left) {
    auto button = std::make_shared<UIButton>(CGRect{}, UIButton::ButtonType::custom);
    std::weak_ptr<UIViewController> weak = sharedController();
    button->addTarget(
        [weak, left](UIControl&) {
            auto screen = std::dynamic_pointer_cast<KOZViewController>(weak.lock());
            if (!screen) return;
            if (left) screen->leftButtonAction();
            else screen->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    // Without a colour the button keeps its own default title colour.
    if (color) button->setTitleColor(*color, UIControlState::normal);
    button->titleLabel()->setFont(font);
    button->setTitle(text, UIControlState::normal);
    // Comes after the font and the title, since both decide the width that is then fixed by a
    // constraint.
    button->sizeToFit();
    const CGFloat width = button->frame().size.width;
    button->widthAnchor().constraintEqualToConstant(width)->setActive(true);
    button->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    return button;
}

// Changes only what is given: a null argument leaves the button on that side as it was, so this
// cannot remove one. When both a left text and a left image are passed, the image is installed
// second and replaces the text.
void KOZViewController::updateNavigationBar(const std::optional<std::string>& leftText,
                                            const std::shared_ptr<UIImage>& leftImage,
                                            const std::optional<std::string>& rightText,
                                            const std::optional<UIFont>& font,
                                            const std::optional<UIColor>& rigtTextColor) {
    const UIFont textFont = font.value_or(ext::font::medium(16));
    if (leftText) {
        navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(
            textButton(*leftText, textFont, ColorName::gray800.color(), true)));
    }
    if (leftImage) installImageButton(leftImage);
    if (rightText) {
        navigationItem()->setRightBarButtonItem(
            std::make_shared<UIBarButtonItem>(textButton(*rightText, textFont, rigtTextColor, false)));
    }
}

// --- actions --------------------------------------------------------------------------

void KOZViewController::handlePopGesture(UIGestureRecognizer&) {}

void KOZViewController::leftButtonAction() { back(); }

void KOZViewController::back() {
    // Checked first because asking an unloaded screen for its view would load it just to close the
    // keyboard.
    if (isViewLoaded()) view()->endEditing(true);
    if (isModal()) {
        dismiss(true);
        return;
    }
    pop();
}

void KOZViewController::backOnceAlertAnswered() {
    // The alert may be answered after the screen has gone; the weak pointer then makes the step do
    // nothing. The static cast holds because the shared pointer refers to this same object.
    std::weak_ptr<KOZViewController> weak = std::static_pointer_cast<KOZViewController>(sharedController());
    afterAlertAnswered(*this, [weak] {
        if (auto self = weak.lock()) self->back();
    });
}

void KOZViewController::pop() {
    if (isViewLoaded()) view()->endEditing(true);
    // Does nothing outside a navigation stack, and UIKit does not pop a stack's root, so calling
    // it there leaves the screen in place.
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void KOZViewController::dismiss(bool animated, std::function<void()> completion) {
    // Ends editing before the transition starts; the completion is passed on to the platform's
    // dismiss.
    if (isViewLoaded()) view()->endEditing(true);
    UIViewController::dismiss(animated, std::move(completion));
}

void KOZViewController::showDebugChangeHostVC() {
    auto top = Util::topViewController();
    auto& factory = KOZBaseScreens::shared().makeDebugChangeHost;
    // The factory is an optional hook: when it is unset, or no screen is on top to present from,
    // the call does nothing. The factory may also return null, which is checked below.
    if (!top || !factory) return;
    if (auto screen = factory()) KOZPresenter::present(screen, top, false);
}

void KOZViewController::tappedInCountry(const std::shared_ptr<Object>&) { KOZLog("tappedInCountry"); }

void KOZViewController::tappedInCity(const std::shared_ptr<Object>&) { KOZLog("tappedInCity"); }
