#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

// A font is a name and a point size; there are no glyphs. The system font
// in each weight reports the phone's internal names (".SFUI-Regular",
// ".SFUI-Medium", ".SFUI-Semibold", ".SFUI-Bold", ".SFUI-Light", ".SFUI-Thin").
// Named fonts come from a registry of installed names: the platform's
// families are there from the start and the application registers the fonts
// it bundles; an unknown name gives none. Line height is ceil(1.2 × size),
// which every measurement in this folder uses. An immutable value.
class UIFont {
public:
    enum class Weight { thin, light, regular, medium, semibold, bold };

    // The system font of 17 points.
    UIFont() = default;

    static UIFont systemFont(CGFloat size, Weight weight = Weight::regular);
    static UIFont boldSystemFont(CGFloat size) { return systemFont(size, Weight::bold); }
    // The installed font of that name, none when no such font is installed.
    static std::optional<UIFont> named(std::string_view name, CGFloat size);
    // Makes a name available to named(); for the fonts the application bundles.
    static void registerFontName(std::string name);

    const std::string& fontName() const { return fontName_; }
    CGFloat pointSize() const { return pointSize_; }
    // The weight of a system font; regular for named fonts.
    Weight weight() const { return weight_; }
    bool isSystemFont() const { return system_; }
    UIFont withSize(CGFloat size) const;
    CGFloat lineHeight() const;

    friend bool operator==(const UIFont&, const UIFont&) = default;

private:
    std::string fontName_ = ".SFUI-Regular";
    CGFloat pointSize_ = 17;
    Weight weight_ = Weight::regular;
    bool system_ = true;
};
