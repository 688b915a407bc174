#pragma once

// Where a screen or view model is in loading its content; screens compare it
// by case and update their indicator, empty view and list when it changes.
enum class RequestState { notLoaded, isLoading, loaded };
