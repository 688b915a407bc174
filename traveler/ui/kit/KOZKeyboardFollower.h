#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"

#include <functional>
#include <memory>
#include <vector>

class NSLayoutConstraint;
class UIView;
struct Notification;

// Keeps what a form pins along its screen's bottom edge (its main button, a
// line holding it) above the keyboard: `bottom`, the constraint from the
// root view's bottom to that view's, takes as its constant the part of the
// root the keyboard covers, with the keyboard's animation, whenever the
// keyboard's frame is about to change (it shows, takes another height,
// hides), and the root is laid out. A keyboard on a pad of digits has no
// return key, so a form's button there must stay in sight this way.
//
// A screen that keeps more in place as the room changes (a chat's latest
// messages) hands `apply`: in the keyboard's animation it is given the
// change of the constant, to make and lay out around what it keeps, and
// whether the keyboard covers the root.
//
// Held by the screen for its view's life; the observation ends with the
// follower. A notice without an end frame changes nothing. Main thread only.
class KOZKeyboardFollower {
public:
    using Apply = std::function<void(const std::function<void()>& change, bool covering)>;

    KOZKeyboardFollower(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom, Apply apply = nullptr);
    ~KOZKeyboardFollower();
    KOZKeyboardFollower(const KOZKeyboardFollower&) = delete;
    KOZKeyboardFollower& operator=(const KOZKeyboardFollower&) = delete;

private:
    void follow(const Notification& notification);

    std::weak_ptr<UIView> root_;
    std::weak_ptr<NSLayoutConstraint> bottom_;
    Apply apply_;
    NotificationToken observer_;
};
