#include "traveler/features/guide/KOZGuideScreens.h"

KOZGuideScreens& KOZGuideScreens::shared() {
    static KOZGuideScreens screens;
    return screens;
}
