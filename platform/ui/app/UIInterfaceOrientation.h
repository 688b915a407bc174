#pragma once

#include <string_view>

// Orientations with the phone's raw values.
enum class UIInterfaceOrientation { unknown = 0, portrait = 1, portraitUpsideDown = 2, landscapeRight = 3, landscapeLeft = 4 };
// How the device is held, with the phone's raw values. Face up and face
// down say nothing about the interface's orientation.
enum class UIDeviceOrientation {
    unknown = 0, portrait = 1, portraitUpsideDown = 2, landscapeLeft = 3, landscapeRight = 4, faceUp = 5, faceDown = 6
};
enum class UIUserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1, tv = 2, carPlay = 3 };

// Bit sets of supported orientations, as the phone numbers them.
namespace UIInterfaceOrientationMask {
inline constexpr unsigned portrait = 1u << 1;
inline constexpr unsigned portraitUpsideDown = 1u << 2;
inline constexpr unsigned landscapeRight = 1u << 3;
inline constexpr unsigned landscapeLeft = 1u << 4;
inline constexpr unsigned landscape = landscapeLeft | landscapeRight;
inline constexpr unsigned all = portrait | portraitUpsideDown | landscape;
inline constexpr unsigned allButUpsideDown = portrait | landscape;
}  // namespace UIInterfaceOrientationMask

constexpr bool isPortrait(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientation::portrait || orientation == UIInterfaceOrientation::portraitUpsideDown;
}
// The phone's UIDeviceOrientationIsLandscape and ...IsFlat.
constexpr bool isLandscape(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientation::landscapeLeft || orientation == UIDeviceOrientation::landscapeRight;
}
constexpr bool isFlat(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientation::faceUp || orientation == UIDeviceOrientation::faceDown;
}

inline constexpr std::string_view UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";
inline constexpr std::string_view UIWindowDidBecomeVisibleNotification = "UIWindowDidBecomeVisibleNotification";
inline constexpr std::string_view UIApplicationWillChangeStatusBarOrientationNotification =
    "UIApplicationWillChangeStatusBarOrientationNotification";
inline constexpr std::string_view UIApplicationDidChangeStatusBarOrientationNotification =
    "UIApplicationDidChangeStatusBarOrientationNotification";
inline constexpr std::string_view UIApplicationWillChangeStatusBarFrameNotification =
    "UIApplicationWillChangeStatusBarFrameNotification";
inline constexpr std::string_view UIApplicationDidChangeStatusBarFrameNotification =
    "UIApplicationDidChangeStatusBarFrameNotification";

// What the device and the application say about orientation: the device's
// idiom and how it is held, the status bar's orientation and the
// orientations the application supports for its window. A phone held
// upright supporting all but upside down, at launch. The harness turns the device by setting these (and
// posting the notifications the phone posts). Main thread only.
struct UIOrientationState {
    static UIOrientationState& current();
    void reset() { *this = UIOrientationState{}; }

    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::phone;
    UIDeviceOrientation deviceOrientation = UIDeviceOrientation::portrait;
    UIInterfaceOrientation statusBarOrientation = UIInterfaceOrientation::portrait;
    unsigned supportedInterfaceOrientations = UIInterfaceOrientationMask::allButUpsideDown;
};
