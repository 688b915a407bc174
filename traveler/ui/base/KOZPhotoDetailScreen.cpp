#include "traveler/ui/base/KOZPhotoDetailScreen.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/KOZLog.h"

std::shared_ptr<UIViewController> makePhotoDetailScreen(const KOZPhotoDetailSetup& setup,
                                                        std::shared_ptr<KOZPhotoDetailViewControllerDelegate> delegate) {
    const std::string storyboard(ext::storyboard(Storyboard::common).name());
    if (!UIStoryboard::hasScene(storyboard, KOZPhotoDetailScreen::storyboardIdentifier)) {
        KOZLog("photo viewer is not registered");
        return nullptr;
    }
    auto controller = UIStoryboard(storyboard).instantiateViewController(KOZPhotoDetailScreen::storyboardIdentifier);
    auto viewer = std::dynamic_pointer_cast<KOZPhotoDetailScreen>(controller);
    if (!viewer) return nullptr;
    controller->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    viewer->setDelegate(std::move(delegate));
    viewer->setupData(setup);
    return controller;
}
