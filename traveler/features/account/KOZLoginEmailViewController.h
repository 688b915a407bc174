#pragma once

#include "platform/ui/UIViewController.h"

#include <optional>
#include <string>

// The e-mail login screen, as far as the account service opens it: its
// e-mail entry can be prefilled.
class KOZLoginEmailViewController : public UIViewController {
public:
    std::optional<std::string> emailString;
};
