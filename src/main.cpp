#include "app.h"

int main() { return runGame(); }
