#pragma once

#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How to reach a reservation's guide or traveller.
class KOZContactProtocol : public virtual KOZResponseProtocol {
public:
    virtual bool exposed() const;                               // "exposed", flag (false)
    virtual std::int64_t phoneICC() const;                      // "phone_icc", integer (0)
    virtual std::optional<std::string> phoneNumber() const;     // "phone_number"
    virtual std::optional<std::string> kakaoID() const;         // "kakao_id": KakaoTalk id
    virtual std::optional<std::string> email() const;           // "email"
    virtual std::optional<std::string> extraContact() const;    // "extra_contact"
    virtual std::optional<std::string> emergencyContact() const;  // "emergency_contact"
    // "contact_infos", list of KOZContactInfo, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZContactInfoProtocol>>> contactInfos() const;
};

class KOZContact final : public KOZResponse, public virtual KOZContactProtocol {};
