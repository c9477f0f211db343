#include "demo/demo_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The turn's three ways into the file, in bits 8 and 9 of the pass's word:
// none, whole pixels in 16 bits each, or 32-bit floats.
enum TurnKind : std::uint16_t { NoTurn = 0, WholePixels = 1, Floats = 2 };
constexpr int kTurnShift = 8;
constexpr std::uint16_t kTurnMask = 3u << kTurnShift;
constexpr std::size_t kSmallestPassBytes = 2 + 4;
// Format 2: the pass holds a stick's walk, two f32 after the turn.
constexpr std::uint16_t kWalkBit = 1u << 10;
constexpr std::uint16_t kFirstVersionWithWalk = 2;
constexpr std::uint16_t kFirstVersionWithToken = 3;
constexpr std::size_t kGameVersionLongest = 64;

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes.push_back(v); }
    void u16(std::uint16_t v) { little(v, 2); }
    void u32(std::uint32_t v) { little(v, 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void f32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void raw(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }

    DemoBytes bytes;

private:
    void little(std::uint64_t v, int count)
    {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
};

// Reads little-endian values; every read checks what is left first, and a
// read past the end fails, leaves the value alone and says the bytes ran out.
class ByteReader {
public:
    ByteReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t offset() const { return at_; }
    std::size_t left() const { return size_ - at_; }
    bool ranOut() const { return ranOut_; }
    // Whether `count` more bytes are there, before anything is read.
    bool holds(std::size_t count)
    {
        ranOut_ = ranOut_ || left() < count;
        return left() >= count;
    }

    bool u8(std::uint8_t& v)
    {
        std::uint64_t x;
        if (!little(x, 1)) return false;
        v = static_cast<std::uint8_t>(x);
        return true;
    }
    bool u16(std::uint16_t& v)
    {
        std::uint64_t x;
        if (!little(x, 2)) return false;
        v = static_cast<std::uint16_t>(x);
        return true;
    }
    bool u32(std::uint32_t& v)
    {
        std::uint64_t x;
        if (!little(x, 4)) return false;
        v = static_cast<std::uint32_t>(x);
        return true;
    }
    bool u64(std::uint64_t& v) { return little(v, 8); }
    bool i16(float& v)
    {
        std::uint16_t x;
        if (!u16(x)) return false;
        v = static_cast<float>(static_cast<std::int16_t>(x));
        return true;
    }
    bool f32(float& v)
    {
        std::uint32_t bits;
        if (!u32(bits)) return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    bool text(std::size_t count, std::string& v)
    {
        if (!holds(count)) return false;
        v.assign(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return true;
    }

private:
    bool little(std::uint64_t& v, int count)
    {
        if (!holds(static_cast<std::size_t>(count))) return false;
        v = 0;
        for (int i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(data_[at_ + i]) << (8 * i);
        at_ += count;
        return true;
    }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

bool isWholePixels(float turn)
{
    return turn == std::trunc(turn) && std::fabs(turn) <= 32767.0f && !(turn == 0.0f && std::signbit(turn));
}

TurnKind turnKind(const DemoPass& pass)
{
    const bool still = pass.turnX == 0.0f && pass.turnY == 0.0f && !std::signbit(pass.turnX) &&
                       !std::signbit(pass.turnY);
    if (still) return NoTurn;
    if (isWholePixels(pass.turnX) && isWholePixels(pass.turnY)) return WholePixels;
    return Floats;
}

bool walks(const DemoPass& pass)
{
    return pass.walkX != 0.0f || pass.walkY != 0.0f || std::signbit(pass.walkX) || std::signbit(pass.walkY);
}

void writePass(ByteWriter& out, const DemoPass& pass)
{
    const TurnKind kind = turnKind(pass);
    const std::uint16_t walk = walks(pass) ? kWalkBit : 0;
    out.u16(static_cast<std::uint16_t>((pass.keys & DemoKeys::All) | (kind << kTurnShift) | walk));
    out.f32(pass.dt);
    if (kind == WholePixels) {
        out.i16(static_cast<std::int16_t>(pass.turnX));
        out.i16(static_cast<std::int16_t>(pass.turnY));
    } else if (kind == Floats) {
        out.f32(pass.turnX);
        out.f32(pass.turnY);
    }
    if (walk) {
        out.f32(pass.walkX);
        out.f32(pass.walkY);
    }
}

std::string at(const ByteReader& in) { return " at byte " + std::to_string(in.offset()); }

std::string cutShort(const ByteReader& in) { return "it is cut short" + at(in); }

bool printable(const std::string& text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// Format 3's last field: a length of 0 to 64, then the token.
std::string readRunToken(ByteReader& in, DemoHeader& header)
{
    std::uint8_t length;
    if (!in.u8(length) || !in.text(length, header.runToken)) return cutShort(in);
    if (length > kLongestRunToken || !printable(header.runToken)) return "its header is damaged (the run token)";
    return "";
}

// Everything after the magic word and the version.
std::string readHeader(ByteReader& in, DemoHeader& header, std::uint16_t version)
{
    std::uint8_t length, invert;
    if (!in.u8(length) || !in.text(length, header.gameVersion) || !in.u64(header.seed) ||
        !in.f32(header.mouseSensitivity) || !in.u8(invert))
        return cutShort(in);
    if (length == 0 || length > kGameVersionLongest || !printable(header.gameVersion))
        return "its header is damaged (the game's version)";
    // Only a sensitivity the settings' reader could have given: no NaN.
    const NumberSetting& sensitivity = setting::kMouseSensitivity;
    if (!(header.mouseSensitivity >= sensitivity.lowest && header.mouseSensitivity <= sensitivity.highest) ||
        invert > 1)
        return "its header is damaged (the mouse settings)";
    header.invertMouse = invert == 1;
    return version >= kFirstVersionWithToken ? readRunToken(in, header) : "";
}

std::string readPass(ByteReader& in, DemoPass& pass, std::uint16_t version)
{
    const std::size_t start = in.offset();
    std::uint16_t word;
    if (!in.u16(word) || !in.f32(pass.dt)) return cutShort(in);
    const std::uint16_t kind = (word & kTurnMask) >> kTurnShift;
    const std::uint16_t known = DemoKeys::All | kTurnMask | (version >= kFirstVersionWithWalk ? kWalkBit : 0);
    if ((word & ~known) != 0 || kind > Floats)
        return "it is damaged at byte " + std::to_string(start) + " (unknown input bits)";
    pass.keys = word & DemoKeys::All;
    const bool read = kind == NoTurn        ? true
                      : kind == WholePixels ? in.i16(pass.turnX) && in.i16(pass.turnY)
                                            : in.f32(pass.turnX) && in.f32(pass.turnY);
    if (!read || ((word & kWalkBit) && !(in.f32(pass.walkX) && in.f32(pass.walkY)))) return cutShort(in);
    if (!(std::fabs(pass.walkX) <= 1.0f && std::fabs(pass.walkY) <= 1.0f))
        return "it is damaged at byte " + std::to_string(start) + " (a walk beyond a full tilt)";
    if (!(pass.dt >= 0.0f && pass.dt <= kLongestPassSeconds))
        return "it is damaged at byte " + std::to_string(start) + " (a pass of " + std::to_string(pass.dt) +
               " seconds)";
    if (!std::isfinite(pass.turnX) || !std::isfinite(pass.turnY))
        return "it is damaged at byte " + std::to_string(start) + " (a turn that is no number)";
    return "";
}

std::string readSecond(ByteReader& in, DemoSecond& second, std::uint16_t version)
{
    const std::size_t start = in.offset();
    std::uint32_t count;
    if (!in.u32(count)) return cutShort(in);
    if (count == 0) return "it is damaged at byte " + std::to_string(start) + " (a second without passes)";
    // Checked before anything is made of the count, so that a count of
    // billions costs nothing.
    if (!in.holds(std::size_t(count) * kSmallestPassBytes))
        return "it is damaged at byte " + std::to_string(start) + " (it counts " + std::to_string(count) +
               " passes, more than the file holds)";
    for (std::uint32_t i = 0; i < count; ++i) {
        DemoPass pass;
        const std::string problem = readPass(in, pass, version);
        if (!problem.empty()) return problem;
        second.passes.push_back(pass);  // grows with what was read, never with the count
    }
    for (std::uint32_t& checksum : second.checksums)
        if (!in.u32(checksum)) return cutShort(in);
    return "";
}

DecodedDemo failed(std::string problem, DemoFault fault = DemoFault::Damaged)
{
    return {std::nullopt, std::move(problem), std::nullopt, fault};
}

// The seconds before the one that ended with the bytes.
DecodedDemo cutAfterWholeSeconds(Demo demo, std::string problem)
{
    demo.seconds.pop_back();
    DecodedDemo cut = failed(std::move(problem));
    if (!demo.seconds.empty()) cut.beforeCut = std::move(demo);
    return cut;
}

}  // namespace

DemoBytes encodeDemoHeader(const DemoHeader& header)
{
    ByteWriter out;
    out.raw(kDemoMagic, sizeof kDemoMagic);
    out.u16(kDemoFormatVersion);
    const std::string version = header.gameVersion.substr(0, kGameVersionLongest);
    out.u8(static_cast<std::uint8_t>(version.size()));
    out.raw(version.data(), version.size());
    out.u64(header.seed);
    out.f32(header.mouseSensitivity);
    out.u8(header.invertMouse ? 1 : 0);
    const std::string token = header.runToken.substr(0, kLongestRunToken);
    out.u8(static_cast<std::uint8_t>(token.size()));
    out.raw(token.data(), token.size());
    return std::move(out.bytes);
}

DemoBytes encodeDemoSecond(const DemoSecond& second)
{
    ByteWriter out;
    out.u32(static_cast<std::uint32_t>(second.passes.size()));
    for (const DemoPass& pass : second.passes) writePass(out, pass);
    for (const std::uint32_t checksum : second.checksums) out.u32(checksum);
    return std::move(out.bytes);
}

DemoBytes encodeDemo(const Demo& demo)
{
    DemoBytes bytes = encodeDemoHeader(demo.header);
    for (const DemoSecond& second : demo.seconds) {
        const DemoBytes more = encodeDemoSecond(second);
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return bytes;
}

DecodedDemo decodeDemo(const unsigned char* data, std::size_t size)
{
    if (size == 0) return failed("the file is empty", DemoFault::NotADemo);
    const std::size_t magicBytes = std::min(size, sizeof kDemoMagic);
    if (std::memcmp(data, kDemoMagic, magicBytes) != 0) return failed("it is not a Mudfray demo", DemoFault::NotADemo);
    if (size > kLargestDemoBytes) return failed("it is too large for a demo", DemoFault::NotADemo);

    ByteReader in(data, size);
    std::string magic;
    std::uint16_t version;
    if (!in.text(sizeof kDemoMagic, magic) || !in.u16(version)) return failed(cutShort(in));
    if (version == 0) return failed("its header is damaged (format version 0)");
    if (version > kDemoFormatVersion)
        return failed("it was recorded by a newer Mudfray (demo format " + std::to_string(version) +
                      "; this game plays format " + std::to_string(kDemoFormatVersion) + ")",
                      DemoFault::NewerFormat);

    Demo demo;
    std::string problem = readHeader(in, demo.header, version);
    if (!problem.empty()) return failed(problem);
    while (in.left() > 0) {
        demo.seconds.emplace_back();
        problem = readSecond(in, demo.seconds.back(), version);
        if (!problem.empty() && in.ranOut()) return cutAfterWholeSeconds(std::move(demo), problem);
        if (!problem.empty()) return failed(problem);
    }
    if (demo.seconds.empty()) return failed("it holds no play");
    return {std::move(demo), "", std::nullopt, DemoFault::None};
}
