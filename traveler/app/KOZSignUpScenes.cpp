/*
 * Passes the sign-up registration on to the screen's own class.
 */
#include "traveler/app/KOZSignUpScenes.h"

#include "traveler/features/account/KOZSignUpViewController.h"

void registerSignUpScenes() { KOZSignUpViewController::registerStoryboard(); }
