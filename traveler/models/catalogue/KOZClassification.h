#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <string>

// A name with a code: an offer's language, a hot-deal area.
class KOZNameCodeProtocol : public virtual KOZResponseProtocol {
public:
    // "name", text (empty).
    virtual std::string name() const;
    // "code", text (empty).
    virtual std::string code() const;
};

// A filter entry with the number of offers behind it: categories, theme
// categories, languages, and the entries screens build in code (make()).
class KOZClassificationProtocol : public virtual KOZNameCodeProtocol {
public:
    // "count", integer (0).
    virtual std::int64_t count() const;
};

// Equal when name, code and count are all equal.
class KOZClassification final : public KOZResponse,
                                public virtual KOZClassificationProtocol,
                                public virtual KOZNameCodeProtocol {
public:
    // {"name": name, "code": code} (count reads 0); never nullptr.
    static std::shared_ptr<KOZClassification> make(const std::string& name, const std::string& code);

    friend bool operator==(const KOZClassification& a, const KOZClassification& b);
};

// An offer's category: the same two keys as a name-and-code record, but a
// kind of its own.
class KOZCategoryInfoProtocol : public virtual KOZResponseProtocol {
public:
    // "name", text (empty).
    virtual std::string name() const;
    // "code", text (empty).
    virtual std::string code() const;
};

class KOZCategoryInfo final : public KOZResponse, public virtual KOZCategoryInfoProtocol {};

// The notice of an offer: a title and its content.
class OfferNoticeProtocol : public virtual UseTitle {
public:
    // "content", text or none.
    virtual std::optional<std::string> content() const;
};

class KOZOfferNotice final : public KOZResponse, public virtual OfferNoticeProtocol, public virtual UseTitle {};
