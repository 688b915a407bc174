#pragma once

// Which tab a logged-out placeholder stands in for; it picks the title and
// the empty-state icon the placeholder shows beside its request to log in.
// The tab bar names the first three when it asks the application for a
// placeholder.
enum class EmptyTabbarMenu { message, myReservation, wishlist, notification };
