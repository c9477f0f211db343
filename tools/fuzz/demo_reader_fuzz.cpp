// The demo reader under a fuzzer: any bytes at all are either refused with a
// reason (and, cut short, the seconds before the cut) or read as a demo that
// writes back to the same bytes and reads again as the same demo. The fuzzer's sanitizers stop at any read past the
// end. Built by scripts/fuzz-demo with clang's libFuzzer; built with a small
// replaying main by CMake, so that every build runs the committed corpus.
#include "demo/demo_format.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedDemo read = decodeDemo(data, size);
    check(read.demo.has_value() == read.problem.empty());
    // Bytes cut short keep the whole seconds before the cut, which are a
    // demo of their own.
    if (read.beforeCut) {
        check(!read.demo && !read.beforeCut->seconds.empty());
        const DemoBytes whole = encodeDemo(*read.beforeCut);
        check(decodeDemo(whole.data(), whole.size()).demo.has_value());
    }
    if (!read.demo) return 0;
    // Whatever was read is what the writer writes: a turn's form (none, whole
    // pixels, floats) is chosen by its value, so the bytes may differ in it,
    // but reading them again gives back the same demo, bit for bit.
    const DemoBytes again = encodeDemo(*read.demo);
    const DecodedDemo reread = decodeDemo(again.data(), again.size());
    check(reread.demo.has_value());
    check(encodeDemo(*reread.demo) == again);
    return 0;
}
