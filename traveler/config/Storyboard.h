#pragma once

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/foundation/TypeName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The application's storyboards by name. The raw value is the case name
// ("mainv2"); filename() is the storyboard the scenes are registered under
// ("Main_v2"). fromRawValue() takes case names only, exactly, so
// fromRawValue("Main_v2") gives nothing. A plain value; compares by case.
class Storyboard {
public:
    enum class Case : std::uint8_t {
        tutorial, main, mainv2, common, reservation, profile, ask, newSearch, offerDetail, offerList, search,
        wishlist,
    };

    constexpr Storyboard(Case value) : case_(value) {}
    static const Storyboard tutorial, main, mainv2, common, reservation, profile, ask, newSearch, offerDetail,
        offerList, search, wishlist;

    constexpr Case caseValue() const { return case_; }
    std::string_view rawValue() const;
    static std::optional<Storyboard> fromRawValue(std::string_view raw);
    std::string_view filename() const;

    friend constexpr bool operator==(Storyboard a, Storyboard b) { return a.case_ == b.case_; }

private:
    Case case_;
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
