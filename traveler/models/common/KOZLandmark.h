#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZLandscapeProtocol;
class KOZOffersParent;

// A sight that offers are attached to, with its position (lat, lng). Built
// per element of "landmarks" of the landmark list, of an offer list and of a
// city page, and on the device by make() for a landmark chosen by key.
// `id` is the landmark's own member, read as an integer (0).
class KOZLandmarkProtocol : public virtual UseCoordinate {
public:
    // "key_name", text (empty).
    virtual std::string keyName() const;
    // "id", integer (0).
    virtual std::int64_t id() const;
    // "name", text (empty).
    virtual std::string name() const;
    // "landscape", a KOZLandscape: the landmark's photo, or nullptr.
    virtual std::shared_ptr<KOZLandscapeProtocol> landscape() const;
    // "offers_count", integer (0).
    virtual std::int64_t offersCount() const;
};

class KOZLandmark final : public KOZResponse, public virtual KOZLandmarkProtocol, public virtual UseCoordinate {
public:
    // {"key_name": keyName, "id": id} plus "name" only when given; never
    // nullptr.
    static std::shared_ptr<KOZLandmark> make(const std::string& keyName, std::int64_t id,
                                             const std::optional<std::string>& name = std::nullopt);
};

// The answer of GET "/landmarks".
class KOZLandmarkListProtocol : public virtual KOZResponseProtocol {
public:
    // "offers_parent", a KOZOffersParent handed out as the class: the
    // country, city or theme the landmarks belong to, or nullptr.
    virtual std::shared_ptr<KOZOffersParent> offersParent() const;
    // "landmarks", list of KOZLandmark.
    virtual std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks() const;
};

class KOZLandmarkList final : public KOZResponse, public virtual KOZLandmarkListProtocol {};
