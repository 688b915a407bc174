#pragma once

#include "platform/ui/UINavigationController.h"

#include <memory>

// The application's navigation controller. This is its least form.
class KOZNavigationController : public UINavigationController {
public:
    KOZNavigationController() = default;
    explicit KOZNavigationController(std::shared_ptr<UIViewController> rootViewController)
        : UINavigationController(std::move(rootViewController)) {}
};
