#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

std::shared_ptr<UIView> buildFloatingBannerContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    auto image = std::make_shared<UIImageView>();
    image->setAutoresizingMask(kit::kFlexibleSize);
    auto close = std::make_shared<UIButton>();
    close->setImage(UIImage::named("ic_close_white"), UIControlState::normal);
    container->addSubview(image);
    container->addSubview(close);
    if (auto view = std::dynamic_pointer_cast<KOZFloatingBannerView>(owner)) {
        view->bannerImageView = image;
        kit::connectAction(*close, view, &KOZFloatingBannerView::closeButtonAction);
    }
    return container;
}

}  // namespace

std::shared_ptr<KOZFloatingBannerView> KOZFloatingBannerView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZFloatingBannerView>(frame);
    view->xibSetup();
    view->updateView();
    return view;
}

std::shared_ptr<UIView> KOZFloatingBannerView::loadViewFromNib() {
    return kit::loadNib(*this, "KOZFloatingBannerView", buildFloatingBannerContent);
}

void KOZFloatingBannerView::xibSetup() {
    contentView = loadViewFromNib();
    kit::installContent(*this, contentView);
}

void KOZFloatingBannerView::updateView() {
    std::weak_ptr<KOZFloatingBannerView> weak = std::static_pointer_cast<KOZFloatingBannerView>(sharedView());
    auto recognizer = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tapped();
    });
    auto image = bannerImageView.lock();
    if (!image) return;
    image->setUserInteractionEnabled(true);
    image->addGestureRecognizer(recognizer);
}

void KOZFloatingBannerView::tapped() {
    if (bannerButtonHandler) bannerButtonHandler();
}

void KOZFloatingBannerView::updateBanner(const KOZBanner& banner) {
    std::optional<std::string> address;
    const auto photos = banner.photos();
    if (!photos.empty() && photos.front()) {
        if (auto urls = photos.front()->urls()) address = urls->iosMedium();
    }
    if (auto image = bannerImageView.lock()) ext::load(*image, address);
}

void KOZFloatingBannerView::closeButtonAction(const AnyObject& sender) {
    (void)sender;
    if (closeButtonHandler) closeButtonHandler();
}
