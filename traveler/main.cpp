#include "platform/foundation/runtime/TerminationSignals.h"
#include "traveler/app/console/ApplicationMain.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // Before any thread is made, so every one holds the signals that end a
    // run and none is cut short by them: they end it as `quit` does.
    TerminationSignals::hold();
    const auto options = ApplicationOptions::parse(argc, argv);
    TerminationSignals::Input input(STDIN_FILENO);
    std::istream commands(&input);
    const int status = runApplication(options, commands, std::cout, isatty(STDIN_FILENO) != 0);
    // A run ended by a signal ends by it, as a process the signal killed.
    TerminationSignals::endBySignal();
    return status;
}
