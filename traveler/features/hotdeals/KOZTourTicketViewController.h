#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The tours-and-tickets home. Least form.
class KOZTourTicketViewController : public KOZViewController {
public:
    KOZTourTicketViewController() : KOZViewController(std::string("KOZTourTicketViewController")) {}
};
