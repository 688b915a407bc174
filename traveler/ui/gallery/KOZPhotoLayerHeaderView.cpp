/*
 * Builds a one-label title overlay and writes the title and photo position into it. make loads the
 * content, which wires titleLabel, installs it and then sizes the label; updateViewWithTitle may
 * be called again for each new position.
 */
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

const char* const kPhotoLayerHeaderNibName = "KOZPhotoLayerHeaderView";

std::shared_ptr<UIView> buildPhotoLayerHeaderContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(ext::font::semiBold(16));
    label->setTextColor(ColorName::white.color());
    label->setAutoresizingMask(kit::kFlexibleSize);
    container->addSubview(label);
    // Only a header owner gets the outlet; without it updateViewWithTitle does nothing.
    if (auto header = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(owner)) header->titleLabel = label;
    return container;
}

}  // namespace

std::shared_ptr<KOZPhotoLayerHeaderView> KOZPhotoLayerHeaderView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZPhotoLayerHeaderView>(frame);
    auto content = view->loadViewFromNib();
    kit::installContent(*view, content);
    // The builder gives the label no frame, so it takes the content's bounds once that is
    // installed; its flexible mask follows later size changes.
    if (view->titleLabel) view->titleLabel->setFrame(content->bounds());
    return view;
}

std::shared_ptr<UIView> KOZPhotoLayerHeaderView::loadViewFromNib() {
    return kit::loadNib(*this, kPhotoLayerHeaderNibName, buildPhotoLayerHeaderContent);
}

void KOZPhotoLayerHeaderView::updateViewWithTitle(const std::string& title, int count, int index) {
    if (!titleLabel) return;
    // The index is not shifted: count 10 with index 0 reads "(0 / 10)", so a caller counting from
    // zero adds one first.
    titleLabel->setText(count != 0 ? title + " (" + std::to_string(index) + " / " + std::to_string(count) + ")"
                                   : title);
}
