#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"

#include <optional>
#include <string>
#include <string_view>

// The home tab, "koz://main": opening moves the tab bar to it (false when
// the tab bar is not the key window's root). No screen of its own.
class KOZNavigatorMain : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://main";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// The wish-list tab, "koz://wishlist": for a signed-in user opening moves
// the tab bar to it; a visitor gets the sign-in prompt and false.
class KOZNavigatorWishlist : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://wishlist";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// The tours-and-tickets home, "koz://experiences".
class KOZNavigatorExperiences : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://experiences";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The theme list, "koz://themes".
class KOZNavigatorThemes : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://themes";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The hot-deal list, "koz://hotdeals?area=..&classification=..": the two
// filters travel in the link's query (an empty one counts as given).
class KOZNavigatorHotdeals : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://hotdeals";

    KOZNavigatorHotdeals() = default;
    KOZNavigatorHotdeals(std::optional<std::string> area, std::optional<std::string> classification)
        : area_(std::move(area)), classification_(std::move(classification)) {}

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::string> area_;
    std::optional<std::string> classification_;
};
