/*
 * Ties a search field, its cancel button and a results screen into one search flow. User edits
 * reach the bar through the field's delegate relay and its editing-changed target; the bar passes
 * them to its controller, which shows or hides the results and calls the updater. Activation looks
 * up the screen that holds the bar, climbs to a presentation context and adds the controller there
 * as a child, and deactivation takes it out again. Bar and controller refer to each other, the bar
 * by a raw pointer that the controller sets and clears.
 */
#include "platform/ui/controllers/UISearchController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <functional>

// The bar hears its field through this relay, which it owns: the field
// holds its delegate weakly and the bar is the relay's only owner.
struct UISearchBar::FieldRelay : UITextFieldDelegate {
    // Not owning: the bar sets it in its constructor and clears it in its destructor, so a call
    // that reaches the relay after the bar has gone finds null and falls back to allowing the edit
    // or doing nothing.
    UISearchBar* bar = nullptr;

    void textFieldDidBeginEditing(UITextField&) override {
        if (bar) bar->fieldDidBeginEditing();
    }
    void textFieldDidEndEditing(UITextField&) override {
        if (!bar) return;
        // The end of editing is only reported; nothing here deactivates the search, so results can
        // stay up after the keyboard goes.
        if (auto delegate = bar->delegate()) delegate->searchBarTextDidEndEditing(*bar);
    }
    bool shouldChangeCharactersIn(UITextField&, NSRange range, const std::string& replacement) override {
        if (!bar) return true;
        auto delegate = bar->delegate();
        // Without a delegate each edit is allowed.
        return !delegate || delegate->searchBar(*bar, range, replacement);
    }
    bool textFieldShouldReturn(UITextField&) override {
        if (!bar) return true;
        if (auto delegate = bar->delegate()) delegate->searchBarSearchButtonClicked(*bar);
        return true;
    }
};

std::shared_ptr<UISearchBar> UISearchBar::make(const CGRect& frame) {
    auto bar = std::make_shared<UISearchBar>(frame);
    // Wiring waits until make_shared has returned, because shared_from_this has no owner to find
    // inside the constructor. A bar built by the constructor alone therefore has no subviews and
    // hears nothing from its field.
    bar->wire();
    return bar;
}

UISearchBar::UISearchBar(const CGRect& frame)
    : UIView(frame), field_(std::make_shared<UITextField>(CGRect{})), cancel_(std::make_shared<UIButton>()),
      relay_(std::make_shared<FieldRelay>()) {
    relay_->bar = this;
    field_->returnKeyType = UIReturnKeyType::search;
    field_->borderStyle = UITextBorderStyle::roundedRect;
    cancel_->setTitle(cancelText_, UIControlState::normal);
    cancel_->setHidden(true);
}

UISearchBar::~UISearchBar() {
    relay_->bar = nullptr;
}

void UISearchBar::wire() {
    addSubview(field_);
    addSubview(cancel_);
    field_->setDelegate(relay_);
    // The bar owns the field and the button, and they keep these handlers; a strong capture would
    // form a cycle that keeps the bar alive.
    std::weak_ptr<UISearchBar> weak = std::static_pointer_cast<UISearchBar>(shared_from_this());
    (void)field_->addTarget(
        [weak](UIControl&) {
            if (auto bar = weak.lock()) bar->fieldDidChange();
        },
        UIControlEvents::editingChanged);
    (void)cancel_->addTarget(
        [weak](UIControl&) {
            if (auto bar = weak.lock()) bar->cancelTapped();
        },
        UIControlEvents::touchUpInside);
    setNeedsLayout();
}

const std::string& UISearchBar::text() const { return field_->text(); }

void UISearchBar::setText(std::optional<std::string> text) { field_->setText(std::move(text)); }

std::optional<std::string> UISearchBar::placeholder() const { return field_->placeholder(); }

void UISearchBar::setPlaceholder(std::optional<std::string> placeholder) { field_->setPlaceholder(std::move(placeholder)); }

void UISearchBar::setCancelButtonText(std::string text) {
    cancelText_ = std::move(text);
    cancel_->setTitle(cancelText_, UIControlState::normal);
}

void UISearchBar::setShowsCancelButton(bool shows, bool animated) {
    (void)animated;
    showsCancel_ = shows;
    cancel_->setHidden(!shows);
    setNeedsLayout();
}

void UISearchBar::setAutocorrectionType(UITextAutocorrectionType type) { field_->autocorrectionType = type; }

void UISearchBar::setAutocapitalizationType(UITextAutocapitalizationType type) {
    field_->autocapitalizationType = type;
}

bool UISearchBar::canBecomeFirstResponder() const { return field_->canBecomeFirstResponder(); }

bool UISearchBar::becomeFirstResponder() {
    const bool focused = field_->becomeFirstResponder();
    // If the field's begin-editing callback has already activated the controller, this second call
    // stops at the isActive check.
    if (focused) activateIfShown();
    return focused;
}

bool UISearchBar::resignFirstResponder() { return field_->resignFirstResponder(); }

bool UISearchBar::isEditing() const { return field_->isEditing(); }

CGSize UISearchBar::sizeThatFits(CGSize size) const {
    // A width of zero or less means none was offered, so the current width is kept.
    return {size.width > 0 ? size.width : bounds().size.width, defaultHeight};
}

// The field takes what the margins and the cancel button leave. In a bar of 375 by 56 with cancel
// shown, the space set aside is 52 + 8 = 60, the field is 375 - 16 - 60 = 299 wide at y = 10, and
// the button starts at 8 + 299 + 8 = 315 and ends at 367, one margin from the edge. With cancel
// hidden the field is 359 wide. The max and min calls keep sizes from going negative or taller
// than a small bar.
void UISearchBar::layoutSubviews() {
    const CGRect area = bounds();
    constexpr CGFloat margin = 8, cancelWidth = 52, fieldHeight = 36;
    const CGFloat cancelSpace = showsCancel_ ? cancelWidth + margin : 0;
    const CGFloat fieldWidth = std::max<CGFloat>(0, area.size.width - 2 * margin - cancelSpace);
    const CGFloat top = std::max<CGFloat>(0, (area.size.height - fieldHeight) / 2);
    field_->setFrame({margin, top, fieldWidth, std::min(fieldHeight, area.size.height)});
    cancel_->setFrame({margin + fieldWidth + margin, top, showsCancel_ ? cancelWidth : 0,
                       std::min(fieldHeight, area.size.height)});
}

void UISearchBar::activateIfShown() {
    // Editing the bar of a search controller brings the search up, once a
    // screen shows the bar (the phone edits only a bar on screen).
    if (controller_ && !controller_->isActive() && controller_->findHost()) controller_->setActive(true);
}

// The delegate hears of editing before the search comes up, the reverse of the order for a text
// change.
void UISearchBar::fieldDidBeginEditing() {
    if (auto delegate = this->delegate()) delegate->searchBarTextDidBeginEditing(*this);
    activateIfShown();
}

void UISearchBar::fieldDidChange() {
    activateIfShown();
    // The controller follows the text before the delegate hears it, so a
    // delegate that shows or hides the results has the last word.
    if (controller_) controller_->barTextChanged();
    if (auto delegate = this->delegate()) delegate->searchBar(*this, field_->text());
}

void UISearchBar::cancelTapped() {
    (void)field_->resignFirstResponder();
    if (auto delegate = this->delegate()) delegate->searchBarCancelButtonClicked(*this);
    // Comes after the delegate's call, so the delegate still sees an active search and may close
    // it itself; the check then skips this. The text is left as it is.
    if (controller_ && controller_->isActive()) controller_->setActive(false);
}

UISearchController::UISearchController(std::shared_ptr<UIViewController> searchResultsController)
    : results_(std::move(searchResultsController)), bar_(UISearchBar::make(CGRect{0, 0, 375, UISearchBar::defaultHeight})) {
    bar_->controller_ = this;
    if (results_) attachChild(results_);
}

UISearchController::~UISearchController() {
    // The bar is shared and may outlive the controller, so its raw pointer must be cleared here.
    bar_->controller_ = nullptr;
}

namespace {

// The view that covers the searched screen: a finger on it alone passes
// through to that screen while the controller does not obscure it.
class SearchCoverView : public UIView {
public:
    SearchCoverView(const CGRect& frame, std::function<bool()> obscures) : UIView(frame), obscures_(std::move(obscures)) {}
    std::shared_ptr<UIView> hitTest(CGPoint point) override {
        auto hit = UIView::hitTest(point);
        return hit.get() == this && !obscures_() ? nullptr : hit;
    }

private:
    std::function<bool()> obscures_;
};

}  // namespace

void UISearchController::loadView() {
    std::weak_ptr<UISearchController> weak = std::static_pointer_cast<UISearchController>(shared_from_this());
    // The flag is read at every hit test, so changing it after the view loads takes effect at
    // once. The capture is weak because the controller owns this view; once the controller is
    // gone, the cover keeps the touches it gets.
    auto view = std::make_shared<SearchCoverView>(UIWindow::screenBounds(), [weak] {
        auto controller = weak.lock();
        return !controller || controller->obscuresBackgroundDuringPresentation;
    });
    if (results_) {
        auto resultsView = results_->view();
        resultsView->setFrame(view->bounds());
        // The results fill the cover whatever size its host gives it.
        resultsView->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
        resultsView->setHidden(bar_->text().empty());
        view->addSubview(resultsView);
    }
    setView(view);
}

namespace {

// The controller, at or under `root`, whose bar shows `bar`: as its
// navigation item's title view or inside its loaded view.
std::shared_ptr<UIViewController> searchBarOwner(const std::shared_ptr<UIViewController>& root, const UISearchBar& bar) {
    // Depth-first search. A loaded view that holds the bar settles the answer within that branch;
    // otherwise the children are tried, then a presented screen, and that only from the controller
    // it names as its presenter.
    if (!root) return nullptr;
    if (root->navigationItem()->titleView().get() == &bar) return root;
    if (auto view = root->viewIfLoaded(); view && bar.isDescendant(*view)) {
        // The deepest child holding it is the one showing it.
        for (const auto& child : root->children())
            if (auto found = searchBarOwner(child, bar)) return found;
        return root;
    }
    for (const auto& child : root->children())
        if (auto found = searchBarOwner(child, bar)) return found;
    if (auto presented = root->presentedViewController(); presented && presented->presentingViewController() == root)
        return searchBarOwner(presented, bar);
    return nullptr;
}

}  // namespace

// Looks afresh on each call, starting at the key window's root, and gives null when there is no
// window or no screen holds the bar. The climb starts at the owner itself, so an owner that
// defines a context is its own host. If no ancestor defines one, the topmost parent is used: a bar
// on a page inside a navigation controller inside a tab controller is covered at the tab
// controller.
std::shared_ptr<UIViewController> UISearchController::findHost() const {
    auto window = UIApplication::shared().keyWindow();
    auto owner = searchBarOwner(window ? window->rootViewController() : nullptr, *bar_);
    if (!owner) return nullptr;
    for (auto host = owner; host; host = host->parent())
        if (host->definesPresentationContext) return host;
    auto root = owner;
    while (root->parent()) root = root->parent();
    return root;
}

bool UISearchController::cover() {
    auto host = findHost();
    // Refuses to become its own child when the bar sits in its own view, and to be added twice to
    // the same host.
    if (!host || host.get() == this || parent() == host) return false;
    auto hostView = host->view();
    auto own = view();
    own->setFrame(hostView->bounds());
    // It covers the host's view as the host's bars later size it.
    own->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    host->addChild(std::static_pointer_cast<UISearchController>(shared_from_this()));
    // The results come under the bars over the screen they cover.
    UIScrollView::keepingListsAtTop(*own, [&] { hostView->addSubview(own); });
    didMove(host);
    return true;
}

void UISearchController::setActive(bool active) {
    // Made active before any screen showed its bar, it covers the screen
    // that shows it now.
    if (active && active_ && !parent()) (void)cover();
    if (active == active_) return;
    // Delegate calls and leaving the parent can drop the last outside owner, so this reference
    // keeps the controller alive until the call returns. The delegate is locked once too, so the
    // one told "will" is also told "did", even if it is replaced in between.
    auto keep = std::static_pointer_cast<UISearchController>(shared_from_this());
    auto told = delegate.lock();
    if (active) {
        if (told) told->willPresentSearchController(*this);
        // Set before covering and before the updater runs, so a bar edit made from those steps
        // sees an active search and does not start a second activation.
        active_ = true;
        // The last deactivation hid the results, so they are set again from the text the bar holds
        // now.
        if (results_) results_->view()->setHidden(bar_->text().empty());
        (void)cover();
        // Runs whether or not a screen was found to cover.
        if (auto updater = searchResultsUpdater.lock()) updater->updateSearchResults(*this);
        if (told) told->didPresentSearchController(*this);
    } else {
        if (told) told->willDismissSearchController(*this);
        // Cleared before the teardown, so a text change during it stops in barTextChanged and does
        // not reach the updater.
        active_ = false;
        if (parent()) {
            // Leaving goes in order: the move is announced, the view comes out, the disappearance
            // pair is sent without animation while the parent link still stands, and only then is
            // the link cut and the move confirmed.
            willMove(nullptr);
            if (auto own = viewIfLoaded()) own->removeFromSuperview();
            if (isOnScreen()) {
                beginAppearanceTransition(false, false);
                endAppearanceTransition();
            }
            removeFromParent();
            didMove(nullptr);
        }
        // Asking for the view would load it, so results that never loaded are left alone.
        if (results_ && results_->isViewLoaded()) results_->view()->setHidden(true);
        if (told) told->didDismissSearchController(*this);
    }
}

// The bar calls this after trying to activate the search, so an edit that activates it runs the
// updater twice: once inside setActive and once here. While no screen shows the bar and the search
// is inactive, edits stop at the first check.
void UISearchController::barTextChanged() {
    if (!active_) return;
    if (results_) results_->view()->setHidden(bar_->text().empty());
    if (auto updater = searchResultsUpdater.lock()) updater->updateSearchResults(*this);
}
