#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/controls/UIControl.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// A button: per-state title, attributed title, title colour, image and
// background image. A value asked for a state that has none falls back to
// the normal state's (selected, highlighted, disabled and their
// combinations alike); "current" values are those of state(). An
// attributed title outranks the plain title in the same state. The title
// label and image view are subviews made on first use; they show the current
// values after every change of state or value. Tapping is
// UIControl::simulateTap(). Main thread only.
class UIButton : public UIControl {
public:
    enum class ButtonType { custom, system, detailDisclosure, infoLight, infoDark, contactAdd, close };

    explicit UIButton(ButtonType type = ButtonType::custom) : type_(type) {}
    explicit UIButton(const CGRect& frame, ButtonType type = ButtonType::custom) : UIControl(frame), type_(type) {}

    ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, UIControlState state);
    std::optional<std::string> title(UIControlState state) const;
    void setAttributedTitle(std::optional<NSAttributedString> title, UIControlState state);
    std::optional<NSAttributedString> attributedTitle(UIControlState state) const;
    void setTitleColor(std::optional<UIColor> color, UIControlState state);
    // Unset in every state: white for custom buttons, the tint for the others.
    std::optional<UIColor> titleColor(UIControlState state) const;
    void setImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> image(UIControlState state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> backgroundImage(UIControlState state) const;

    // The attributed title's characters when there is one, else the title.
    std::optional<std::string> currentTitle() const;
    std::optional<NSAttributedString> currentAttributedTitle() const;
    UIColor currentTitleColor() const;
    std::shared_ptr<UIImage> currentImage() const;
    std::shared_ptr<UIImage> currentBackgroundImage() const;

    std::shared_ptr<UILabel> titleLabel();
    std::shared_ptr<UIImageView> imageView();

    const UIEdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    const UIEdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);
    const UIEdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);
    bool adjustsImageWhenHighlighted = true;
    bool adjustsImageWhenDisabled = true;

    // Where content goes: the bounds inside contentEdgeInsets; the image
    // and title side by side (image first), centred as a pair, each moved by
    // half the difference of its opposite edge insets, as insetting a centred
    // item's area moves it.
    virtual CGRect contentRect(const CGRect& bounds) const;
    virtual CGRect imageRect(const CGRect& contentRect) const;
    virtual CGRect titleRect(const CGRect& contentRect) const;

    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;
    void tintColorDidChange() override { updateContent(); }

protected:
    void stateDidChange() override { updateContent(); }

private:
    template <class T>
    static const T* lookup(const std::map<unsigned, T>& values, UIControlState state);
    void updateContent();
    CGSize titleSize() const;
    CGSize imageSize() const;

    ButtonType type_;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, NSAttributedString> attributedTitles_;
    std::map<unsigned, UIColor> titleColors_;
    std::map<unsigned, std::shared_ptr<UIImage>> images_;
    std::map<unsigned, std::shared_ptr<UIImage>> backgroundImages_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets contentEdgeInsets_;
    UIEdgeInsets titleEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
};
