#pragma once

#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

#include <memory>

// A host screen at the root of a key window, on a manual clock, with the
// cell kit's nibs registered: the place screens are presented over it.
// `Base` is the fixture underneath (RequestTest for screens that talk to
// the local server).
template <class Base = ::testing::Test>
class PlacesScreenTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        registerCellNibs();
        host = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        RunLoop::main().drain();
        UIApplication::shared().resetForTesting();
        Base::TearDown();
    }

    ScopedManualClock clock;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> host;
};
