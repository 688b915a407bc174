#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <optional>
#include <string>

// A video reference of an offer or a guide. Every field is text or none;
// `ID` is the provider's own id, a text (unlike UseID's integer).
class KOZVideoProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> provider() const;             // "provider"
    virtual std::optional<std::string> ID() const;                   // "id"
    virtual std::optional<std::string> url() const;                  // "url"
    virtual std::optional<std::string> embedUrl() const;             // "embed_url"
    virtual std::optional<std::string> thumbnailRequestUrl() const;  // "thumbnail_request_url"
};

class KOZVideo final : public KOZResponse, public virtual KOZVideoProtocol {};
