#include "heap_in_use.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>

// The sanitizer runtime's own count of the bytes its allocator has handed out
// and not taken back (GCC ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

long heapInUseKib() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }

#else
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The size="N" of the first element after `from` that starts with `element`.
long long sizeAfter(const std::string& xml, std::size_t from, const char* element)
{
    const std::size_t at = xml.find(element, from);
    if (at == std::string::npos) return -1;
    const std::size_t size = xml.find("size=\"", at);
    if (size == std::string::npos) return -1;
    return std::atoll(xml.c_str() + size + 6);
}

}  // namespace

// glibc's mallinfo2 sees the main arena only, and the driver's threads
// allocate from arenas of their own; malloc_info reports them all, and its
// totals follow the last arena's section: the memory taken from the system,
// what of it lies free in the bins, and the chunks mapped on their own.
long heapInUseKib()
{
    char* text = nullptr;
    std::size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (!out) return -1;
    const bool written = malloc_info(0, out) == 0;
    std::fclose(out);
    const std::string xml = written && text ? std::string(text, length) : std::string();
    std::free(text);

    const std::size_t totals = xml.rfind("</heap>");
    if (totals == std::string::npos) return -1;
    const long long fastFree = sizeAfter(xml, totals, "<total type=\"fast\"");
    const long long restFree = sizeAfter(xml, totals, "<total type=\"rest\"");
    const long long mapped = sizeAfter(xml, totals, "<total type=\"mmap\"");
    const long long fromSystem = sizeAfter(xml, totals, "<system type=\"current\"");
    if (fastFree < 0 || restFree < 0 || mapped < 0 || fromSystem < 0) return -1;
    return static_cast<long>((fromSystem - fastFree - restFree + mapped) / 1024);
}
#endif
