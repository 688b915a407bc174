#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>

class KOZGuideProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The photo header behind a guide page's table: the guide's background
// photo and name, and a top bar of its own whose button (`guide.close`)
// posts "PopViewController", which the visible guide page answers by going
// back (the page lays that bar over its rows, so the button takes touches
// while the header shows). The page moves the photo area's bottom edge with `bottomSpacing` as
// it scrolls; the texts over the photo fade as that area shrinks, each step
// by the layout the step before left, and once the list rests by the layout
// where it rests (settleFade), so the name shows whenever the header rests
// at its top. Made with
// make(frame); main thread only.
class KOZPartnerDetailBackgroundView : public UIView {
public:
    static std::shared_ptr<KOZPartnerDetailBackgroundView> make(const CGRect& frame);
    using UIView::UIView;

    std::shared_ptr<UIView> navigationView;
    std::shared_ptr<UIView> backgroundView;
    std::shared_ptr<UIImageView> backgroundImageView;
    std::shared_ptr<UIView> contentsView;
    std::shared_ptr<UILabel> countryNameLabel;
    std::shared_ptr<UILabel> cityNameLabel;
    std::weak_ptr<UIButton> backButton;
    std::shared_ptr<NSLayoutConstraint> backgroundViewBottomSpaceConstraint;

    bool isModal() const { return isModal_; }
    // True shows the close image; false keeps the button's image.
    void setIsModal(bool isModal);
    const std::shared_ptr<KOZGuideProtocol>& guide() const { return guide_; }
    // Shows the guide's name and photo and puts the photo area back to its
    // first place.
    void setGuide(std::shared_ptr<KOZGuideProtocol> guide);
    CGFloat bottomSpacing() const { return bottomSpacing_; }
    // Fades the texts by the photo area's height before the change, then
    // moves the area's bottom edge and lays it out at once.
    void setBottomSpacing(CGFloat bottomSpacing);
    // Fades the texts by the photo area as it is laid out now: the page
    // calls it once its list comes to rest, where no next step comes to
    // catch the fade up with the last move (a drag that jumps from far down
    // back to the top would otherwise leave the name hidden at the top).
    void settleFade();

    // The header's content, built as its interface file held it.
    virtual std::shared_ptr<UIView> loadViewFromNib();
    void prevButtonAction(UIControl& sender);

    // The bottom spacing the header starts from: the screen's height less
    // the bars and the table's top inset.
    static CGFloat firstBottomSpacing();

private:
    bool isModal_ = false;
    std::shared_ptr<KOZGuideProtocol> guide_;
    CGFloat bottomSpacing_ = 0;
};
