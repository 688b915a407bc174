#include "traveler/features/screens/KOZGoogleMapViewController.h"

void KOZGoogleMapViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation("만나는 장소");
}
