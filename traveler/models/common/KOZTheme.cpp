#include "traveler/models/common/KOZTheme.h"

#include "traveler/config/vocabulary/Constants.h"

std::optional<std::string> KOZThemeProtocol::subTitle() const { return json()["subtitle"].optString(); }

std::int64_t KOZThemeProtocol::position() const { return json()["position"].intValue(); }

bool KOZThemeProtocol::expose() const { return json()["expose"].boolValue(); }

std::optional<std::string> KOZThemeProtocol::locale() const { return json()["locale"].optString(); }

std::int64_t KOZThemeProtocol::offersCount() const { return json()["offers_count"].intValue(); }

std::string KOZThemeProtocol::deeplink() const {
    return std::string(KOZUNA_SCHEME) + "://offers?theme_id=" + std::to_string(ID());
}

bool KOZTheme::init(const JSON& value) {
    JSON inner = value["theme"];
    return KOZResponse::init(inner.isEmpty() ? value : inner);
}

std::shared_ptr<KOZTheme> KOZTheme::make(std::int64_t themeID) {
    return makeModel<KOZTheme>(JSON::object({{"id", themeID}}));
}
