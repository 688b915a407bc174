#pragma once

// The search screen shown at the root of a navigation stack presented over
// a home screen, as a link opens it.

#include "tests/traveler/features/search/SearchScreenTestSupport.h"

#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/features/search/KOZMainV2SearchViewController.h"
#include "traveler/features/search/KOZMainV2SearchViewModel.h"

namespace search_test {

class SearchScreenTest : public SearchTest {
protected:
    void TearDown() override {
        screen.reset();
        SearchTest::TearDown();
    }
    // Presents the screen in its own navigation stack over a home screen and
    // lets it settle (the bar's focus comes one main-queue turn later).
    void open(std::optional<std::string> link = std::nullopt) {
        showInWindow(std::make_shared<UIViewController>());
        screen = std::make_shared<KOZMainV2SearchViewController>();
        screen->queryFromDeeplink = std::move(link);
        stack = std::make_shared<UINavigationController>(screen);
        navigation->present(stack, false);
        RunLoop::main().drain();
    }
    UISearchBar& bar() { return *screen->searchBar(); }
    UITextField& field() { return *bar().searchField(); }
    KOZMainV2SearchUnifiedResultsViewController& pager() {
        return *std::dynamic_pointer_cast<KOZMainV2SearchUnifiedResultsViewController>(
            screen->resultSearchController()->searchResultsController());
    }
    void type(const std::string& text) { search_test::typeCharacters(field(), text); }

    std::shared_ptr<KOZMainV2SearchViewController> screen;
    std::shared_ptr<UINavigationController> stack;
};

}  // namespace search_test
