#pragma once

#include "platform/ui/UIViewController.h"

#include <optional>
#include <string>

// The base class of the application's screens. This is its least form: the
// screens that routes build derive from it.
class KOZViewController : public UIViewController {
public:
    KOZViewController() = default;
    explicit KOZViewController(std::optional<std::string> nibName) : UIViewController(std::move(nibName)) {}
};
