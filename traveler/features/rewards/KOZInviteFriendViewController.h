#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The invite-a-friend screen. Least form.
class KOZInviteFriendViewController : public KOZViewController {
public:
    KOZInviteFriendViewController() : KOZViewController(std::string("KOZInviteFriendViewController")) {}
};
