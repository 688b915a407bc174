#pragma once

// Registers the nibs of the rows the hot-deal, theme, tour-and-ticket and
// guesthouse lists share; registerCellNibs() calls it.
void registerHotdealCellNibs();
