#include "traveler/app/console/ApplicationMain.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    const auto options = ApplicationOptions::parse(argc, argv);
    return runApplication(options, std::cin, std::cout, isatty(STDIN_FILENO) != 0);
}
