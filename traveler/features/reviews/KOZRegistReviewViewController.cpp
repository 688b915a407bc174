#include "traveler/features/reviews/KOZRegistReviewViewController.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/ui/base/KOZNavigationController.h"

void KOZRegistReviewViewController::registerStoryboard() {
    UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), "KOZRegistReviewNavigationController",
                                [] {
                                    return std::static_pointer_cast<UIViewController>(
                                        std::make_shared<KOZNavigationController>(
                                            std::make_shared<KOZRegistReviewViewController>()));
                                });
}
