#pragma once

#include "traveler/models/core/KOZResponseProtocol.h"

#include <memory>
#include <vector>

class TableSection;

// The table sections of one trip document of a reservation, in display order.
using KOZReservationDocumentSections = std::vector<std::shared_ptr<TableSection>>;

// The document content every reservation offers: the confirmation form and
// quote (formData) and the receipt (receiptData). The trip-document code
// supplies the one implementation for all reservations and fills these in;
// until then each gives no sections. Each call builds new sections.
class KOZReservationFormProtocol : public virtual KOZResponseProtocol {
public:
    virtual KOZReservationDocumentSections receiptData() const { return {}; }
    virtual KOZReservationDocumentSections formData() const { return {}; }
};

// The receipt-style variant of the confirmation content; filled in by the
// trip-document code like the form above, no sections until then.
class KOZReservationReceiptionProtocol : public virtual KOZResponseProtocol {
public:
    virtual KOZReservationDocumentSections receiptionData() const { return {}; }
};
