#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIButton;
class UISearchBar;
class UISearchController;

// What a search bar asks and tells its delegate; every member optional.
// Named as the phone's selectors are: searchBar(_:textDidChange:) and
// searchBar(_:shouldChangeTextIn:replacementText:) are overloads.
class UISearchBarDelegate {
public:
    virtual ~UISearchBarDelegate() = default;
    virtual void searchBarTextDidBeginEditing(UISearchBar& searchBar) { (void)searchBar; }
    virtual void searchBarTextDidEndEditing(UISearchBar& searchBar) { (void)searchBar; }
    // The text after a change the user made.
    virtual void searchBar(UISearchBar& searchBar, const std::string& textDidChange) {
        (void)searchBar, (void)textDidChange;
    }
    // `shouldChangeTextIn` counts UTF-16 units of the current text.
    virtual bool searchBar(UISearchBar& searchBar, NSRange shouldChangeTextIn, const std::string& replacementText) {
        (void)searchBar, (void)shouldChangeTextIn, (void)replacementText;
        return true;
    }
    virtual void searchBarSearchButtonClicked(UISearchBar& searchBar) { (void)searchBar; }
    virtual void searchBarCancelButtonClicked(UISearchBar& searchBar) { (void)searchBar; }
};

// Told whenever what the search controller's results should show may have
// changed: on activation and on every text change while active.
class UISearchResultsUpdating {
public:
    virtual ~UISearchResultsUpdating() = default;
    virtual void updateSearchResults(UISearchController& searchController) = 0;
};

class UISearchControllerDelegate {
public:
    virtual ~UISearchControllerDelegate() = default;
    virtual void willPresentSearchController(UISearchController& searchController) { (void)searchController; }
    virtual void didPresentSearchController(UISearchController& searchController) { (void)searchController; }
    virtual void willDismissSearchController(UISearchController& searchController) { (void)searchController; }
    virtual void didDismissSearchController(UISearchController& searchController) { (void)searchController; }
};

enum class UITextSpellCheckingType { defaultType, no, yes };

// A search bar: a search field and a cancel button, both subviews. The
// phone reaches the field and the cancel button's title through private
// keys; here they are typed members (`searchField()`, `cancelButtonText`).
//
// The bar listens to its field: the user's edits ask the delegate
// (shouldChangeTextIn) and then tell it (textDidChange), the return key is
// the search button, and the cancel button reports a cancel. Beginning to
// edit activates the search controller the bar belongs to, as on the phone.
// Text set in code changes silently. Made with make(); the delegate is weak.
// Main thread only.
class UISearchBar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 56;

    static std::shared_ptr<UISearchBar> make(const CGRect& frame = {});
    explicit UISearchBar(const CGRect& frame);
    ~UISearchBar() override;

    void setDelegate(std::weak_ptr<UISearchBarDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UISearchBarDelegate> delegate() const { return delegate_.lock(); }

    const std::shared_ptr<UITextField>& searchField() const { return field_; }
    const std::shared_ptr<UIButton>& cancelButton() const { return cancel_; }

    // The field's text; none reads as "".
    const std::string& text() const;
    void setText(std::optional<std::string> text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);

    // The cancel button's title ("Cancel" until set).
    const std::string& cancelButtonText() const { return cancelText_; }
    void setCancelButtonText(std::string text);
    bool showsCancelButton() const { return showsCancel_; }
    void setShowsCancelButton(bool shows, bool animated = false);

    // Passed on to the field.
    void setAutocorrectionType(UITextAutocorrectionType type);
    void setAutocapitalizationType(UITextAutocapitalizationType type);
    UITextSpellCheckingType spellCheckingType = UITextSpellCheckingType::defaultType;

    // First-responder status is the field's.
    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isEditing() const;

    // The phone's bar keeps its own height and takes the width it has.
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;

private:
    friend class UISearchController;
    struct FieldRelay;
    void wire();
    void activateIfShown();
    void fieldDidBeginEditing();
    void fieldDidChange();
    void cancelTapped();

    std::weak_ptr<UISearchBarDelegate> delegate_;
    std::shared_ptr<UITextField> field_;
    std::shared_ptr<UIButton> cancel_;
    std::shared_ptr<FieldRelay> relay_;
    std::string cancelText_ = "Cancel";
    bool showsCancel_ = false;
    // The controller the bar belongs to; set by it.
    UISearchController* controller_ = nullptr;
};

// A search interface: a search bar and the controller that shows its
// results. The results controller is its child for its whole life.
//
// Active: the search controller covers the screen that shows its bar (the
// screen whose navigation item's title view, or whose view, holds the bar;
// then that screen's nearest ancestor defining a presentation context) as a
// child whose view fills that screen's view. Editing a bar that a screen
// shows (focusing it, typing into it) makes it active; made active while no
// screen shows the bar, it covers the screen once asked again. The results view shows while
// the bar holds a text and is hidden while it is empty, as on the phone; a
// caller may show it itself. Where neither the results nor anything else
// the cover holds takes a finger, a finger on it reaches the screen it
// covers, unless it obscures that screen (obscuresBackgroundDuringPresentation),
// as on the phone. The delegate hears will/did present and
// dismiss within the call, the updater every text change while active.
// Without a screen showing the bar the controller is still marked active.
// Updater and delegate are weak. Main thread only.
class UISearchController : public UIViewController {
public:
    explicit UISearchController(std::shared_ptr<UIViewController> searchResultsController);
    ~UISearchController() override;

    const std::shared_ptr<UIViewController>& searchResultsController() const { return results_; }
    const std::shared_ptr<UISearchBar>& searchBar() const { return bar_; }

    std::weak_ptr<UISearchResultsUpdating> searchResultsUpdater;
    std::weak_ptr<UISearchControllerDelegate> delegate;
    bool hidesNavigationBarDuringPresentation = true;
    bool dimsBackgroundDuringPresentation = true;
    bool obscuresBackgroundDuringPresentation = true;

    bool isActive() const { return active_; }
    void setActive(bool active);

    void loadView() override;

private:
    friend class UISearchBar;
    std::shared_ptr<UIViewController> findHost() const;
    // Puts this controller over the screen showing its bar; false when none
    // does or it is there already.
    bool cover();
    void barTextChanged();

    std::shared_ptr<UIViewController> results_;
    std::shared_ptr<UISearchBar> bar_;
    bool active_ = false;
};
