#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class UIImage;
class UITabBarItem;

struct TabBarMenuCases {
    enum class Case : int { all = -1, main, wishlist, ask, reservation, profile };
    static constexpr std::array<std::pair<Case, int>, 6> rawValues{{
        {Case::all, -1},
        {Case::main, 0},
        {Case::wishlist, 1},
        {Case::ask, 2},
        {Case::reservation, 3},
        {Case::profile, 4},
    }};
};

// The five tabs of the root tab bar, by their index, and `all` (-1) for
// "every tab" where a badge or a move names no single one. fromRawValue()
// gives nothing for any other integer. A plain value; compares by case.
//
// Each tab has a title and two icons, drawn in their own colours (grey 600
// normal, blue 500 selected): tabBar() gives them, item() a new bar item
// drawn by a new KOZTabBarItemContentView. `all` has the empty title and two
// empty images. A missing icon asset gives no image rather than stopping.
class TabBarMenu : public RawValueEnum<TabBarMenu, TabBarMenuCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const TabBarMenu all;
    static const TabBarMenu main;
    static const TabBarMenu wishlist;
    static const TabBarMenu ask;  // messages
    static const TabBarMenu reservation;
    static const TabBarMenu profile;

    struct TabBarParts {
        std::shared_ptr<UIImage> image;
        std::shared_ptr<UIImage> selectedImage;
        std::string title;
    };
    // Made anew at every read.
    TabBarParts tabBar() const;
    std::shared_ptr<UITabBarItem> item() const;
};

inline constexpr TabBarMenu TabBarMenu::all{TabBarMenu::Case::all};
inline constexpr TabBarMenu TabBarMenu::main{TabBarMenu::Case::main};
inline constexpr TabBarMenu TabBarMenu::wishlist{TabBarMenu::Case::wishlist};
inline constexpr TabBarMenu TabBarMenu::ask{TabBarMenu::Case::ask};
inline constexpr TabBarMenu TabBarMenu::reservation{TabBarMenu::Case::reservation};
inline constexpr TabBarMenu TabBarMenu::profile{TabBarMenu::Case::profile};
