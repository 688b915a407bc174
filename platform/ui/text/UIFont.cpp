/*
 * Builds font values and keeps the process-wide set of names that named() accepts. Both factories
 * and withSize() pass the size through sane(), so the line height is worked out from a finite size
 * of zero or more. registerFontName() must run before named() is asked for that name.
 */
#include "platform/ui/text/UIFont.h"

#include <cmath>
#include <set>

namespace {
// Built on first use and returned by reference, so a registration changes the very set named()
// searches; std::less<> allows lookup by string_view without making a string.
std::set<std::string, std::less<>>& installedNames() {
    // The platform's own families the application may name.
    static std::set<std::string, std::less<>> names = {
        "Helvetica", "Helvetica-Bold", "HelveticaNeue", "HelveticaNeue-Medium", "HelveticaNeue-Bold",
        "HelveticaNeue-Light", "AppleSDGothicNeo-Regular", "AppleSDGothicNeo-Medium", "AppleSDGothicNeo-SemiBold",
        "AppleSDGothicNeo-Bold", "AppleSDGothicNeo-Light", "AppleSDGothicNeo-Thin",
    };
    return names;
}

const char* systemName(UIFont::Weight weight) {
    switch (weight) {
        case UIFont::Weight::thin: return ".SFUI-Thin";
        case UIFont::Weight::light: return ".SFUI-Light";
        case UIFont::Weight::regular: return ".SFUI-Regular";
        case UIFont::Weight::medium: return ".SFUI-Medium";
        case UIFont::Weight::semibold: return ".SFUI-Semibold";
        case UIFont::Weight::bold: return ".SFUI-Bold";
    }
    return ".SFUI-Regular";
}

// NaN fails the first test and infinity the second; both become 0, as does -3.
CGFloat sane(CGFloat size) { return (size > 0 && std::isfinite(size)) ? size : 0.0; }
}  // namespace

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
    UIFont f;
    f.fontName_ = systemName(weight);
    f.pointSize_ = sane(size);
    f.weight_ = weight;
    f.system_ = true;
    return f;
}

std::optional<UIFont> UIFont::named(std::string_view name, CGFloat size) {
    if (!installedNames().contains(name)) return std::nullopt;
    UIFont f;
    f.fontName_ = std::string(name);
    f.pointSize_ = sane(size);
    f.weight_ = Weight::regular;
    f.system_ = false;
    return f;
}

void UIFont::registerFontName(std::string name) {
    if (!name.empty()) installedNames().insert(std::move(name));
}

UIFont UIFont::withSize(CGFloat size) const {
    UIFont f = *this;
    f.pointSize_ = sane(size);
    return f;
}

// Size 17 gives 20.4, so 21.
CGFloat UIFont::lineHeight() const { return std::ceil(1.2 * pointSize_); }
