#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <optional>
#include <string>

// The ready-sized URLs of one picture ("urls" of a photo, a landscape, a
// descriptive image...). Member names are the server's size names; a size
// the server did not send reads none while the others still read. The URLs
// are passed on as they came, unchecked.
class KOZImageUrlsProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> original() const;      // "original"
    virtual std::optional<std::string> large() const;         // "large"
    virtual std::optional<std::string> largeSquare() const;   // "large_square"
    virtual std::optional<std::string> medium() const;        // "medium"
    virtual std::optional<std::string> mediumSquare() const;  // "medium_square"
    virtual std::optional<std::string> small() const;         // "small"
    virtual std::optional<std::string> thumb() const;         // "thumb"
    virtual std::optional<std::string> mobileWeb() const;     // "mobile_web"
    virtual std::optional<std::string> mobileLarge() const;   // "mobile_large"
    virtual std::optional<std::string> mobileMedium() const;  // "mobile_medium"
    virtual std::optional<std::string> iosLarge() const;      // "ios_large"
    virtual std::optional<std::string> iosMedium() const;     // "ios_medium"
    virtual std::optional<std::string> mobileTheme() const;   // "mobile_theme"
};

class KOZImageUrls final : public KOZResponse, public virtual KOZImageUrlsProtocol {};
