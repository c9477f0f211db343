#include "demo/demo_verify.h"

#include "demo/demo_check.h"
#include "demo/demo_file.h"

#include <ostream>

int verifyDemo(const std::string& path, std::ostream& out, std::ostream& err)
{
    const DemoCheck check = checkDemo(readDemoFile(path), path);
    switch (check.refusal) {
    case DemoRefusal::None: out << check.words << std::endl; return 0;
    case DemoRefusal::OutOfStep: out << check.words << std::endl; return 1;
    default: err << check.words << std::endl; return 2;
    }
}
