#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/kit/navigation/KOZNavigationBar.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIActivityIndicatorView;
class UIImage;
class UIView;

// The base of the application's screens. It gives every screen:
// - a loading indicator: a blue spinner over a white veil (alpha 0.7) that
//   blocks touches on the screen's view while a request runs. Calls are not
//   counted: one stopIndicator() ends any number of starts;
// - the dark status bar on every appearance, kept in step with its
//   KOZNavigationController, and the bar's look: white, without the
//   platform's images, the bottom line hidden;
// - an automatic left button: "back" for a screen pushed after the first of
//   its stack, "close" for a presented one (also the first screen of a
//   presented stack), none for a tab's root. It runs leftButtonAction(),
//   which runs back(): dismiss when modal, else pop;
// - title views (plain, attributed, two-line, typed) and bar buttons wired
//   to leftButtonAction() and rightButtonAction();
// - the log lines "### <class> viewDidLoad() called" and
//   "### <class> deinit called" (the class name is taken when the view
//   loads; a screen released unloaded logs under this base's name).
// When it leaves the screen it brings back a tab bar a screen slid away and
// ends text entry in fields placed directly on its view.
//
// Owned by shared_ptr like every controller; bar button actions hold the
// screen weakly. Main thread only; fades complete on the run loop.
class KOZViewController : public UIViewController,
                          public UIGestureRecognizerDelegate,
                          public KOZNavigationBarDelegate {
public:
    KOZViewController() = default;
    explicit KOZViewController(std::optional<std::string> nibName) : UIViewController(std::move(nibName)) {}
    ~KOZViewController() override;

    // --- loading indicator
    std::shared_ptr<UIActivityIndicatorView> indicator;
    const std::shared_ptr<UIView> bgView = std::make_shared<UIView>(CGRect{});
    virtual void setupLoadingIndicator();
    // The spinner's top lies 42 above the view's vertical centre, moved by
    // topMargin. Before the view has loaded there is no spinner: nothing happens.
    void startIndicator(CGFloat topMargin = 0);
    void stopIndicator();

    // --- status bar
    bool isStatusBarStyleDefault = false;
    bool isStatusBarHidden() const { return statusBarHidden_; }
    // Every assignment asks for a status-bar update, also of the same value.
    void setStatusBarHidden(bool hidden);
    virtual void setStatusBarStyleDefault();
    virtual void setStatusBarStyleLight();
    UIStatusBarStyle preferredStatusBarStyle() const override;
    bool prefersStatusBarHidden() const override { return statusBarHidden_; }

    // --- state
    // The screen is the top of the selected tab's navigation stack.
    bool isActive() const;
    // The root of a presented stack, or a screen without navigation controller.
    bool isModal() const;

    // --- title views and bar buttons
    std::optional<KOZNavigationBar> kozNavigationBar;
    // A semibold 17 gray800 label; an absent or empty title fades the title
    // view out and leaves an empty transparent label.
    void updateNavigation(const std::optional<std::string>& title);
    void updateNavigation(const NSAttributedString& attributedString);
    void updateNavigation(const std::string& title, const std::string& subtitle);
    void updateNavigation(const KOZNavigationBar::ViewType& viewType);
    // Each part only when given; a left image replaces a left text. The
    // right text is gray800 unless another colour, or none (the platform's),
    // is passed.
    void updateNavigationBar(const std::optional<std::string>& leftText = std::nullopt,
                             const std::shared_ptr<UIImage>& leftImage = nullptr,
                             const std::optional<std::string>& rightText = std::nullopt,
                             const std::optional<UIFont>& font = std::nullopt,
                             const std::optional<UIColor>& rigtTextColor = defaultRightTextColor());
    static std::optional<UIColor> defaultRightTextColor();

    // --- actions
    virtual void handlePopGesture(UIGestureRecognizer& recognizer);
    virtual void leftButtonAction();
    virtual void rightButtonAction() {}
    virtual void back();
    // back() once the traveller has answered the alert over this screen (the
    // request layer's, or one the screen showed itself); at once when none is
    // up. A screen never dismisses an alert it did not present.
    void backOnceAlertAnswered();
    virtual void pop();
    void dismiss(bool animated, std::function<void()> completion = nullptr) override;
    // Presents the host switcher on the top-most screen, without animation.
    void showDebugChangeHostVC();
    void tappedInCountry(const std::shared_ptr<Object>& sender) override;
    void tappedInCity(const std::shared_ptr<Object>& sender) override;

    // What showDebugChangeHostVC presents is KOZBaseScreens::makeDebugChangeHost;
    // without one nothing is presented.

    // --- life cycle
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // The class name the log lines use.
    const std::string& logName() const { return logName_; }

private:
    void installImageButton(const std::shared_ptr<UIImage>& image);
    std::shared_ptr<UIView> textButton(const std::string& text, const UIFont& font,
                                       const std::optional<UIColor>& color, bool left);
    void titleLabelStep(const std::optional<std::string>& title);

    bool statusBarHidden_ = false;
    std::string logName_ = "KOZViewController";
};
