#include "traveler/models/common/KOZLandmark.h"

#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/catalogue/KOZOffersParent.h"

std::string KOZLandmarkProtocol::keyName() const { return json()["key_name"].stringValue(); }

std::int64_t KOZLandmarkProtocol::id() const { return json()["id"].intValue(); }

std::string KOZLandmarkProtocol::name() const { return json()["name"].stringValue(); }

std::shared_ptr<KOZLandscapeProtocol> KOZLandmarkProtocol::landscape() const {
    return makeModel<KOZLandscape>(json()["landscape"]);
}

std::int64_t KOZLandmarkProtocol::offersCount() const { return json()["offers_count"].intValue(); }

std::shared_ptr<KOZLandmark> KOZLandmark::make(const std::string& keyName, std::int64_t id,
                                               const std::optional<std::string>& name) {
    JSON json = JSON::object({{"key_name", keyName}, {"id", id}});
    if (name) {
        json.set("name", *name);
    }
    // Two members at least, so the build cannot fail.
    return makeModel<KOZLandmark>(json);
}

std::shared_ptr<KOZOffersParent> KOZLandmarkListProtocol::offersParent() const {
    return makeModel<KOZOffersParent>(json()["offers_parent"]);
}

std::vector<std::shared_ptr<KOZLandmarkProtocol>> KOZLandmarkListProtocol::landmarks() const {
    return makeModelList<KOZLandmark, KOZLandmarkProtocol>(json()["landmarks"]);
}
