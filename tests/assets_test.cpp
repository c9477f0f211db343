// The shipped asset files: models load the way the game loads them, with
// normals, texture coordinates and decodable textures; the arena's blocks sit
// where the collision boxes are; the sound packs are complete, valid and loop
// cleanly; the font opens; the tree stays small.
#include "engine/play_sounds.h"
#include "engine/render/model.h"
#include "temp_dir.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <stb_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Serves both as a distance in model units and as the allowed error in a normal's length.
constexpr float kTolerance = 0.01f;

std::string assetPath(const std::string& relative) { return sourceDir() + "/src/Assets/" + relative; }

// Starts inside out, so the first point added sets both corners. With no points it stays at 1e30
// and -1e30, and a misspelt or missing object fails the position checks instead of passing unseen.
struct Bounds {
    glm::vec3 lo{1e30f};
    glm::vec3 hi{-1e30f};
    void add(const aiVector3D& p)
    {
        lo = glm::min(lo, glm::vec3(p.x, p.y, p.z));
        hi = glm::max(hi, glm::vec3(p.x, p.y, p.z));
    }
};

// A model read with the game's own import flags and flattened into two parallel lists. The
// importer owns the scene, so the mesh pointers are good only as long as this object lives. A null
// `scene` means the load failed, and tests must check it before going on.
struct LoadedModel {
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
    std::vector<const aiMesh*> meshes;   // in the game's node-walk order
    std::vector<std::string> nodeNames;  // the OBJ object each mesh came from

    explicit LoadedModel(const std::string& relative)
    {
        scene = importer.ReadFile(assetPath(relative), kModelImportFlags);
        // Assimp can hand back a scene it marks as incomplete; that counts as a failure here, just
        // like no scene at all.
        if (scene && !(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) && scene->mRootNode)
            collect(scene->mRootNode);
        else
            scene = nullptr;
    }

    // Goes depth first, a node's own meshes before its children's. Mesh and node name are added
    // together, so the same index fits both lists.
    void collect(const aiNode* node)
    {
        for (unsigned i = 0; i < node->mNumMeshes; ++i) {
            meshes.push_back(scene->mMeshes[node->mMeshes[i]]);
            nodeNames.emplace_back(node->mName.C_Str());
        }
        for (unsigned i = 0; i < node->mNumChildren; ++i) collect(node->mChildren[i]);
    }

    // The meshes of one OBJ object (one per material it uses).
    std::vector<const aiMesh*> object(const std::string& name) const
    {
        std::vector<const aiMesh*> out;
        for (size_t i = 0; i < meshes.size(); ++i)
            if (nodeNames[i] == name) out.push_back(meshes[i]);
        return out;
    }

    // Joins all material parts of the object. Vertices are taken as stored in the mesh, without
    // applying node transforms.
    Bounds boundsOf(const std::string& name) const
    {
        Bounds b;
        for (const aiMesh* mesh : object(name))
            for (unsigned v = 0; v < mesh->mNumVertices; ++v) b.add(mesh->mVertices[v]);
        return b;
    }
};

// The paths come back as the material gives them, relative to the model's folder; the caller puts
// the folder in front.
std::vector<std::string> texturePaths(const aiMaterial* material, aiTextureType type)
{
    std::vector<std::string> paths;
    for (unsigned i = 0; i < material->GetTextureCount(type); ++i) {
        aiString path;
        material->GetTexture(type, i, &path);
        paths.emplace_back(path.C_Str());
    }
    return paths;
}

// n & (n - 1) clears the lowest set bit, so only a single-bit number leaves 0: 8 & 7 is 0, but 12
// & 11 is 8. Zero would pass that test too, hence n > 0.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

void expectTextureDecodes(const std::string& file)
{
    int width = 0, height = 0, channels = 0;
    // The final 0 asks for the channels the file has, with no conversion, so the check below sees
    // the real count.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 0);
    // A failed ASSERT leaves only this helper, so the caller still goes on to the remaining
    // textures.
    ASSERT_NE(pixels, nullptr) << file << ": " << stbi_failure_reason();
    stbi_image_free(pixels);
    EXPECT_TRUE(isPowerOfTwo(width) && isPowerOfTwo(height)) << file << " is " << width << " x " << height;
    EXPECT_TRUE(channels == 1 || channels == 3 || channels == 4) << file << " has " << channels << " channels";
}

// Normals of unit length, and each triangle wound counter-clockwise as seen
// from the side its normals point to: back-face culling keeps every face
// from the side it is meant to be seen.
void expectNormalsAndWinding(const aiMesh* mesh, const std::string& where)
{
    // Faults are counted and reported once per mesh, which keeps a bad model from printing a line
    // for every vertex.
    int badNormals = 0, badWinding = 0;
    for (unsigned v = 0; v < mesh->mNumVertices; ++v)
        if (std::abs(mesh->mNormals[v].Length() - 1.0f) > kTolerance) ++badNormals;
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const unsigned* idx = mesh->mFaces[f].mIndices;
        const aiVector3D& a = mesh->mVertices[idx[0]];
        // Between Assimp vectors ^ is the cross product and * the dot product. Corners (0,0,0),
        // (1,0,0), (0,1,0) give (0,0,1), which points at a viewer who sees them counter-clockwise.
        const aiVector3D geometric = (mesh->mVertices[idx[1]] - a) ^ (mesh->mVertices[idx[2]] - a);
        const aiVector3D shading = mesh->mNormals[idx[0]] + mesh->mNormals[idx[1]] + mesh->mNormals[idx[2]];
        // Only the sign matters, so neither vector needs unit length. Zero counts as bad too,
        // which also catches triangles without area.
        if (geometric * shading <= 0.0f) ++badWinding;
    }
    EXPECT_EQ(badNormals, 0) << where << ": normals that are not unit length";
    EXPECT_EQ(badWinding, 0) << where << ": triangles wound against their normals";
}

struct ModelCase {
    const char* name;
    const char* path;
    unsigned maxTriangles;  // the game loads the plate 30 times on a software renderer
};

// GoogleTest finds this by argument lookup and shows the path in its messages instead of the
// struct's raw bytes.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.path; }

class ModelAsset : public ::testing::TestWithParam<ModelCase> {};

// Checks one model mesh by mesh, adding up triangles and gathering texture names on the way, then
// checks the total and decodes the textures.
TEST_P(ModelAsset, LoadsWithNormalsTextureCoordinatesAndTextures)
{
    const ModelCase& c = GetParam();
    LoadedModel model(c.path);
    ASSERT_NE(model.scene, nullptr) << c.path << ": " << model.importer.GetErrorString();
    ASSERT_FALSE(model.meshes.empty());
    const std::string folder = fs::path(assetPath(c.path)).parent_path().string();
    unsigned triangles = 0;
    // A set, so a texture used by many meshes is decoded only once.
    std::set<std::string> textures;
    for (const aiMesh* mesh : model.meshes) {
        const std::string where = std::string(c.path) + " mesh " + mesh->mName.C_Str();
        // These must be ASSERTs: expectNormalsAndWinding reads the normals and three indices of
        // each face without checking that they exist.
        ASSERT_GT(mesh->mNumFaces, 0u) << where;
        ASSERT_TRUE(mesh->HasNormals()) << where;
        ASSERT_TRUE(mesh->HasTextureCoords(0)) << where;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) ASSERT_EQ(mesh->mFaces[f].mNumIndices, 3u) << where;
        triangles += mesh->mNumFaces;
        expectNormalsAndWinding(mesh, where);
        const aiMaterial* material = model.scene->mMaterials[mesh->mMaterialIndex];
        const auto diffuse = texturePaths(material, aiTextureType_DIFFUSE);
        const auto specular = texturePaths(material, aiTextureType_SPECULAR);
        // Exactly one of each kind: a mesh without a specular map fails just as one with two
        // diffuse maps does.
        EXPECT_EQ(diffuse.size(), 1u) << where;
        EXPECT_EQ(specular.size(), 1u) << where;
        textures.insert(diffuse.begin(), diffuse.end());
        textures.insert(specular.begin(), specular.end());
    }
    EXPECT_LE(triangles, c.maxTriangles) << c.path;
    for (const std::string& texture : textures) expectTextureDecodes(folder + "/" + texture);
}

// The last argument names each case after its `name`, which has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ModelAsset,
                         ::testing::Values(ModelCase{"Arena", "Objects/Arena/Arena1.obj", 5000},
                                           ModelCase{"Weapon", "Objects/Waffe/Waffe.obj", 1500},
                                           ModelCase{"Plate", "Objects/Plate/Plate.obj", 1500}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

TEST(ArenaAsset, BlocksCoincideWithTheCollisionBoxes)
{
    LoadedModel arena("Objects/Arena/Arena1.obj");
    ASSERT_NE(arena.scene, nullptr);
    // Centre and full size on the ground: `width` runs along x and `depth` along z. Box1 therefore
    // spans x from -15 - 10.25 = -25.25 to -4.75, and z from -14.2 - 10.5 = -24.7 to -3.7.
    struct Box {
        const char* name;
        float cx, cz, width, depth;
    };
    // The collision world's four boxes, each from y = 0 to 20.
    const Box boxes[] = {{"Box1", -15.0f, -14.2f, 20.5f, 21.0f},
                         {"Box2", 13.7f, -14.5f, 20.5f, 20.5f},
                         {"Box3", 13.5f, 14.5f, 20.5f, 20.5f},
                         {"Box4", -18.5f, 14.6f, 13.4f, 21.0f}};
    for (const Box& box : boxes) {
        const Bounds b = arena.boundsOf(box.name);
        EXPECT_NEAR(b.lo.x, box.cx - box.width / 2, kTolerance) << box.name;
        EXPECT_NEAR(b.hi.x, box.cx + box.width / 2, kTolerance) << box.name;
        EXPECT_NEAR(b.lo.z, box.cz - box.depth / 2, kTolerance) << box.name;
        EXPECT_NEAR(b.hi.z, box.cz + box.depth / 2, kTolerance) << box.name;
        EXPECT_NEAR(b.lo.y, 0.0f, kTolerance) << box.name;
        EXPECT_NEAR(b.hi.y, 20.0f, kTolerance) << box.name;
    }
}

TEST(ArenaAsset, WallsFaceInwardsAtTheArenaEdgeAndTheFloorIsAtZero)
{
    LoadedModel arena("Objects/Arena/Arena1.obj");
    ASSERT_NE(arena.scene, nullptr);
    struct Wall {
        const char* name;
        int axis;    // 0: x, 2: z
        float sign;  // the side of the arena it stands on
    };
    const Wall walls[] = {{"Wall_PosX", 0, 1.0f}, {"Wall_NegX", 0, -1.0f}, {"Wall_PosZ", 2, 1.0f},
                          {"Wall_NegZ", 2, -1.0f}};
    for (const Wall& wall : walls) {
        // The faces turned to the arena's middle form the wall's inner side.
        Bounds inner;
        // Multiplying by `sign` lets one test serve both sides: an inward normal is -1 along x on
        // Wall_PosX and +1 on Wall_NegX, and both give -1. The limit of -0.99 leaves out the top,
        // the ends and the outer side.
        for (const aiMesh* mesh : arena.object(wall.name)) {
            for (unsigned v = 0; v < mesh->mNumVertices; ++v)
                if (mesh->mNormals[v][wall.axis] * wall.sign < -0.99f) inner.add(mesh->mVertices[v]);
        }
        // Swaps the two ground axes: 0 becomes 2 and 2 becomes 0.
        const int other = 2 - wall.axis;
        // Lowest and highest must both be 34 out, so the inner side is one flat plane. If no
        // vertex faced inwards, the untouched bounds would fail here.
        EXPECT_NEAR(inner.lo[wall.axis], 34.0f * wall.sign, kTolerance) << wall.name;
        EXPECT_NEAR(inner.hi[wall.axis], 34.0f * wall.sign, kTolerance) << wall.name;
        // One-sided on purpose: a wall may run on past the corner but must not stop short of it,
        // which would leave a gap.
        EXPECT_LE(inner.lo[other], -34.0f + kTolerance) << wall.name;
        EXPECT_GE(inner.hi[other], 34.0f - kTolerance) << wall.name;
        EXPECT_NEAR(inner.lo.y, 0.0f, kTolerance) << wall.name;
        EXPECT_GE(inner.hi.y, 20.0f - kTolerance) << wall.name;
    }
    const Bounds floor = arena.boundsOf("Floor");
    EXPECT_NEAR(floor.lo.y, 0.0f, kTolerance);
    EXPECT_NEAR(floor.hi.y, 0.0f, kTolerance);
    EXPECT_NEAR(floor.lo.x, -34.0f, kTolerance);
    EXPECT_NEAR(floor.hi.z, 34.0f, kTolerance);
}

TEST(ArenaAsset, SomeTextureIsSharedBySeveralMeshes)
{
    // The per-model texture cache only matters if meshes share files.
    LoadedModel arena("Objects/Arena/Arena1.obj");
    ASSERT_NE(arena.scene, nullptr);
    // Counts how many meshes use each diffuse path; operator[] starts a new path at 0.
    std::map<std::string, int> users;
    for (const aiMesh* mesh : arena.meshes)
        for (const std::string& path :
             texturePaths(arena.scene->mMaterials[mesh->mMaterialIndex], aiTextureType_DIFFUSE))
            ++users[path];
    int shared = 0;
    // A texture counts as shared from four meshes on, and the test asks for at least one such
    // texture.
    for (const auto& [path, count] : users) shared += count >= 4 ? 1 : 0;
    EXPECT_GT(shared, 0);
}

TEST(WeaponAsset, PointsAlongMinusZAndStaysBeyondTheNearPlane)
{
    LoadedModel weapon("Objects/Waffe/Waffe.obj");
    ASSERT_NE(weapon.scene, nullptr);
    // One box around all meshes together, since the checks below concern the weapon as a whole.
    Bounds all;
    float nearest = 1e30f;
    for (const aiMesh* mesh : weapon.meshes)
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            const aiVector3D& p = mesh->mVertices[v];
            all.add(p);
            // The eye sits 0.15 to the left of the model's origin and 0.16 to
            // 0.2 above it, at the same depth.
            for (float eyeHeight : {0.16f, 0.2f})
                nearest = std::min(nearest, glm::length(glm::vec3(p.x + 0.15f, p.y - eyeHeight, p.z)));
        }
    const glm::vec3 size = all.hi - all.lo;
    EXPECT_LT(all.hi.z, 0.0f) << "everything lies ahead of the grip's origin";
    // Depth must be more than twice the larger of width and height, so a model exported along
    // another axis fails.
    EXPECT_GT(size.z, 2.0f * std::max(size.x, size.y)) << "the barrel runs along z";
    // Forward is -z, so the lowest z is the muzzle's end.
    EXPECT_GT(all.lo.z, -0.8f) << "the muzzle stops short of where the shots start";
    EXPECT_GT(nearest, 0.12f);
}

TEST(PlateAsset, SaucerOfRadiusThreeQuartersCentredAtHalfHeight)
{
    LoadedModel plate("Objects/Plate/Plate.obj");
    ASSERT_NE(plate.scene, nullptr);
    // `radius` is the widest reach from the vertical axis, `rimHeight` the height of the vertex
    // where it was found, and `farthest` the largest distance from the point (0, 0.5, 0).
    float radius = 0.0f, rimHeight = 0.0f, farthest = 0.0f;
    for (const aiMesh* mesh : plate.meshes)
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            const aiVector3D& p = mesh->mVertices[v];
            const float r = std::hypot(p.x, p.z);
            // Both change together, so the height always belongs to the current widest vertex; a
            // later one of equal radius does not replace it.
            if (r > radius) radius = r, rimHeight = p.y;
            farthest = std::max(farthest, glm::length(glm::vec3(p.x, p.y - 0.5f, p.z)));
        }
    EXPECT_NEAR(radius, 0.75f, 0.05f);
    EXPECT_NEAR(rimHeight, 0.5f, 0.05f);
    // Scaled by 2 in the game, it must fit its collision sphere of 1.5.
    EXPECT_LE(farthest, 0.75f + kTolerance);
}

// ---- Sounds ----

const char* const kMusicLoops[] = {"SpielLoop.wav", "SpielLoop Buff.wav", "EndLoop.wav"};
const char* const kOnceSounds[] = {"Yooo.wav",    "Laserpistole.wav", "Keine Muni.wav", "Muni.wav",
                                   "Treffer.wav", "Explosion2.wav",   "Flammen.wav",    "Applause.wav"};

// Every file that loops: the music and the hum's loop of each voice.
std::vector<std::string> loopNames()
{
    std::vector<std::string> names(std::begin(kMusicLoops), std::end(kMusicLoops));
    names.insert(names.end(), plateHumLoops().begin(), plateHumLoops().end());
    return names;
}

// Every file the game plays from a pack.
std::vector<std::string> soundNames()
{
    std::vector<std::string> names = loopNames();
    names.insert(names.end(), std::begin(kOnceSounds), std::end(kOnceSounds));
    return names;
}
const char* const kPacks[] = {"FX", "SweetFX"};

// What readWave found. Unless `valid` is set, `error` says why and the other fields may be unset
// or only partly filled.
struct Wave {
    bool valid = false;
    std::string error;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Reads up to four bytes, lowest first, by starting at the highest: the bytes 44 AC 00 00 (hex)
// become 0xAC44, which is 44100.
uint32_t readLittle(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Walks the file chunk by chunk, takes the format and the samples and steps over other chunks,
// such as tags. Samples are read as 16-bit whatever the format says, so a caller has to check
// `bits` before relying on them.
Wave readWave(const std::string& file)
{
    Wave w;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is tested first, so the comparisons never read past the end of a short file.
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) || std::memcmp(data.data() + 8, "WAVE", 4)) {
        w.error = "not a RIFF WAVE file";
        return w;
    }
    bool haveFormat = false;
    for (size_t pos = 12; pos + 8 <= data.size();) {
        const uint32_t size = readLittle(&data[pos + 4], 4);
        const unsigned char* body = &data[pos + 8];
        // A chunk that claims more bytes than the file has left ends the walk, so a cut-off data
        // chunk adds no samples.
        if (pos + 8 + size > data.size()) break;
        // The fields read here reach up to byte 15 of the chunk, hence at least 16 bytes.
        if (!std::memcmp(&data[pos], "fmt ", 4) && size >= 16) {
            w.format = readLittle(body, 2);
            w.channels = readLittle(body + 2, 2);
            w.rate = readLittle(body + 4, 4);
            w.bits = readLittle(body + 14, 2);
            haveFormat = true;
        } else if (!std::memcmp(&data[pos], "data", 4) && haveFormat) {
            // i + 1 < size leaves out a lone last byte, which would be half a sample.
            for (uint32_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(readLittle(body + i, 2)));
            w.valid = true;
        }
        // RIFF pads chunks of odd length with one byte that the size does not count: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    if (!w.valid) w.error = "no format or data chunk";
    return w;
}

TEST(SoundAssets, EveryFileInBothPacksIs16BitPcmAt44kAndAudible)
{
    for (const char* pack : kPacks)
        for (const std::string& name : soundNames()) {
            const std::string file = assetPath(std::string("Sounds/") + pack + "/" + name);
            const Wave w = readWave(file);
            ASSERT_TRUE(w.valid) << file << ": " << w.error;
            EXPECT_EQ(w.format, 1) << file << " is not PCM";
            EXPECT_EQ(w.bits, 16) << file;
            EXPECT_EQ(w.rate, 44100u) << file;
            EXPECT_TRUE(w.channels == 1 || w.channels == 2) << file;
            int peak = 0;
            for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
            EXPECT_GT(peak, 3000) << file << " is (nearly) silent";
            EXPECT_LT(peak, 32000) << file << " has no headroom (clips)";
        }
}

TEST(SoundAssets, PacksSoundDifferent)
{
    for (const std::string& name : soundNames()) {
        const Wave plain = readWave(assetPath("Sounds/FX/" + name));
        const Wave sweet = readWave(assetPath("Sounds/SweetFX/" + name));
        EXPECT_NE(plain.samples, sweet.samples) << name << " is the same in both packs";
    }
}

TEST(SoundAssets, LoopsBeginAndEndAtTheSameQuietLevel)
{
    // A loop restarts from its first sample after its last: both must sit near
    // the silence line, or every repeat clicks.
    constexpr int kQuiet = 330;  // 1 % of full scale
    for (const char* pack : kPacks)
        for (const std::string& name : loopNames()) {
            const std::string file = assetPath(std::string("Sounds/") + pack + "/" + name);
            const Wave w = readWave(file);
            ASSERT_TRUE(w.valid && w.samples.size() > 44100) << file;
            const int first = w.samples.front(), last = w.samples.back();
            EXPECT_LT(std::abs(first), kQuiet) << file;
            EXPECT_LT(std::abs(last), kQuiet) << file;
            EXPECT_LT(std::abs(first - last), kQuiet) << file;
        }
}

double rmsOf(const std::vector<int16_t>& samples)
{
    double sum = 0.0;
    for (const int16_t s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The level of two loops played together, the second `start` samples ahead.
double mixedLevel(const std::vector<int16_t>& first, const std::vector<int16_t>& second, std::size_t start)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const double both = static_cast<double>(first[i]) + second[(i + start) % second.size()];
        sum += both * both;
    }
    return std::sqrt(sum / static_cast<double>(first.size()));
}

// Two plates humming at one place play two voices' loops at whatever phase
// their starts left: over the loop, two voices must never be quieter than
// one, at any start. The starts tried step finely through the first 1200
// samples, which hold half a period of each pack's lowest partial.
TEST(SoundAssets, NoTwoHumVoicesCancelEachOtherWhateverTheirStarts)
{
    const std::size_t kStartStep = 25, kLastStart = 1200;
    const HumLoops& names = plateHumLoops();
    for (const char* pack : kPacks)
        for (std::size_t a = 0; a < names.size(); ++a)
            for (std::size_t b = a + 1; b < names.size(); ++b) {
                const Wave first = readWave(assetPath(std::string("Sounds/") + pack + "/" + names[a]));
                const Wave second = readWave(assetPath(std::string("Sounds/") + pack + "/" + names[b]));
                ASSERT_TRUE(first.valid && second.valid) << pack << ": " << names[a] << ", " << names[b];
                ASSERT_EQ(first.samples.size(), second.samples.size()) << pack << ": the loops are as long";
                const double alone = std::min(rmsOf(first.samples), rmsOf(second.samples));
                for (std::size_t start = 0; start <= kLastStart; start += kStartStep)
                    ASSERT_GE(mixedLevel(first.samples, second.samples, start), alone)
                        << pack << ": " << names[a] << " and " << names[b] << " started " << start
                        << " samples apart; one alone " << alone;
            }
}

// ---- Font, icon, size ----

TEST(FontAsset, OpensWithFreeTypeAndHasTheHudCharacters)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, assetPath("Textures/consolab.ttf").c_str(), 0, &face), 0);
    EXPECT_TRUE(FT_IS_FIXED_WIDTH(face));
    // A width of 0 makes FreeType use the height, 70 pixels, for both.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 70), 0);
    for (char c : std::string("Lives: Ammo: Score: ( )0123456789")) {
        // Index 0 stands for the missing glyph, which can load without error, so the load check
        // alone would not notice an absent character.
        EXPECT_NE(FT_Get_Char_Index(face, static_cast<unsigned char>(c)), 0u) << c;
        EXPECT_EQ(FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER), 0) << c;
    }
    // The face goes before the library it was opened from, as closing the library also frees any
    // faces left.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    EXPECT_TRUE(fs::exists(assetPath("Textures/consolab.LICENSE")));
}

TEST(IconAsset, IsA256PixelRgbaPng)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load((sourceDir() + "/data/mudfray.png").c_str(), &width, &height, &channels, 0);
    ASSERT_NE(pixels, nullptr);
    stbi_image_free(pixels);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    EXPECT_EQ(channels, 4);
}

TEST(AssetTree, StaysUnder25Megabytes)
{
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() + "/src/Assets"))
        if (entry.is_regular_file()) total += entry.file_size();
    // Megabytes are decimal here: the limit is 25,000,000 bytes, and a total of exactly that
    // fails.
    EXPECT_LT(total, 25u * 1000u * 1000u);
}

}  // namespace
