#include "traveler/models/catalogue/KOZClassification.h"

std::string KOZNameCodeProtocol::name() const { return json()["name"].stringValue(); }
std::string KOZNameCodeProtocol::code() const { return json()["code"].stringValue(); }

std::int64_t KOZClassificationProtocol::count() const { return json()["count"].intValue(); }

std::shared_ptr<KOZClassification> KOZClassification::make(const std::string& name, const std::string& code) {
    return makeModel<KOZClassification>(JSON::object({{"name", name}, {"code", code}}));
}

bool operator==(const KOZClassification& a, const KOZClassification& b) {
    return a.name() == b.name() && a.code() == b.code() && a.count() == b.count();
}

std::string KOZCategoryInfoProtocol::name() const { return json()["name"].stringValue(); }
std::string KOZCategoryInfoProtocol::code() const { return json()["code"].stringValue(); }

std::optional<std::string> OfferNoticeProtocol::content() const { return json()["content"].optString(); }
