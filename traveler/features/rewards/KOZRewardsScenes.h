#pragma once

// Registers what the rewards screens are made from, once at start: the
// nibs of their rows and the "Profile" scenes of the points screen, the
// coupon box and the coupon registration (each under its class name).
void registerRewardsScenes();
