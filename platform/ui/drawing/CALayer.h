#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CATransform3D.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/drawing/UIColor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIView;

// The drawing attributes of a view, or a free-standing layer. A view's own
// layer reads and writes frame, bounds, position, background, hidden and
// opacity through its view, so the two never disagree; a free-standing layer
// keeps them itself. Sublayers are owned by their superlayer; the mask is
// owned by its layer. Made with std::make_shared (a view makes its own).
// Animations are recorded by key and change none of the layer's own values;
// presentationValue works out what they show at a moment. Each one runs on
// the injectable clock so that its delegate hears of it: started on
// the next main-queue turn, stopped with finished = true once beginTime plus
// its active duration has passed (then taken off the layer unless
// isRemovedOnCompletion is false), or with finished = false on the turn
// after it is removed or replaced under its key. Every animation added while
// a CATransaction is open holds that transaction's completion back until it
// stops. Main thread only.
class CALayer : public Object {
public:
    CALayer() = default;
    ~CALayer() override;

    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    CGPoint position() const;
    void setPosition(CGPoint position);
    std::optional<UIColor> backgroundColor() const;
    void setBackgroundColor(std::optional<UIColor> color);
    bool isHidden() const;
    void setHidden(bool hidden);
    float opacity() const;
    void setOpacity(float opacity);
    // A view's own layer shares the 2-D part with the view's transform:
    // setting this sets the view's transform to it, and a transform the view
    // was given since reads back as that transform made 3-D.
    CATransform3D transform() const;
    void setTransform(const CATransform3D& transform);

    CGFloat cornerRadius = 0;
    bool masksToBounds = false;
    CGFloat borderWidth = 0;
    std::optional<UIColor> borderColor = UIColor::black();
    std::optional<UIColor> shadowColor = UIColor::black();
    float shadowOpacity = 0;
    CGSize shadowOffset{0, -3};
    CGFloat shadowRadius = 3;
    std::optional<UIBezierPath> shadowPath;
    bool shouldRasterize = false;
    CGFloat rasterizationScale = 1;
    CGFloat contentsScale = 1;
    CGRect contentsRect{0, 0, 1, 1};
    AnyObject contents;
    CGFloat zPosition = 0;
    std::shared_ptr<CALayer> mask;

    // The view this layer draws, if it is a view's own layer.
    UIView* delegate() const { return view_; }

    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    // Adding a layer that is elsewhere moves it; adding one of its own
    // ancestors (or itself) does nothing.
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void removeFromSuperlayer();

    // Replaces an animation of the same key; an empty key records it under a
    // generated key; a CATransition always goes under "transition".
    void add(const std::shared_ptr<CAAnimation>& animation, std::string_view key);
    std::shared_ptr<CAAnimation> animation(std::string_view key) const;
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    // Keys in the order they were first added.
    std::vector<std::string> animationKeys() const;

    // The copy of this layer as on screen. No render server runs here, so no
    // layer is ever on screen and this is always null; callers fall back to
    // the layer itself, as they must on the phone before the first frame.
    std::shared_ptr<CALayer> presentation() const { return nullptr; }
    // The value of an animatable key path as the screen would show it at the
    // injectable clock's now: the layer's own value with every animation on
    // the layer laid over it in the order they were added, so the latest
    // wins where two overlap. An animation that has left the layer shows
    // nothing; one kept after its end shows its end value only with a
    // forwards fill. Monostate for a key path the layer has no value for
    // and no animation sets.
    CAAnimationValue presentationValue(std::string_view keyPath) const;

protected:
    // The layer's own value of an animatable key path; none here, each
    // kind of layer answers for the keys it animates.
    virtual CAAnimationValue modelValue(std::string_view keyPath) const;

private:
    friend class UIView;
    bool isAncestorOrSelf(const CALayer* other) const;

    UIView* view_ = nullptr;  // set and cleared by the owning view
    CGRect bounds_;
    CGPoint position_;
    std::optional<UIColor> background_;
    bool hidden_ = false;
    float opacity_ = 1;
    CATransform3D transform_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    struct Running;
    void stopped(const std::shared_ptr<Running>& run, bool finished);
    std::vector<std::pair<std::string, std::shared_ptr<CAAnimation>>> animations_;
    std::vector<std::shared_ptr<Running>> running_;  // parallel to animations_
    int generatedKeys_ = 0;
};
