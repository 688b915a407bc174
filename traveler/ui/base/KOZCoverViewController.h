#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>

class UIView;

// The base of a screen whose table scrolls under a tall cover header (the
// tour-and-ticket home, a country or city page, the accommodation home).
// While the cover is in view the navigation controller's bar is hidden and
// the status bar light; scrolled past the screen's offset (from the second
// position seen on) the screen's own navigation view fades in over 0.35 s
// and the status bar turns dark. The screen says which view fades
// (fadingNavigationView) and where its offset lies; the base keeps the
// state and the bars' look. Main thread only.
class KOZCoverViewController : public KOZViewController {
public:
    using KOZViewController::KOZViewController;

    // The table's offset seen last since the list last (re)started; none
    // before the first scroll.
    std::optional<CGFloat> lastTableViewPosY;

    bool shouldNavigationViewHidden() const { return shouldNavigationViewHidden_; }
    // A change sets the status bar (light while hidden) and fades the
    // navigation view; the same value again does nothing.
    void setShouldNavigationViewHidden(bool hidden);
    bool defaultStatusBar() const { return defaultStatusBar_; }
    // The status bar dark (true) or light, and its background white while
    // dark, else clear.
    void setDefaultStatusBar(bool value);
    // Light while the navigation view is hidden.
    UIStatusBarStyle preferredStatusBarStyle() const override;

protected:
    // The view that fades in once the cover has scrolled away.
    virtual std::shared_ptr<UIView> fadingNavigationView() const = 0;
    // The cover; its height is the table's top content inset.
    virtual std::shared_ptr<UIView> coverView() const = 0;
    virtual void setCoverHeight(CGFloat height) = 0;
    // The cover `height` high and shown.
    void showCover(CGFloat height);
    // While loading: no cover, and the navigation view hidden too.
    void collapseCover();
    // Hides the navigation controller's bar, its bottom line and its
    // background, as every appearance of the screen does.
    void hideNavigationBarOverCover();
    // While a placeholder loads: a dark status bar over a clear background,
    // a translucent navigation bar, exactly one loader row of `model` (its
    // rows set up anew), and the table's positions seen forgotten.
    template <class Model>
    void showLoadingPlaceholder(Model& model) {
        showLoadingBars();
        model.setupDataSource();
        model.addLoaderCell();
        lastTableViewPosY.reset();
    }
    // Follows the table to offset y: the navigation view shows once y lies
    // past `offset` and an earlier position was seen.
    void followCoverScroll(CGFloat y, CGFloat offset);

private:
    void showLoadingBars();

    bool shouldNavigationViewHidden_ = true;
    bool defaultStatusBar_ = true;
};
