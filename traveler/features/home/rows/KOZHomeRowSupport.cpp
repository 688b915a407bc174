#include "traveler/features/home/rows/KOZHomeRowSupport.h"

#include "platform/ui/views/UIView.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

std::optional<std::string> firstPhotoMediumUrl(const KOZBannerProtocol* banner) {
    if (!banner) return std::nullopt;
    const auto photos = banner->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    const auto urls = photos.front()->urls();
    return urls ? urls->iosMedium() : std::nullopt;
}

void stretchToContentWidth(const std::weak_ptr<UIView>& weak, const UIView& contentView) {
    auto strip = weak.lock();
    if (!strip) return;
    CGRect frame = strip->frame();
    frame.size.width = contentView.bounds().size.width;
    if (!(strip->frame() == frame)) strip->setFrame(frame);
}
