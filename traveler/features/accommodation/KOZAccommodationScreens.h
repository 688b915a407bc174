#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class UIViewController;

// What the accommodation screens open that belongs to other features: the
// application fills these at start-up (a feature never includes another).
// One left empty opens nothing, so the screens run on their own in tests.
// Main thread only.
struct KOZAccommodationScreens {
    // Told the confirmed adults, children and rooms.
    using PeopleRoomHandler = std::function<void(std::int64_t adults, std::int64_t children, std::int64_t rooms)>;

    // The people-and-room sheet starting at the three counts (the
    // accommodation home's hotel search).
    std::function<std::shared_ptr<UIViewController>(std::int64_t adults, std::int64_t children, std::int64_t rooms,
                                                    PeopleRoomHandler handler)>
        makePeopleRoomSheet;

    static KOZAccommodationScreens& shared();
};
