#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;

// The tall cover of the tour-and-ticket home: the cover image, a top bar
// with a left and a right button (grown by the status bar's height once),
// and a long search button at the bottom whose title is the search prompt
// and whose icon is "ic_search_black" at half alpha. Until a cover comes the
// button keeps the interface's title and the image only its placeholder
// background. The buttons (`tourTicket.cover.left`, `.right`, `.search`)
// run their handlers, which owners give capturing themselves weakly;
// without one a tap does nothing. Its user sets its height.
//
// Made with make(); main thread only.
class KOZLongBottomSearchHeaderView : public UIView {
public:
    static std::shared_ptr<KOZLongBottomSearchHeaderView> make(const CGRect& frame = CGRect{});
    explicit KOZLongBottomSearchHeaderView(const CGRect& frame);

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIImageView> coverImageView;
    std::weak_ptr<UIButton> leftButton;
    std::weak_ptr<UIButton> rightButton;
    std::weak_ptr<UIButton> searchButton;
    std::weak_ptr<NSLayoutConstraint> navgationViewHeightConstraint;
    std::function<void()> leftButtonActionHandler;
    std::function<void()> rightButtonActionHandler;
    std::function<void()> searchButtonActionHandler;

    void xibSetup();
    std::shared_ptr<UIView> loadViewFromNib();
    // Loads the cover (none keeps the placeholder) and sets the search icon.
    void updateImage(const std::optional<std::string>& urlString);
    // The search button's title in every state; none removes it.
    void updateSearchHolder(const std::optional<std::string>& placeholder = std::string());
    void leftButtonAction(UIControl& sender);
    void rightButtonAction(UIControl& sender);
    void searchButtonAction(UIControl& sender);

    // What the interface file places stands by its pins, laid out at the
    // size the header's user gives it.
    bool placesContentByConstraints() const override { return true; }
};
