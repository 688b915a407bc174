#pragma once

#include "platform/ui/NSAttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class Object;
class UIView;

// The screen that owns a title builder: it reacts to taps on the location or
// country part of its title. Every tap route of every title ends in
// tappedInCountry, with the tap recogniser as sender.
class KOZNavigationBarDelegate {
public:
    virtual ~KOZNavigationBarDelegate() = default;
    virtual void tappedInCountry(const std::shared_ptr<Object>& sender) = 0;
    virtual void tappedInCity(const std::shared_ptr<Object>& sender) { (void)sender; }
};

// Builds the custom title view a screen shows in the middle of its
// navigation bar, one kind of title per ViewType. The seven designs live in
// the nib "KOZNavigationBarTitleView" (registered by this class, built in
// code); every loadView instantiates it anew, picks the view of the kind,
// finds its labels by tag and fills them. The builder holds its screen
// weakly and keeps no title view; a title's tap recogniser aims at the
// screen as it was when the view was built (none when it was gone already).
// Main thread only.
class KOZNavigationBar {
public:
    struct Default { std::optional<std::string> title; };
    struct Attributed { NSAttributedString title; };
    struct Featured { std::string countryName; };
    struct OfferList { std::string locationName; std::optional<std::string> verticalName; };
    struct Offer { std::string title; };
    struct SubTitle { std::optional<std::string> title; std::optional<std::string> subTitle; };
    struct OfferListV2 { std::string locationName; };
    struct Nearby {};
    using ViewType = std::variant<Default, Attributed, Featured, OfferList, Offer, SubTitle, OfferListV2, Nearby>;

    // The index of the nib's top-level view a kind uses.
    static int indexForXib(const ViewType& type);

    struct Tag {
        struct Default { static constexpr int Title = 100, Button = 101; };
        struct Featured { static constexpr int CountryLabel = 100, InteractionView = 110; };
        struct OfferList { static constexpr int LocationLabel = 100, VerticalLabel = 101, CityArrowImageView = 102; };
        struct Offer { static constexpr int Title = 100; };
        struct SubTitle { static constexpr int TitleLabel = 100, SubTitleLabel = 101; };
        struct OfferListV2 { static constexpr int TitleLabel = 100, CityArrowImageView = 102; };
    };

    explicit KOZNavigationBar(std::weak_ptr<KOZNavigationBarDelegate> delegate = {}) : delegate(std::move(delegate)) {}

    std::weak_ptr<KOZNavigationBarDelegate> delegate;

    // A fresh title view of the kind.
    std::shared_ptr<UIView> loadView(const ViewType& type = Default{}) const;

    // Log their name and pass the call on to a live delegate.
    void tappedInCountry(const std::shared_ptr<Object>& sender) const;
    void tappedInCity(const std::shared_ptr<Object>& sender) const;
};
