#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <string>

class UILabel;

// The gallery's title overlay: one label, laid over the whole overlay, whose
// text is a title with the shown photo's position ("사진 (4 / 10)"). The
// screen that opens a gallery makes it, hands it over as the gallery's header
// and sets its text each time the gallery lands on a page; the overlay knows
// nothing of the gallery.
//
// Its content is the first view of the nib "KOZPhotoLayerHeaderView"
// (registered by this class, built in code), which wires `titleLabel`: a
// white, centred semibold title over the photo. Made with make(frame); main
// thread only.
class KOZPhotoLayerHeaderView : public UIView {
public:
    static std::shared_ptr<KOZPhotoLayerHeaderView> make(const CGRect& frame);
    using UIView::UIView;

    std::shared_ptr<UILabel> titleLabel;

    virtual std::shared_ptr<UIView> loadViewFromNib();
    // The title, then " (index / count)" when count is not 0; the index is
    // shown as given.
    virtual void updateViewWithTitle(const std::string& title, int count = 0, int index = 0);
};
