#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A curated collection of offers. Its deep link opens the theme's offer list:
// "koz://offers?theme_id=<ID>" (ID 0 when the theme has no "id").
class KOZThemeProtocol : public virtual KOZDeeplinkable,
                         public virtual UseID,
                         public virtual UseOffers,
                         public virtual UsePhoto,
                         public virtual UseTitle {
public:
    // "subtitle", text or none.
    virtual std::optional<std::string> subTitle() const;
    // "position", integer (0).
    virtual std::int64_t position() const;
    // "expose", flag (false).
    virtual bool expose() const;
    // "locale", text or none.
    virtual std::optional<std::string> locale() const;
    // "offers_count", integer (0).
    virtual std::int64_t offersCount() const;

    std::string deeplink() const override;
};

// Answers and lists send a theme either bare or wrapped as {"theme": {...}};
// building unwraps one level when the member "theme" is not empty, on every
// road (makeModel, lists, nested reads). An empty choice builds none.
class KOZTheme final : public KOZResponse,
                       public virtual KOZDeeplinkable,
                       public virtual KOZThemeProtocol,
                       public virtual UseID,
                       public virtual UseTitle,
                       public virtual UsePhoto,
                       public virtual UseOffers {
public:
    bool init(const JSON& value) override;

    // The theme of an id alone ({"id": themeID}); never nullptr.
    static std::shared_ptr<KOZTheme> make(std::int64_t themeID);
};

// The answer of GET "/themes": a page of themes.
class KOZThemesProtocol : public virtual UsePaging, public virtual UseThemes {};

class KOZThemes final : public KOZResponse,
                        public virtual KOZThemesProtocol,
                        public virtual UseThemes,
                        public virtual UsePaging {};
