#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UIStackView;

// The full-area placeholder of a list with nothing to list or whose request
// failed: an icon, a title, a subtitle and at most one action button, in one
// of seven fixed kinds. The owning screen picks the kind with updateView and
// alone decides when the view shows.
//
// Content comes from the nib "KOZNoDataEmptyView" (registered by this class,
// built in code), which wires the outlets and sends the button's tap to
// fAction. make() sets the view up and shows offerlistNoData (no button, no
// handler, centre offset -1). Each updateView replaces icon, texts, button
// title and visibility, button height, centre offset and handler together.
//
// A failure's kind (networkError, apiRequestError) with a handler is a failed
// load of the kit's heal (KOZLoadHeal), watching the placeholder: while it
// shows in the window the network answering again runs the handler once, and
// a screen away when the heal came runs it where it comes back (retry()).
// Each updateView with a failure's kind is the load failed again, however
// often (a load failed again after a try waits longer, KOZLoadHeal); any
// other kind, or answered(), ends it. A screen whose button asks another
// question than the heal (a list whose retry button resets its filters while
// the heal asks the user's own query again) sets healHandler after
// updateView: the heal and retry() run it in place of the button's handler.
// Main thread only.
class KOZNoDataEmptyView : public UIView {
public:
    enum class ViewType {
        offerlistNoData,
        offerlistNoDataWithFilter,
        accommodationlistNoData,
        hotdealNoDataWithFilter,
        koreanLodgeNoDataWithFilter,
        networkError,
        apiRequestError,
    };
    // What a kind shows; an empty button title means no button.
    struct Content {
        std::string iconName;
        std::string title;
        std::string subTitle;
        std::string buttonTitle;
    };
    static Content content(ViewType type);

    static std::shared_ptr<KOZNoDataEmptyView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;
    std::weak_ptr<UIButton> functionButton;
    std::weak_ptr<NSLayoutConstraint> contentConstraintCenterY;
    std::weak_ptr<NSLayoutConstraint> functionButtonConstraintHeight;
    std::weak_ptr<UIStackView> emptyContentView;
    std::function<void()> touchHandler;
    // What the heal and retry() run when set; updateView clears it.
    std::function<void()> healHandler;

    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    virtual void updateView(ViewType viewType, float centerYMargin = -1.0f, std::function<void()> touchHandler = nullptr);
    // The function button's action; the sender is not read.
    virtual void fAction(const AnyObject& sender = nullptr);

    // The screen shown again: while a failure's kind shows (not hidden) and
    // its handler is not on its way, runs it and answers true.
    bool retry();
    // The load the placeholder said failed has answered: it leaves the heal.
    void answered();

private:
    KOZLoadHeal heal_;
};
