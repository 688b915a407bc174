#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <optional>
#include <string>

// An event record, for an answer that sends events in this shape. No
// request builds one: the home feed reads its events as banners.
class KOZEventProtocol : public virtual UseID, public virtual UsePhoto, public virtual UseTitle {
public:
    // "subtitle", text or none.
    virtual std::optional<std::string> subTitle() const;
    // "link", text or none.
    virtual std::optional<std::string> link() const;
    // "start_date", integer (0).
    virtual std::int64_t startDate() const;
    // "end_date", integer (0).
    virtual std::int64_t endDate() const;
};

class KOZEvent final : public KOZResponse,
                       public virtual KOZEventProtocol,
                       public virtual UseID,
                       public virtual UseTitle,
                       public virtual UsePhoto {};
