#include "traveler/features/booking/KOZWebViewScreens.h"

KOZWebViewScreens& KOZWebViewScreens::shared() {
    static KOZWebViewScreens* const screens = new KOZWebViewScreens();
    return *screens;
}
