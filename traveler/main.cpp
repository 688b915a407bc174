#include "traveler/app/KOZAppWiring.h"

#include <cstdio>

int main() {
    wireApplication();
    std::puts("KozunaTraveler: the application's start-up is not built yet; the platform layer, the KOZNetworkManager "
              "library and the application's foundations exist, with their tests. Run scripts/test to exercise them.");
    return 0;
}
