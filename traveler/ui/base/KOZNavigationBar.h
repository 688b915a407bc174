#pragma once

#include "platform/ui/NSAttributedString.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class UIView;

// Who hears the taps on the country and city parts of a typed title view.
class KOZNavigationBarDelegate {
public:
    virtual ~KOZNavigationBarDelegate() = default;
    virtual void tappedInCountry(const std::any& sender) = 0;
    virtual void tappedInCity(const std::any& sender) = 0;
};

// Builds the typed title views of a screen: a plain title, or an attributed
// one. Holds its screen weakly; a tap on the country or city part of a view
// it made logs "tappedInCountry" / "tappedInCity" and then, while the screen
// lives, tells it. A plain value; main thread only.
//
// This is the least the base view controller needs of the visual kit's
// title views; the kit's further kinds join ViewType there.
struct KOZNavigationBar {
    struct Default {
        std::optional<std::string> title;
    };
    struct Attributed {
        NSAttributedString title;
    };
    using ViewType = std::variant<Default, Attributed>;

    std::weak_ptr<KOZNavigationBarDelegate> delegate;

    explicit KOZNavigationBar(std::weak_ptr<KOZNavigationBarDelegate> delegate) : delegate(std::move(delegate)) {}

    // A new title view of the kind: a one-line centred label 44 high.
    std::shared_ptr<UIView> loadView(const ViewType& type) const;

    // What a tap on a title view's country or city part runs.
    void tappedInCountry(const std::any& sender) const;
    void tappedInCity(const std::any& sender) const;
};
