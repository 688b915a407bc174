#pragma once

// The direction of a gallery page's swipe to dismiss in progress.
enum class SwipeToDismiss { horizontal, vertical };
