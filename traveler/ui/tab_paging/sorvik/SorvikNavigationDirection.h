#pragma once

// Which way a change of page goes: along the pages (forward), back
// (reverse), or neither (neutral: the same position, or a jump the bar
// should not animate as a direction). The page container names it
// `SorvikViewController::NavigationDirection`; it lives in a header of its
// own so that the bars, which only pass it on, need not include the
// container.
enum class SorvikNavigationDirection { neutral, forward, reverse };
