#pragma once

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/extensions/foundation/TypeName.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct StoryboardCases {
    enum class Case : std::uint8_t {
        tutorial, main, mainv2, common, reservation, profile, ask, newSearch, offerDetail, offerList, search,
        wishlist,
    };
    static constexpr std::array<std::pair<Case, std::string_view>, 12> rawValues{{
        {Case::tutorial, "tutorial"},
        {Case::main, "main"},
        {Case::mainv2, "mainv2"},
        {Case::common, "common"},
        {Case::reservation, "reservation"},
        {Case::profile, "profile"},
        {Case::ask, "ask"},
        {Case::newSearch, "newSearch"},
        {Case::offerDetail, "offerDetail"},
        {Case::offerList, "offerList"},
        {Case::search, "search"},
        {Case::wishlist, "wishlist"},
    }};
};

// The application's storyboards by name. The raw value is the case name
// ("mainv2"); filename() is the storyboard the scenes are registered under
// ("Main_v2"). fromRawValue() takes case names only, exactly, so
// fromRawValue("Main_v2") gives nothing. A plain value; compares by case.
class Storyboard : public RawValueEnum<Storyboard, StoryboardCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const Storyboard tutorial, main, mainv2, common, reservation, profile, ask, newSearch, offerDetail,
        offerList, search, wishlist;

    std::string_view filename() const;
};

inline constexpr Storyboard Storyboard::tutorial{Case::tutorial};
inline constexpr Storyboard Storyboard::main{Case::main};
inline constexpr Storyboard Storyboard::mainv2{Case::mainv2};
inline constexpr Storyboard Storyboard::common{Case::common};
inline constexpr Storyboard Storyboard::reservation{Case::reservation};
inline constexpr Storyboard Storyboard::profile{Case::profile};
inline constexpr Storyboard Storyboard::ask{Case::ask};
inline constexpr Storyboard Storyboard::newSearch{Case::newSearch};
inline constexpr Storyboard Storyboard::offerDetail{Case::offerDetail};
inline constexpr Storyboard Storyboard::offerList{Case::offerList};
inline constexpr Storyboard Storyboard::search{Case::search};
inline constexpr Storyboard Storyboard::wishlist{Case::wishlist};

namespace ext {

// The scene identifier of a screen class: its static storyboardIdentifier()
// when it declares one, else its own class name (the same text as its nib
// name), so "KOZWebViewController" names the scene of KOZWebViewController.
template <class T>
std::string storyboardIdentifier() {
    if constexpr (requires { T::storyboardIdentifier(); }) {
        return std::string(T::storyboardIdentifier());
    } else {
        return typeName<T>();
    }
}

// The storyboard of that file. A missing scene is the platform's error when
// a scene is asked for.
UIStoryboard storyboard(Storyboard name);

// The scene registered under T's storyboard identifier, as a T. A scene
// that is missing, or that is not a T, is a mistake in how the screens were
// registered, never an outside input: it throws std::logic_error, the
// missing scene with the platform's message, the wrong class with
// "Couldn't instantiate view controller with identifier <id> ".
template <class T>
std::shared_ptr<T> instantiateViewController(const UIStoryboard& storyboard) {
    const std::string identifier = storyboardIdentifier<T>();
    auto controller = std::dynamic_pointer_cast<T>(storyboard.instantiateViewController(identifier));
    if (!controller) {
        throw std::logic_error("Couldn't instantiate view controller with identifier " + identifier + " ");
    }
    return controller;
}

}  // namespace ext
