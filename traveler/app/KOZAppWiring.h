#pragma once

// Connects every area to what sits above it, once at start-up. It fills, and
// nothing else in the program fills:
//   - every feature's screens struct, `KOZ<Feature>Screens::shared()`, and
//     the UI base's, `KOZBaseScreens::shared()` (KOZFeatureScreensWiring.cpp);
//   - the tab bar's tabs, `KOZTabBarController::screens()`
//     (KOZFeatureScreensWiring.cpp);
//   - the account service's screens, `KOZAuthScreens::shared()`, and the
//     observation of a successful logout, `logoutObservation()`
//     (KOZAuthScreensWiring.cpp);
//   - the storyboard scenes and segues (`UIStoryboard::registerScene`) and
//     the rows' nibs, through each area's register function
//     (KOZSceneWiring.cpp);
//   - the reservations' document builders the models call,
//     `KOZReservationDocumentBuilders::shared()`, through the trips' register
//     function of their documents (KOZSceneWiring.cpp);
//   - the request layer's session end, `KOZNetManager::setSessionEndHandlers`;
//   - the services' toast, `setServiceToastPresenter`;
//   - the teller of settled writes no screen told (KOZSettledWritesTeller.h),
//     an observation installed once, which no test's reset takes back;
//   - the wish service's follower of settled wish changes (KOZWishManager.h),
//     installed once the same way;
//   - the bottom toast's keyboard height, `KOZToast::keyboardHeight()`;
//   - the top-screen lookup's page containers, `Util::pagingContainerPage()`.
// In a build without the developer menu it leaves the host switcher of
// `KOZBaseScreens::shared()` empty. Three slots it leaves as
// they start, for a test to replace: `KOZNetManager::setTerminator` (the
// process's exit), `KOZTabBarController::badgeRefresh()` (the tab bar's own
// badge update) and `AppDelegate::mainInterface()` (a new tab bar); so is
// the debug host's exit, `setDebugHostExitForTesting`.
// Process-wide state the running application fills, which the tests' reset
// puts back with the slots: the start page flow's queue,
// `KOZStartPageFlowManager::instance()`; the home feed the launch fetched,
// `startupMainV2Protocol()`; the tab bar's badges the services keep,
// `setNewMessage` and `setNewNotification`; and the mark of a link that came
// from an invitation, `isDeeplinkFromInviteFriend()`.
// Calling it again installs the same things again. Main thread only.
void wireApplication();

// The lower areas' part of wireApplication(): the session end, the services'
// toast, the toast's keyboard height and the top-screen lookup's page
// containers. wireApplication() is this, wireAuthScreens(), wireScenes() and
// wireFeatureScreens(); a test that runs the application without one of
// them (the account service's tests, without its screens) calls the others.
// Main thread only.
void wireLowerAreas();
