#pragma once

#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenTest.h"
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
class PlacesScreenTest : public ScreenTest {
protected:
    PlacesScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        host = std::make_shared<UIViewController>();
        window.show(host);
    }

    std::shared_ptr<UIViewController> host;
};
