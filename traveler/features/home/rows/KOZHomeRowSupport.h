#pragma once

#include <memory>
#include <optional>
#include <string>

class KOZBannerProtocol;
class UIView;

// The iOS-medium address of the banner's first photo; none without a photo,
// its address set or that size (no other photo or size is tried).
std::optional<std::string> firstPhotoMediumUrl(const KOZBannerProtocol* banner);

// Keeps a full-width strip as wide as its row's content view, placed by its
// row.
void stretchToContentWidth(const std::weak_ptr<UIView>& strip, const UIView& contentView);
