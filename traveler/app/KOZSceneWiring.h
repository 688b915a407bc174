#pragma once

// Registers every storyboard scene and segue the screens open by name and
// every nib of the rows they show, each through its area's own register
// function; wireApplication() calls it. Registering again replaces the same
// entries. Main thread only.
void wireScenes();
