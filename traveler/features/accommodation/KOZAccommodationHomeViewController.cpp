#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"

#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"

void KOZAccommodationHomeViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto width = view()->bounds().size.width;
    headerView = KOZAccommodationHomeHeaderView::make(CGRect{0, 0, width, 388});
    view()->addSubview(headerView);
    // The header reports (and stores) its tab as soon as the screen listens.
    headerView->setTabSelectedHandler([](KOZAccommodationHomeHeaderView::TabInfo) {});
}
