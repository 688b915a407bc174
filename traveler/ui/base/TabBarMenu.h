#pragma once

#include <memory>
#include <optional>
#include <string>

class UIImage;
class UITabBarItem;

// The five tabs of the root tab bar, by their index, and `all` (-1) for
// "every tab" where a badge or a move names no single one. fromRawValue()
// gives nothing for any other integer. A plain value; compares by case.
//
// Each tab has a title and two icons, drawn in their own colours (grey 600
// normal, blue 500 selected): tabBar() gives them, item() a new bar item
// drawn by a new KOZTabBarItemContentView. `all` has the empty title and two
// empty images. A missing icon asset gives no image rather than stopping.
class TabBarMenu {
public:
    enum class Case : int { all = -1, main, wishlist, ask, reservation, profile };

    constexpr TabBarMenu(Case value) : case_(value) {}
    static const TabBarMenu all;
    static const TabBarMenu main;
    static const TabBarMenu wishlist;
    static const TabBarMenu ask;  // messages
    static const TabBarMenu reservation;
    static const TabBarMenu profile;

    constexpr Case caseValue() const { return case_; }
    constexpr int rawValue() const { return static_cast<int>(case_); }
    static constexpr std::optional<TabBarMenu> fromRawValue(int raw) {
        if (raw < -1 || raw > 4) return std::nullopt;
        return TabBarMenu(static_cast<Case>(raw));
    }

    struct TabBarParts {
        std::shared_ptr<UIImage> image;
        std::shared_ptr<UIImage> selectedImage;
        std::string title;
    };
    // Made anew at every read.
    TabBarParts tabBar() const;
    std::shared_ptr<UITabBarItem> item() const;

    friend constexpr bool operator==(TabBarMenu a, TabBarMenu b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr TabBarMenu TabBarMenu::all{TabBarMenu::Case::all};
inline constexpr TabBarMenu TabBarMenu::main{TabBarMenu::Case::main};
inline constexpr TabBarMenu TabBarMenu::wishlist{TabBarMenu::Case::wishlist};
inline constexpr TabBarMenu TabBarMenu::ask{TabBarMenu::Case::ask};
inline constexpr TabBarMenu TabBarMenu::reservation{TabBarMenu::Case::reservation};
inline constexpr TabBarMenu TabBarMenu::profile{TabBarMenu::Case::profile};
