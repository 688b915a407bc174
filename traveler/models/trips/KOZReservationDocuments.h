#pragma once

#include "traveler/models/core/KOZResponseProtocol.h"

#include <functional>
#include <memory>
#include <vector>

class TableViewSection;
class KOZReservationProtocol;

// The table sections of one trip document of a reservation, in display order.
using KOZReservationDocumentSections = std::vector<std::shared_ptr<TableViewSection>>;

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

// Who builds the documents: the trip-document code installs its builders at
// start (the models cannot reach the table rows). A reservation asks them
// with itself; an unset builder gives no sections. Main thread only.
struct KOZReservationDocumentBuilders {
    using Builder = std::function<KOZReservationDocumentSections(const std::shared_ptr<KOZReservationProtocol>&)>;
    Builder formData;
    Builder receiptData;
    Builder receiptionData;

    static KOZReservationDocumentBuilders& shared();
};
