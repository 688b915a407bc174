#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIImageView;

// The cover of a country or city page: the place's photo across the whole
// header and, along its top, a strip with a back button ("place.back") and a
// search button ("place.search") standing below the status bar. The content
// view follows every size the page's parallax area gives the header. Taps
// go to the two handlers; an unset handler ignores its tap. Made with make(),
// which puts the parts inside the header (a view built on its own holds
// them unplaced). Main thread only.
class KOZCountryCityHeaderView : public UIView {
public:
    // Base height of the button strip, before the status bar is added.
    static constexpr CGFloat kStripHeight = 44;

    explicit KOZCountryCityHeaderView(const CGRect& frame = {});
    static std::shared_ptr<KOZCountryCityHeaderView> make(const CGRect& frame = {});

    std::shared_ptr<UIView> contentView;
    std::shared_ptr<UIImageView> coverImageView;
    std::shared_ptr<UIButton> leftButton;
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<UIView> navigationStrip;
    std::function<void()> leftButtonActionHandler;
    std::function<void()> rightButtonActionHandler;

    // Height of the button strip: its base plus the status bar, added once.
    CGFloat navgationViewHeight() const { return navgationViewHeight_; }
    // The last address asked for, none when the place has no cover.
    std::optional<std::string> imageUrlString;

    // Loads the image at the address into the cover; none, the empty text or
    // an address that is not http or https leaves it empty on gray100.
    void updateImage(const std::optional<std::string>& urlString = std::nullopt);
    void leftButtonAction();
    void rightButtonAction();

    void setFrame(const CGRect& frame) override;

private:
    void xibSetup();
    void assemble();
    CGFloat navgationViewHeight_ = kStripHeight;
};
