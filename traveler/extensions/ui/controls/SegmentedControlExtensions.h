#pragma once

class SegmentedControl;
class UIColor;

namespace ext {

// The tab strip of a paged screen: medium 14 titles, gray 500 and
// `selectedTitle` when chosen, on white, with a full-width indicator 2
// points high in `indicator` under the chosen tab. Main thread only.
void styleUnderlinedTabs(SegmentedControl& control, const UIColor& selectedTitle, const UIColor& indicator);

}  // namespace ext
