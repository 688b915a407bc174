#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/views/UIView.h"

#include <memory>

class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UIControl;

// The width a newly chosen profile photo is scaled to before it is sent.
inline constexpr CGFloat PROFILE_IMAGEVIEW_SIZE = 400;
// The base of the header's initial spacing and of its fade threshold:
// SCREEN_HEIGHT − SCREEN_WIDTH × 260/375 − 44 − 25, computed once.
CGFloat PROFILEVIEW_BOTTOM_SPACE();

// Who hears the header's two buttons.
class KOZProfileTableBackgroundViewDelegate {
public:
    virtual ~KOZProfileTableBackgroundViewDelegate() = default;
    // The photo button: change the profile photo.
    virtual void changeProfileImage() = 0;
    // The settings button: open the account settings.
    virtual void showProfileSetting() = 0;
};

// A large header for the profile tab: the signed-in traveller's photo with a
// camera badge, the same photo blurred behind it, the name and a settings
// button. `bottomSpacing` becomes the background's bottom-space constant;
// above PROFILEVIEW_BOTTOM_SPACE() + 80 the photo and name fade out over
// 0.2 s, at or below it they fade back in (a write on the side already
// shown starts nothing). It reads only the signed-in user: signed out it
// shows the placeholder and no name. The delegate is held weakly (it owns
// the header). Made with make(frame), which builds the interface; a header
// made plainly (as from an enclosing interface) builds nothing. Main thread
// only.
class KOZProfileTableBackgroundView : public UIView {
public:
    static std::shared_ptr<KOZProfileTableBackgroundView> make(const CGRect& frame);
    explicit KOZProfileTableBackgroundView(const CGRect& frame = {});

    std::weak_ptr<UIView> profileView;
    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UIImageView> circleProfileImageView;
    std::weak_ptr<UIView> cameraView;
    std::weak_ptr<UIImageView> backgroundImageView;
    std::weak_ptr<UILabel> usernameLabel;
    std::shared_ptr<NSLayoutConstraint> backgroundViewBottomSpaceConstraint;
    std::weak_ptr<KOZProfileTableBackgroundViewDelegate> delegate;

    CGFloat bottomSpacing() const { return bottomSpacing_; }
    void setBottomSpacing(CGFloat value);
    bool isShowProfileImageView() const { return isShowProfileImageView_; }

    // Builds the header's content (binding the outlets), styles it and
    // returns it; make() adds it over the whole header.
    std::shared_ptr<UIView> loadViewFromNib();
    // Fills the header from the signed-in user.
    void refresh();
    void settingButtonAction(UIControl& sender);
    void profilePhotoButtonAction(UIControl& sender);

private:
    bool isShowProfileImageView_ = true;
    CGFloat bottomSpacing_;
};
