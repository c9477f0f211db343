// Loading models and their textures from small OBJ, MTL and PNG files written
// here: what lands in the GPU buffers, which textures a mesh lists, and that
// damaged files leave a usable model and one line of text instead of a crash.
#include "engine/render/model.h"
#include "gl_context.h"
#include "offscreen_target.h"
#include "png_file.h"
#include "temp_dir.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The model is built and assigned between starting and ending the capture, so the returned text is
// what loading printed to stdout. An empty string means a silent load. Loading fills GL buffers,
// so callers make the context current first.
std::string loadCapturingOutput(const std::string& path, Model& model)
{
    ::testing::internal::CaptureStdout();
    model = Model(path);
    return ::testing::internal::GetCapturedStdout();
}

GLint bufferSize(GLenum target, GLuint buffer)
{
    // Starts at -1 because GL leaves the variable untouched when the query fails, and no expected
    // size is negative.
    GLint size = -1;
    glBindBuffer(target, buffer);
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
    glBindBuffer(target, 0);
    return size;
}

// Compares byte sizes, not contents. An index is a 4-byte unsigned int; a vertex is 32 bytes:
// position and normal at 12 each, texture coordinates at 8. The quad's 4 vertices and 6 indices
// must give 128 and 24 bytes. A new field in Vertex changes the 32.
void expectBuffersHoldTheLists(const Mesh& mesh)
{
    // The index buffer belongs to the vertex array, so it is read through it.
    glBindVertexArray(mesh.vao);
    EXPECT_EQ(bufferSize(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo), static_cast<GLint>(4 * mesh.indices.size()));
    glBindVertexArray(0);
    EXPECT_EQ(bufferSize(GL_ARRAY_BUFFER, mesh.vbo), static_cast<GLint>(32 * mesh.vertices.size()));
}

// ---- geometry -------------------------------------------------------------

struct GeometryCase {
    // Becomes the end of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* obj;
    // Counted after import, where face corners rather than the file's "v" lines decide the number.
    std::size_t vertexCount;
    std::size_t indexCount;
    // Runs after both counts have been asserted, so it may index the lists up to those counts
    // without checking.
    std::function<void(const Mesh&)> check;
};

// GoogleTest finds this overload by argument type and prints the name on failure; without it the
// case would be dumped as raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.name; }

// The four corners use different texture coordinates, and the last has v = 0.25, which no flip can
// leave unchanged. A value of 0.5 would hide a missing flip.
const char* const kQuadWithEverything =
    "v -1 0 -1\nv 1 0 -1\nv 1 0 1\nv -1 0 1\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 0.25\nvn 0 1 0\n"
    "f 1/1/1 2/2/1 3/3/1 4/4/1\n";

const GeometryCase kGeometryCases[] = {
    {"quad_becomes_two_triangles", kQuadWithEverything, 4, 6,
     [](const Mesh& m) {
         // Texture rows are flipped on import: v becomes 1 - v.
         EXPECT_EQ(m.vertices[2].texCoords, glm::vec2(1.0f, 0.0f));
         // The fourth corner's 0.25 turns into 1 - 0.25 = 0.75.
         EXPECT_EQ(m.vertices[3].texCoords, glm::vec2(0.0f, 0.75f));
         EXPECT_EQ(m.vertices[0].normal, glm::vec3(0.0f, 1.0f, 0.0f));
         EXPECT_EQ(m.vertices[1].position, glm::vec3(1.0f, 0.0f, -1.0f));
     }},
    {"no_texture_coordinates_reads_zero", "v 0 0 0\nv 1 0 0\nv 0 0 -1\nvn 0 1 0\nf 1//1 2//1 3//1\n", 3, 3,
     [](const Mesh& m) {
         // The form "1//1" leaves the texture slot empty, and the vertex must then hold zeros
         // rather than uninitialised memory.
         for (const Vertex& v : m.vertices) EXPECT_EQ(v.texCoords, glm::vec2(0.0f));
     }},
    {"no_normals_get_the_face_normal", "v 0 0 0\nv 1 0 0\nv 0 0 -1\nf 1 2 3\n", 3, 3,
     [](const Mesh& m) {
         // The edges from the first corner are (1, 0, 0) and (0, 0, -1); their cross product is
         // (0, 1, 0), so the winding of the face decides which way the normal points.
         for (const Vertex& v : m.vertices) EXPECT_EQ(v.normal, glm::vec3(0.0f, 1.0f, 0.0f));
     }},
    {"points_and_lines_are_dropped", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nl 1 2\nf 1 2 3\np 4\n", 6, 3,
     [](const Mesh& m) {
         // The six vertices are two from the line, three from the triangle and one from the point.
         // Dropping the line and the point removes their indices but not their vertices, so the
         // triangle's corners have to be looked up through the index list.
         EXPECT_EQ(m.vertices[m.indices[0]].position, glm::vec3(0.0f));
         EXPECT_EQ(m.vertices[m.indices[2]].position, glm::vec3(0.0f, 1.0f, 0.0f));
     }},
    {"nan_and_inf_read_as_zero", "v nan 0 0\nv 1 inf 0\nv 0 1 0\nvn nan 0 1\nf 1//1 2//1 3//1\n", 3, 3,
     [](const Mesh& m) {
         EXPECT_EQ(m.vertices[0].position, glm::vec3(0.0f));
         // Just the unreadable component is replaced: x keeps its 1 while the infinite y becomes
         // 0.
         EXPECT_EQ(m.vertices[1].position, glm::vec3(1.0f, 0.0f, 0.0f));
         EXPECT_EQ(m.vertices[0].normal, glm::vec3(0.0f, 0.0f, 1.0f));
     }},
};

class ModelGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ModelGeometry, ArrivesInTheBuffers)
{
    ensureGlContext();
    TempDir dir;
    Model model;
    EXPECT_EQ(loadCapturingOutput(dir.write("m.obj", GetParam().obj), model), "");
    ASSERT_EQ(model.meshes.size(), 1u);
    const Mesh& mesh = model.meshes[0];
    // These are ASSERTs because the case's check indexes straight into both lists; a short list
    // has to end the test here.
    ASSERT_EQ(mesh.vertices.size(), GetParam().vertexCount);
    ASSERT_EQ(mesh.indices.size(), GetParam().indexCount);
    expectBuffersHoldTheLists(mesh);
    GetParam().check(mesh);
}

INSTANTIATE_TEST_SUITE_P(Model, ModelGeometry, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- damaged files ----------------------------------------------------------

enum class PathKind { File, Folder, Nothing };

// One way for a model file to be broken. With expectError set, the load must print one error line
// and leave no meshes; otherwise it must be silent, and keepsMesh says whether one mesh or none
// arrives.
struct DamagedCase {
    const char* name;
    // Written to disk for PathKind::File alone; the folder and missing-file cases ignore it.
    std::string content;
    bool expectError;
    PathKind kind = PathKind::File;
    const char* folderBeside = nullptr;  // a folder of this name next to the model
    bool keepsMesh = false;              // the triangle arrives in spite of the damage
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// The seed is fixed and the standard defines the sequence of mt19937, so the same bytes come out
// on every run and a failure can be repeated. The low eight bits of each number are kept.
std::string noiseBytes(std::size_t count)
{
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xff);
    return bytes;
}

// OBJ indices count from 1, or backwards from -1 for the latest vertex. With three positions, 1 to
// 3 and -1 to -3 are valid, so 9 and -9 point at nothing and the load fails. A bad texture
// coordinate index, 5 where one exists, does not cost the triangle. Noise loads without an error
// but yields no mesh.
const DamagedCase kDamagedCases[] = {
    {"index_past_the_end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", true},
    {"negative_index_past_the_start", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -9\n", true},
    {"empty_file", "", true},
    // A folder is no model file: reported like a missing one.
    {"folder", "", true, PathKind::Folder},
    {"no_file", "", true, PathKind::Nothing},
    {"noise", noiseBytes(3000), false},
    {"missing_material_file", "mtllib gone.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n", false,
     PathKind::File, nullptr, true},
    // A folder in the place of the material file is done without, like a missing one.
    {"material_file_is_a_folder", "mtllib gone.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n", false,
     PathKind::File, "gone.mtl", true},
    {"bad_texture_coordinate_index", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/5 2/1 3/1\n", false, PathKind::File,
     nullptr, true},
};

class DamagedModelFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedModelFile, LeavesADrawableModel)
{
    ensureGlContext();
    TempDir dir;
    const DamagedCase& c = GetParam();
    if (c.kind == PathKind::File) dir.write("m.obj", c.content);
    // Writing a file below "m.obj" turns that path itself into a folder. PathKind::Nothing matches
    // neither condition, so the path stays absent.
    if (c.kind == PathKind::Folder) dir.write("m.obj/keep", "");
    if (c.folderBeside) dir.write(std::string(c.folderBeside) + "/keep", "");
    const std::string path = dir.file("m.obj");
    Model model;
    const std::string out = loadCapturingOutput(path, model);
    if (c.expectError) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(out.rfind("ERROR::ASSIMP:: ", 0), 0u) << out;
        // The first newline must also be the last character. With empty output both sides would be
        // npos and agree, so it is the prefix test above that catches a missing message.
        EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";
        EXPECT_TRUE(model.meshes.empty());
    } else {
        EXPECT_EQ(out, "");
        EXPECT_EQ(model.meshes.size(), c.keepsMesh ? 1u : 0u);
    }
    for (const Mesh& mesh : model.meshes) {
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // An index past the vertex list would make a draw read outside the buffer, so the first
        // bad one ends the test.
        for (unsigned int index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        expectBuffersHoldTheLists(mesh);
    }
}

INSTANTIATE_TEST_SUITE_P(Model, DamagedModelFile, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- textures of a model ----------------------------------------------------

const char* const kTwoMeshes =
    "mtllib two.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
    "o first\nusemtl wall\nf 1 2 3\no second\nusemtl shiny\nf 2 4 3\n";
// "wall" uses one file as both maps; "shiny" reuses it and names a missing one.
const char* const kTwoMaterials =
    "newmtl wall\nmap_Kd wall.png\nmap_Ks wall.png\n"
    "newmtl shiny\nmap_Kd wall.png\nmap_Ks missing/shine.png\n";

// Reads level 0 as stored, without the texture's swizzle, unlike sampledTexels. RGBA rows are
// multiples of 4 bytes, so GL's default pack alignment adds no padding and width * height * 4
// bytes suffice: 16 for the 2 x 2 wall image.
std::vector<unsigned char> texels(GLuint texture)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Leaves out missing/shine.png on purpose, since the test needs one texture that cannot be found.
// The function returns void because ASSERT_TRUE needs that; a failure there ends this helper, not
// the calling test.
void writeTwoMeshModel(const TempDir& dir)
{
    dir.write("two.obj", kTwoMeshes);
    dir.write("two.mtl", kTwoMaterials);
    ASSERT_TRUE(writePng(dir.file("wall.png"), 2, 2, 3, std::vector<unsigned char>(12, 200)));
}

TEST(ModelTextures, OneDecodePerFileAndModel)
{
    ensureGlContext();
    TempDir dir;
    writeTwoMeshModel(dir);
    Model model;
    const std::string out = loadCapturingOutput(dir.file("two.obj"), model);
    EXPECT_EQ(out, "Texture failed to load at path: missing/shine.png\n");
    EXPECT_EQ(model.directory, dir.path());
    ASSERT_EQ(model.meshes.size(), 2u);

    const std::vector<Texture>& first = model.meshes[0].textures;
    const std::vector<Texture>& second = model.meshes[1].textures;
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    const GLuint wall = first[0].id;
    EXPECT_NE(wall, 0u);
    // The specular use of a file first loaded as a diffuse map keeps that type.
    EXPECT_EQ(first[1].id, wall);
    EXPECT_EQ(first[1].type, "texture_diffuse");
    EXPECT_EQ(second[0].id, wall);
    // A missing file is still listed, with the material's own path.
    EXPECT_NE(second[1].id, wall);
    EXPECT_NE(second[1].id, 0u);
    EXPECT_EQ(second[1].type, "texture_specular");
    EXPECT_EQ(second[1].path, "missing/shine.png");
    // Four map entries name two different files: wall.png three times and the missing one once.
    // The missing file takes an entry too.
    EXPECT_EQ(model.loadedTextures.size(), 2u);

    // Loaded while the first model is still in scope, so its texture can be compared with the new
    // one by both name and content.
    Model again;
    EXPECT_EQ(loadCapturingOutput(dir.file("two.obj"), again), out) << "each model reports its own missing file";
    ASSERT_FALSE(again.meshes.empty());
    const GLuint wallAgain = again.meshes[0].textures[0].id;
    EXPECT_NE(wallAgain, wall) << "models never share textures";
    EXPECT_EQ(texels(wallAgain), texels(wall)) << "the second model's copy holds the same image";
}

// Runs a test body in another working directory and always comes back.
class WorkingDirectory {
public:
    // With a null buffer, getcwd allocates the string itself, which the destructor must release
    // with free. The old folder is stored before the body changes to the new one.
    explicit WorkingDirectory(const std::string& path) : previous_(getcwd(nullptr, 0))
    {
        EXPECT_EQ(chdir(path.c_str()), 0);
    }
    ~WorkingDirectory()
    {
        EXPECT_EQ(chdir(previous_), 0);
        free(previous_);
    }
    // A copy would share previous_, so the string would be freed twice and the folder restored
    // twice.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    char* previous_;
};

TEST(ModelTextures, PathWithoutSlashIsItsOwnFolder)
{
    ensureGlContext();
    TempDir dir;
    dir.write("plain.obj", "mtllib plain.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n");
    dir.write("plain.mtl", "newmtl m\nmap_Kd t.png\n");
    // The image really exists beside the model, so the failure expected below comes from the
    // folder searched and not from an absent file.
    ASSERT_TRUE(writePng(dir.file("t.png"), 1, 1, 3, {1, 2, 3}));
    // Declared after dir and therefore destroyed first: the process leaves the temporary folder
    // before dir is destroyed.
    WorkingDirectory inside(dir.path());

    Model model;
    const std::string out = loadCapturingOutput("plain.obj", model);
    // With no slash to cut at, the whole path serves as the directory. Since plain.obj is a file,
    // nothing can be found beneath it.
    EXPECT_EQ(model.directory, "plain.obj");
    EXPECT_EQ(out, "Texture failed to load at path: t.png\n") << "looked for as plain.obj/t.png";
    ASSERT_EQ(model.meshes.size(), 1u);
    EXPECT_EQ(model.meshes[0].textures.size(), 1u);
}

// A material's own light (Ke) is the mesh's emission; a damaged one never
// darkens nor spreads NaNs into the bloom.
struct EmissionCase {
    const char* name;
    const char* keLine;
    glm::vec3 emission;
};

const EmissionCase kEmissionCases[] = {
    {"none", "", glm::vec3(0.0f)},
    {"past_white", "Ke 5 2.5 0.5\n", glm::vec3(5.0f, 2.5f, 0.5f)},
    {"negative_and_nan", "Ke -1 nan 3\n", glm::vec3(0.0f, 0.0f, 3.0f)},
};

class ModelEmission : public ::testing::TestWithParam<EmissionCase> {};

TEST_P(ModelEmission, ComesFromTheMaterial)
{
    ensureGlContext();
    TempDir dir;
    dir.write("lit.obj", "mtllib lit.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n");
    dir.write("lit.mtl", std::string("newmtl m\n") + GetParam().keLine);
    Model model;
    EXPECT_EQ(loadCapturingOutput(dir.file("lit.obj"), model), "");
    ASSERT_EQ(model.meshes.size(), 1u);
    EXPECT_EQ(model.meshes[0].emission, GetParam().emission);
}

INSTANTIATE_TEST_SUITE_P(Model, ModelEmission, ::testing::ValuesIn(kEmissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- image files ------------------------------------------------------------

struct ImageCase {
    const char* name;
    int width, height, channels;
    // Tightly packed, width * height * channels bytes, with rows in the same order as
    // expectedRgba: the first row written is the texture's row 0.
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> expectedRgba;  // as a shader samples it
};

// The texels of level 0 as a shader reads them (so with the texture's
// swizzle), each drawn exactly into an 8-bit target: RGBA, bottom row first.
std::vector<unsigned char> sampledTexels(GLuint texture, int width, int height)
{
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the
    // whole target without a vertex buffer or an inner edge.
    const GLuint vertex = Shader::compileShader(
        GL_VERTEX_SHADER, "#version 430 core\nvoid main() {\n"
                          "  gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);\n}\n");
    // A pixel's gl_FragCoord lies at its centre, so truncating 0.5 gives texel 0, 1.5 gives texel
    // 1. texelFetch bypasses filtering and wrapping, which keeps the bytes exact.
    const GLuint fragment = Shader::compileShader(
        GL_FRAGMENT_SHADER, "#version 430 core\nuniform sampler2D image;\nout vec4 color;\n"
                            "void main() { color = texelFetch(image, ivec2(gl_FragCoord.xy), 0); }\n");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLuint vao = 0;
    // The core profile refuses to draw without a vertex array bound, even though this one has no
    // attributes.
    glGenVertexArrays(1, &vao);
    OffscreenTarget target(width, height);
    glUseProgram(program);
    // The sampler uniform is never set and so keeps its initial value 0, which means this texture
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    // Blending would mix the colours with the target by alpha; the (30, 30, 30, 0) texel has to
    // arrive unchanged.
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::vector<unsigned char> rgba = target.read();
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vao);
    glUseProgram(0);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return rgba;
}

void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.name; }

// Missing channels are filled in for the shader: one grey byte 10 reads as (10, 10, 10, 255), and
// the pair 90, 200 reads as grey 90 with alpha 200.
const ImageCase kImageCases[] = {
    // Rows of 3 and 9 bytes: mis-read unless rows are unpacked byte-aligned.
    // Grey is grey in every colour channel, not red.
    {"grey_odd_rows", 3, 2, 1, {10, 20, 30, 40, 50, 60},
     {10, 10, 10, 255, 20, 20, 20, 255, 30, 30, 30, 255, 40, 40, 40, 255, 50, 50, 50, 255, 60, 60, 60, 255}},
    {"rgb_odd_rows", 3, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
     {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255}},
    {"rgba", 2, 1, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"grey_and_alpha", 2, 1, 2, {90, 200, 30, 0}, {90, 90, 90, 200, 30, 30, 30, 0}},
};

class TextureImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(TextureImage, UploadsExactlyAndSamplesAsItsColours)
{
    ensureGlContext();
    TempDir dir;
    const ImageCase& c = GetParam();
    ASSERT_TRUE(writePng(dir.file("image.png"), c.width, c.height, c.channels, c.pixels));
    // Neither GL's default of 4 nor the 1 that byte-aligned rows need, so a loader that merely
    // reset the value to either would be caught.
    const GLint callerAlignment = 2;
    glPixelStorei(GL_UNPACK_ALIGNMENT, callerAlignment);

    ::testing::internal::CaptureStdout();
    const GLuint texture = loadTextureFile("image.png", dir.path());
    const std::string out = ::testing::internal::GetCapturedStdout();

    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, callerAlignment) << "the loader restores the unpack alignment";
    // Back to GL's default, because the context's state outlives this check.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ASSERT_NE(texture, 0u);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);

    EXPECT_EQ(out, "");
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(sampledTexels(texture, c.width, c.height), c.expectedRgba);
    // Sampled as every mesh draw samples it, from level 0: no mipmaps are made.
    glBindTexture(GL_TEXTURE_2D, texture);
    // The minifying filter matters most: GL's default expects mipmaps, and a texture with level 0
    // alone would then be incomplete and not sample its image.
    const std::pair<GLenum, GLint> sampling[] = {{GL_TEXTURE_MIN_FILTER, GL_NEAREST},
                                                 {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                                                 {GL_TEXTURE_WRAP_S, GL_REPEAT},
                                                 {GL_TEXTURE_WRAP_T, GL_REPEAT}};
    for (const auto& [parameter, value] : sampling) {
        GLint set = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, parameter, &set);
        EXPECT_EQ(set, value) << std::hex << parameter;
    }
    GLint mipWidth = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &mipWidth);
    // GL reports width 0 for a level that was never specified; the -1 above shows that the query
    // really wrote a value.
    EXPECT_EQ(mipWidth, 0) << "no mipmap level";
}

INSTANTIATE_TEST_SUITE_P(Model, TextureImage, ::testing::ValuesIn(kImageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextureFile, UndecodableOrMissingPrintsTheGivenPath)
{
    ensureGlContext();
    TempDir dir;
    dir.write("fake.png", "this is not an image");
    for (const char* path : {"fake.png", "sub/none.png"}) {
        ::testing::internal::CaptureStdout();
        // A failed load still returns a texture name, and the message carries the path as passed
        // in, without the folder it was joined to.
        EXPECT_NE(loadTextureFile(path, dir.path()), 0u);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  std::string("Texture failed to load at path: ") + path + "\n");
    }
}

// ---- turning ----------------------------------------------------------------

TEST(SpinY, TurnsAboutTheModelsOwnUpAxis)
{
    Model model;
    model.rotation = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    // 180 degrees per second for 0.5 seconds is 90 degrees. The turn must apply before the tilt:
    // it takes x to -z, which the tilt then takes to +y. In the other order the tilt would leave x
    // alone and the turn would end at -z.
    spinY(model, 180.0f, 0.5f);  // a quarter turn
    // Own y is world z after the tilt: the model's x axis ends up pointing up.
    const glm::vec4 xAxis = model.rotation * glm::vec4(1, 0, 0, 0);
    // A tolerance is needed because the cosine of 90 degrees is not exactly zero in float
    // arithmetic.
    EXPECT_NEAR(xAxis.x, 0.0f, 1e-6f);
    EXPECT_NEAR(xAxis.y, 1.0f, 1e-6f);
    EXPECT_NEAR(xAxis.z, 0.0f, 1e-6f);
}

}  // namespace
