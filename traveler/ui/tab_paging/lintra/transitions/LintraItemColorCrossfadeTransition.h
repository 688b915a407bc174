#pragma once

#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"

// The item transition of the line, dot, chevron and clear indicators: while
// paging it blends the colours of the two buttons on each side of the
// position between the bar's item colours and focusses the target button.
// It acts on button bars only.
class LintraItemColorCrossfadeTransition : public LintraItemTransition {};
