#pragma once

// Registers the nibs of the rows only the hot-deal, theme and tour-and-ticket
// screens show; the application calls it once at start.
void registerHotdealsNibs();
