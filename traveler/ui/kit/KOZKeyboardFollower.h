#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"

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
// Held by the screen for its view's life; the observation ends with the
// follower. A notice without an end frame changes nothing. Main thread only.
class KOZKeyboardFollower {
public:
    KOZKeyboardFollower(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom);
    ~KOZKeyboardFollower();
    KOZKeyboardFollower(const KOZKeyboardFollower&) = delete;
    KOZKeyboardFollower& operator=(const KOZKeyboardFollower&) = delete;

private:
    void follow(const Notification& notification);

    std::weak_ptr<UIView> root_;
    std::weak_ptr<NSLayoutConstraint> bottom_;
    NotificationToken observer_;
};
