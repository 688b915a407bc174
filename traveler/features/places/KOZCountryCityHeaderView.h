#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIImageView;

// The cover of a country or city page. Least form: the cover image alone,
// filling the header.
class KOZCountryCityHeaderView : public UIView {
public:
    KOZCountryCityHeaderView();

    std::shared_ptr<UIImageView> imageView;
    // The last address asked for, none when the place has no cover.
    std::optional<std::string> imageUrlString;

    // Loads the image at the address into the cover; none (or an address
    // that is not http or https) leaves the placeholder.
    void updateImage(const std::optional<std::string>& urlString);
};
