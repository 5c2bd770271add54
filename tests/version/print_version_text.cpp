// A small program that carries the version record of this release and prints
// the version text it reads from its own file.

#include <iostream>

#include "ui/version.h"

int main() {
    std::cout << tavrolen::ReadVersionText() << '\n';
    return 0;
}
