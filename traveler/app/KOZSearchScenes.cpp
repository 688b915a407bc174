/*
 * Binds storyboard names to two factories, one for the unified search and one for the legacy
 * search. A factory call builds a new search screen inside a new navigation controller, so two
 * openings share no screen or stack.
 */
#include "traveler/app/KOZSearchScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/search/KOZMainV2SearchViewController.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

std::shared_ptr<UIViewController> searchNavigation() {
    return std::make_shared<KOZNavigationController>(std::make_shared<KOZMainV2SearchViewController>());
}

std::shared_ptr<UIViewController> legacySearchNavigation() {
    return std::make_shared<KOZNavigationController>(std::make_shared<KOZSearchViewController>());
}

}  // namespace

void registerSearchScenes() {
    UIStoryboard::registerScene(std::string(Storyboard::mainv2.filename()), std::string(kSearchNavigationScene),
                                searchNavigation);
    // Uses the same factory as the named scene above, but is reached through the storyboard alone,
    // with no identifier.
    UIStoryboard::registerInitialScene(std::string(Storyboard::newSearch.filename()), searchNavigation);
    UIStoryboard::registerScene(std::string(Storyboard::search.filename()), std::string(kLegacySearchNavigationScene),
                                legacySearchNavigation);
}
