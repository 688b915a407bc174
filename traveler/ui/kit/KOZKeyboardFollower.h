#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class NSLayoutConstraint;
class UIView;
struct Notification;

// Keeps a form clear of the keyboard, in one of two ways.
//
// A form that names its keyboard notices hands the follower those notices
// (of will-show, will-change-frame and will-hide) and what it sets on them:
// on each, `set` is given the height of the keyboard's end frame (none on
// will-hide, whose frame a form does not read) and the keyboard's animation
// time, and sets the form's constraint, offsets and layout itself. The
// usual set is `constant`: the constraint takes the height, and its rest on
// will-hide. A notice that brings or moves the keyboard without its end
// frame changes nothing; one without its duration sets at once, or, with
// `Duration::required`, changes nothing either.
//
// A form that keeps only what it pins along its screen's bottom edge (its
// main button, a line holding it) above the keyboard hands `bottom`, the
// constraint from the root view's bottom to that view's: it takes as its
// constant the part of the root the keyboard covers, with the keyboard's
// animation, whenever the keyboard's frame is about to change (it shows,
// takes another height, hides), and the root is laid out. A keyboard on a
// pad of digits has no return key, so a form's button there must stay in
// sight this way.
//
// Held by the screen for its view's life; the observations end with the
// follower. Main thread only.
class KOZKeyboardFollower {
public:
    using Set = std::function<void(std::optional<CGFloat> height, double duration)>;
    enum class Duration { atOnceWhenMissing, required };

    KOZKeyboardFollower(const std::vector<std::string_view>& notices, Set set,
                        Duration duration = Duration::atOnceWhenMissing);

    // In an animation of the keyboard's time, `bottom`'s constant becomes
    // the keyboard's height plus `rest` (`rest` on will-hide), and `root` is
    // laid out.
    static Set constant(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom, CGFloat rest = 0);

    KOZKeyboardFollower(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom);
    ~KOZKeyboardFollower();
    KOZKeyboardFollower(const KOZKeyboardFollower&) = delete;
    KOZKeyboardFollower& operator=(const KOZKeyboardFollower&) = delete;

private:
    void hear(bool hides, const Notification& notification);
    void follow(const Notification& notification);

    std::weak_ptr<UIView> root_;
    std::weak_ptr<NSLayoutConstraint> bottom_;
    Set set_;
    Duration duration_ = Duration::atOnceWhenMissing;
    std::vector<NotificationToken> observers_;
};
