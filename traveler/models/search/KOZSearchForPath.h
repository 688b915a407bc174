#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One set of search URL templates: whole URLs in which the request layer
// replaces ":query" and ":page".
class KOZPathTemplateProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> all() const;           // "all"
    virtual std::optional<std::string> offers() const;        // "offers"
    virtual std::optional<std::string> reviews() const;       // "reviews"
    virtual std::optional<std::string> photoReviews() const;  // "photo_reviews"
};

class KOZPathTemplate final : public KOZResponse, public virtual KOZPathTemplateProtocol {};

// The answer of GET /search/paths: the templates in use, the fallback set and
// the keywords offered while the user has no recent searches.
class KOZSearchForPathProtocol : public virtual KOZResponseProtocol {
public:
    // "paths_template", a KOZPathTemplate.
    virtual std::shared_ptr<KOZPathTemplateProtocol> paths() const;
    // "fallback_paths_template", a KOZPathTemplate.
    virtual std::shared_ptr<KOZPathTemplateProtocol> fallbackPath() const;
    // "recommended_keyword": every element as its text.
    virtual std::vector<std::string> recommendedKeywords() const;
};

class KOZSearchForPath final : public KOZResponse, public virtual KOZSearchForPathProtocol {};

// The answer of POST /search/evaluate; the sender only waits for it to end.
class KOZSearchEvaluateProtocol : public virtual KOZResponseProtocol {};

class KOZSearchEvaluate final : public KOZResponse, public virtual KOZSearchEvaluateProtocol {};
