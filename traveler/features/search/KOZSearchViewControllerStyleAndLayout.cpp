// The legacy search's looks: every text style, size and action name its
// display functions use, each made once on first use.
#include "traveler/features/search/KOZSearchViewController.h"

#include "platform/ui/text/TextMeasurer.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <cmath>
#include <limits>

namespace {

namespace style = ext::textStyle;

struct LegacySearchLook {
    UIFont font;
    const ColorName& color;
    std::optional<float> lineSpacing = std::nullopt;
    std::optional<float> kern = std::nullopt;
    std::optional<NSTextAlignment> alignment = std::nullopt;
    std::optional<NSLineBreakMode> lineBreak = std::nullopt;
};

TextStyle legacySearchStyle(const LegacySearchLook& look) {
    TextStyle made = style::font(look.font);
    style::colorName(made, look.color);
    if (look.lineSpacing) style::lineSpacing(made, *look.lineSpacing);
    if (look.kern) style::kern(made, *look.kern);
    if (look.alignment) style::align(made, *look.alignment);
    if (look.lineBreak) style::lineBreak(made, *look.lineBreak);
    return made;
}

CGFloat legacySearchMeasuredWidth(const NSAttributedString& text) {
    const CGSize bounds{std::numeric_limits<CGFloat>::max(),
                        KOZSearchViewController::SuggestQueries::CollectionView::height};
    return TextMeasurer::boundingRect(text, bounds).size.width;
}

}  // namespace

std::string_view KOZSearchViewController::rawValue(Action action) {
    switch (action) {
    case Action::nearby: return Nearby::Action::itemSelected;
    case Action::recentlySearchText: return RecentlySearching::Action::itemSelected;
    case Action::offer: return Offers::Action::itemSelected;
    }
    return {};
}

std::optional<KOZSearchViewController::Action> KOZSearchViewController::action(std::string_view rawValue) {
    for (const auto candidate : {Action::nearby, Action::recentlySearchText, Action::offer}) {
        if (KOZSearchViewController::rawValue(candidate) == rawValue) return candidate;
    }
    return std::nullopt;
}

const TextStyle& KOZSearchViewController::Nearby::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::medium(15), ColorName::gray800});
    return made;
}

const TextStyle& KOZSearchViewController::RecentlySearching::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::bold(16), ColorName::gray800});
    return made;
}

const TextStyle& KOZSearchViewController::RecentlySearching::Font::text() {
    static const TextStyle made = legacySearchStyle({ext::font::regular(15), ColorName::gray700, 2.5f});
    return made;
}

const TextStyle& KOZSearchViewController::RecentlySearching::Button::title() {
    static const TextStyle made = legacySearchStyle({ext::font::medium(14), ColorName::gray400});
    return made;
}

const TextStyle& KOZSearchViewController::PopularLocations::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::bold(16), ColorName::gray800});
    return made;
}

const TextStyle& KOZSearchViewController::PopularLocations::CollectionViewCell::font() {
    static const TextStyle made = legacySearchStyle({ext::font::regular(15), ColorName::gray700, std::nullopt,
                                                     std::nullopt, NSTextAlignment::center,
                                                     NSLineBreakMode::byTruncatingTail});
    return made;
}

CGFloat KOZSearchViewController::PopularLocations::CollectionView::height(int count) {
    const int rows = static_cast<int>(std::ceil(static_cast<double>(count) / 3.0));
    return static_cast<CGFloat>(rows) * 56 - 8;
}

CGSize KOZSearchViewController::PopularLocations::CollectionViewCell::itemSize(CGFloat screenWidth) {
    return CGSize{std::floor((screenWidth - 16 - 16 - 8 - 8) / 3), 48};
}

CGSize KOZSearchViewController::PopularLocations::CollectionViewCell::itemSize() {
    static const CGSize made = itemSize(SCREEN_WIDTH());
    return made;
}

InsetableLabelCollectionViewCellAttributes KOZSearchViewController::PopularLocations::CollectionViewCell::attributes() {
    return InsetableLabelCollectionViewCellAttributes(0.5, ColorName::gray300, 2, ColorName::white);
}

const TextStyle& KOZSearchViewController::SuggestQueries::CollectionViewCell::Font::title() {
    static const TextStyle made =
        legacySearchStyle({ext::font::bold(15), ColorName::gray800, 0.5f, -0.2f, NSTextAlignment::center});
    return made;
}

const TextStyle& KOZSearchViewController::SuggestQueries::CollectionViewCell::Font::query() {
    static const TextStyle made =
        legacySearchStyle({ext::font::regular(15), ColorName::gray600, 0.5f, -0.1f, NSTextAlignment::center});
    return made;
}

CGSize KOZSearchViewController::SuggestQueries::CollectionViewCell::titleSize(const NSAttributedString& attributedString) {
    return CGSize{legacySearchMeasuredWidth(attributedString) + Inset::title.left + Inset::title.right,
                  CollectionView::height};
}

CGSize KOZSearchViewController::SuggestQueries::CollectionViewCell::itemSize(const NSAttributedString& attributedString) {
    return CGSize{legacySearchMeasuredWidth(attributedString) + Inset::item.left + Inset::item.right,
                  CollectionView::height};
}

const TextStyle& KOZSearchViewController::Locations::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::semiBold(20), ColorName::gray800, std::nullopt, -0.2f});
    return made;
}

const TextStyle& KOZSearchViewController::Locations::CollectionViewCell::Font::title() {
    static const TextStyle made =
        legacySearchStyle({ext::font::semiBold(15), ColorName::gray800, 2.0f, -0.2f, NSTextAlignment::left});
    return made;
}

const TextStyle& KOZSearchViewController::Locations::CollectionViewCell::Font::subtitle() {
    static const TextStyle made =
        legacySearchStyle({ext::font::regular(12), ColorName::gray500, 2.0f, -0.2f, NSTextAlignment::left});
    return made;
}

const TextStyle& KOZSearchViewController::DoYouFindAccommodations::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::medium(16), ColorName::gray800, 1.5f, -0.2f});
    return made;
}

const TextStyle& KOZSearchViewController::DoYouFindAccommodations::Button::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::bold(14), ColorName::gray700, std::nullopt, -0.2f});
    return made;
}

const TextStyle& KOZSearchViewController::Offers::Font::title() {
    static const TextStyle made = legacySearchStyle({ext::font::semiBold(20), ColorName::gray800});
    return made;
}
