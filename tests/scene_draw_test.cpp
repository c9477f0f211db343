// What the scene drawing leaves in the programs and in the GL state: sampler
// units, the model matrix, the shadow inputs, the lights and the camera, read
// back from the programs the game really uses.
#include "engine/render/camera.h"
#include "engine/render/scene_camera.h"
#include "engine/render/lights.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "gl_context.h"
#include "temp_dir.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Shader is built from paths, so the sources go through files. The file names are fixed: two
// programs made from one directory would use the same two files.
Shader programFrom(const TempDir& dir, const char* vertex, const char* fragment)
{
    return Shader(dir.write("t.vert", vertex).c_str(), dir.write("t.frag", fragment).c_str());
}

// Gives -1 for a name that is no active uniform, which includes one that is declared but that the
// linker dropped as unused.
GLint locationOf(const Shader& shader, const std::string& name)
{
    return glGetUniformLocation(shader.programId, name.c_str());
}

GLint uniformInt(const Shader& shader, const std::string& name)
{
    // A query at location -1 is a GL error that writes nothing, so the marker comes back and the
    // comparison fails, where a starting value of 0 could pass by accident.
    GLint value = -99;
    glGetUniformiv(shader.programId, locationOf(shader, name), &value);
    return value;
}

glm::vec3 uniformVec3(const Shader& shader, const std::string& name)
{
    glm::vec3 value(-99.0f);
    glGetUniformfv(shader.programId, locationOf(shader, name), glm::value_ptr(value));
    return value;
}

glm::mat4 uniformMat4(const Shader& shader, const std::string& name)
{
    // This constructor fills only the diagonal, so a failed read shows as -99 on the diagonal and
    // 0 elsewhere.
    glm::mat4 value(-99.0f);
    glGetUniformfv(shader.programId, locationOf(shader, name), glm::value_ptr(value));
    return value;
}

GLint boundTextureOnUnit(int unit)
{
    // GL reports the 2D binding of the active unit only, so the unit is switched for the query and
    // then put back. Tests call activeUnit() after this and must still see the unit that the draw
    // left.
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(static_cast<GLenum>(active));
    return bound;
}

GLint activeUnit()
{
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    return active - GL_TEXTURE0;
}

void expectMatrixNear(const glm::mat4& actual, const glm::mat4& expected)
{
    // glm indexes the column first, so a failure at [3][1] is the y of the translation.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], 1e-5f) << "[" << c << "][" << r << "]";
    }
}

TEST(ScenePrograms, BuildSilentlyWithEveryUniformTheGameSets)
{
    // The context is made before the capture starts, so only what building the two programs prints
    // is held against them.
    ensureGlContext();
    ::testing::internal::CaptureStdout();
    const Shader game = assetProgram("GameShader", sourceDir());
    const Shader depth = assetProgram("Depth", sourceDir());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // Silence alone would not prove that a program is usable, so the link status is asked as well.
    for (const Shader* program : {&game, &depth}) {
        GLint linked = GL_FALSE;
        glGetProgramiv(program->programId, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
    }
    std::vector<std::string> gameUniforms = {
        "CameraPos", "ViewProjMatrix", "ModelMatrix", "ShadowVP", "shadowMap", "texture_diffuse1",
        "texture_specular1", "size", "dirL.color", "dirL.direction", "brightness", "buff", "glow"};
    // GL gives no location for a whole struct, so every field of each of the four lights is asked
    // for by its full name.
    for (int i = 0; i < 4; ++i) {
        for (const char* field : {"color", "position", "attenuation"})
            gameUniforms.push_back("pointL[" + std::to_string(i) + "]." + field);
    }
    // A uniform that the shader declares but no longer uses also gives -1, so this fails when an
    // edit to the shader stops reading one of them.
    for (const std::string& name : gameUniforms)
        EXPECT_NE(glGetUniformLocation(game.programId, name.c_str()), -1) << name;
    for (const char* name : {"VP", "ModelMatrix"})
        EXPECT_NE(glGetUniformLocation(depth.programId, name), -1) << name;
}

TEST(SceneLighting, GameProgramHoldsTheArenaLights)
{
    ensureGlContext();
    const Shader game = assetProgram("GameShader", sourceDir());
    ::testing::internal::CaptureStdout();
    setupSceneLighting(game, 0.75f);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // The setup must leave its program current as well as fill it.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), game.programId);
    EXPECT_EQ(uniformInt(game, "size"), 4);
    const glm::vec3 corners[] = {{-28.5f, 1.0f, -28.5f}, {-28.5f, 1.0f, 28.5f}, {28.5f, 1.0f, -28.5f},
                                 {28.5f, 1.0f, 28.5f}};
    for (int i = 0; i < 4; ++i) {
        const std::string light = "pointL[" + std::to_string(i) + "].";
        EXPECT_EQ(uniformVec3(game, light + "color"), glm::vec3(0.0f, 0.2f, 0.8f)) << i;
        EXPECT_EQ(uniformVec3(game, light + "position"), corners[i]) << i;
        EXPECT_EQ(uniformVec3(game, light + "attenuation"), glm::vec3(1.0f, 1.0f, 1.9f)) << i;
    }
    // The direction is (-2, -5, -5) over its length, sqrt(4 + 25 + 25) = sqrt(54), about (-0.27,
    // -0.68, -0.68). The comparison is exact, so it multiplies by the reciprocal; dividing each
    // part could round differently.
    const float r = 1.0f / std::sqrt(54.0f);
    EXPECT_EQ(uniformVec3(game, "dirL.color"), glm::vec3(0.8f));
    EXPECT_EQ(uniformVec3(game, "dirL.direction"), glm::vec3(-2.0f * r, -5.0f * r, -5.0f * r));
    GLfloat brightness = 0.0f;
    glGetUniformfv(game.programId, glGetUniformLocation(game.programId, "brightness"), &brightness);
    EXPECT_FLOAT_EQ(brightness, 0.75f);
}

// Keeps every light uniform alive, including the sun's position, which the
// scene program does not need.
const char* const kLightsFragment = R"(#version 430 core
struct PointLight { vec3 color; vec3 position; vec3 attenuation; };
struct DirectionalLight { vec3 color; vec3 direction; vec3 position; };
uniform PointLight pointL[2];
uniform int size;
uniform DirectionalLight dirL;
out vec4 result;
void main() {
    vec3 sum = dirL.color + dirL.direction + dirL.position + vec3(size);
    for (int i = 0; i < 2; ++i) sum += pointL[i].color + pointL[i].position + pointL[i].attenuation;
    result = vec4(sum, 1.0);
})";
// Puts every vertex at the same point. That is enough to link and draw with, as these tests read
// back state and no pixels.
const char* const kPlainVertex = "#version 430 core\nvoid main() { gl_Position = vec4(0.0); }\n";

TEST(SceneLighting, EmptyListSendsOnlyTheSunAsGiven)
{
    ensureGlContext();
    TempDir dir;
    const Shader program = programFrom(dir, kPlainVertex, kLightsFragment);
    glUseProgram(program.programId);
    // Uniforms keep their values between uploads, so this first one leaves a point light behind
    // for the second to meet.
    uploadLights({Light{glm::vec3(1.0f), glm::vec3(2.0f), kPointLight, glm::vec3(3.0f)}},
                 arenaDirectionalLight(), &program);
    // The direction is 3 long on purpose: normalising it would send (0, -1, 0), and the check
    // below would catch that.
    const Light sun{glm::vec3(0.5f), glm::vec3(2.0f, 5.0f, 5.0f), kDirectionalLight,
                    glm::vec3(0.0f, -3.0f, 0.0f)};
    uploadLights({}, sun, &program);

    EXPECT_EQ(uniformInt(program, "size"), 0);
    EXPECT_EQ(uniformVec3(program, "dirL.position"), glm::vec3(2.0f, 5.0f, 5.0f));
    EXPECT_EQ(uniformVec3(program, "dirL.direction"), glm::vec3(0.0f, -3.0f, 0.0f)) << "not normalised again";
    // This is the colour from the first upload. The empty list sets the count to 0 and leaves the
    // old array entries as they were.
    EXPECT_EQ(uniformVec3(program, "pointL[0].color"), glm::vec3(1.0f))
        << "an empty list sends no point light";
}

const char* const kThreeMapsFragment = R"(#version 430 core
uniform sampler2D texture_diffuse1;
uniform sampler2D texture_diffuse2;
uniform sampler2D texture_specular1;
out vec4 result;
void main() {
    result = texture(texture_diffuse1, vec2(0.5)) + texture(texture_diffuse2, vec2(0.5))
           + texture(texture_specular1, vec2(0.5));
})";

TEST(MeshDraw, BindsEachMapToItsUnitAndSampler)
{
    ensureGlContext();
    TempDir dir;
    const Shader program = programFrom(dir, kPlainVertex, kThreeMapsFragment);
    GLuint ids[3];
    // Names are enough here: each texture comes into being when it is first bound, and no image is
    // needed because only the bindings are read.
    glGenTextures(3, ids);
    // The unit follows the place in the list, while the sampler's number counts within its type
    // from 1. So b.png, second in the list and second diffuse map, goes to unit 1 as
    // texture_diffuse2, and c.png to unit 2 as texture_specular1.
    const Mesh mesh({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2},
                    {Texture{ids[0], "texture_diffuse", "a.png"}, Texture{ids[1], "texture_diffuse", "b.png"},
                     Texture{ids[2], "texture_specular", "c.png"}});
    glUseProgram(program.programId);
    mesh.draw(program);

    EXPECT_EQ(uniformInt(program, "texture_diffuse1"), 0);
    EXPECT_EQ(uniformInt(program, "texture_diffuse2"), 1);
    EXPECT_EQ(uniformInt(program, "texture_specular1"), 2);
    for (int unit = 0; unit < 3; ++unit) EXPECT_EQ(boundTextureOnUnit(unit), static_cast<GLint>(ids[unit])) << unit;
    EXPECT_EQ(activeUnit(), 0);
    // Starts at -1 so that a query which wrote nothing cannot pass for the unbound vertex array,
    // 0.
    GLint vertexArray = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    EXPECT_EQ(vertexArray, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The shadow pass's program reads no texture: a mesh drawn with it binds none
// of its own, and still draws.
TEST(MeshDraw, AProgramWithoutTheSamplersGetsNoTextureBound)
{
    ensureGlContext();
    TempDir dir;
    const Shader depthOnly = programFrom(dir, kPlainVertex, "#version 430 core\nvoid main() {}\n");
    GLuint ids[2];
    glGenTextures(2, ids);
    const Mesh mesh({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2},
                    {Texture{ids[0], "texture_diffuse", "a.png"}, Texture{ids[1], "texture_specular", "b.png"}});
    // Both units start empty, so a 0 afterwards shows that the draw bound nothing. The loop also
    // ends with unit 1 active, so finding unit 0 at the end shows that the draw switched to it.
    for (int unit = 0; unit < 2; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glUseProgram(depthOnly.programId);
    mesh.draw(depthOnly);
    for (int unit = 0; unit < 2; ++unit) EXPECT_EQ(boundTextureOnUnit(unit), 0) << unit;
    EXPECT_EQ(activeUnit(), 0);
}

TEST(ModelDraw, ScalesThenTurnsThenPlaces)
{
    ensureGlContext();
    const Shader game = assetProgram("GameShader", sourceDir());
    Model model;
    model.position = glm::vec3(1.0f, 2.0f, 3.0f);
    model.rotation = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Three different factors make the order visible. Turning before scaling would stretch the x
    // step by the z factor, 4, and end at z = 3 - 4 = -1 where 1 is expected.
    model.scale = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 3.0f, 4.0f));
    model.draw(game);

    const glm::mat4 m = uniformMat4(game, "ModelMatrix");
    // x is doubled, then turned onto -z, then moved: (1, 2, 3) + (0, 0, -2).
    const glm::vec4 x = m * glm::vec4(1, 0, 0, 1);
    // y is tripled, is left alone by a turn about its own axis, and is then moved: (0, 3, 0) + (1,
    // 2, 3) = (1, 5, 3).
    const glm::vec4 y = m * glm::vec4(0, 1, 0, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], glm::vec3(1.0f, 2.0f, 1.0f)[i], 1e-5f);
        EXPECT_NEAR(y[i], glm::vec3(1.0f, 5.0f, 3.0f)[i], 1e-5f);
    }
}

TEST(ModelDraw, ShadowedDrawSendsTheShadowInputsEvenWithoutMeshes)
{
    ensureGlContext();
    const Shader game = assetProgram("GameShader", sourceDir());
    // The shadowed draw takes its inputs from the globals depthMap and shadowViewProj, so the test
    // fills both itself before drawing.
    glGenTextures(1, &depthMap);
    shadowViewProj = glm::ortho(-43.0f, 43.0f, -43.0f, 43.0f, -43.0f, 43.0f);
    Model empty;
    empty.position = glm::vec3(4.0f, 0.0f, 0.0f);
    // With no program current beforehand, the check below proves that drawShadowed selects the
    // program itself.
    glUseProgram(0);
    empty.drawShadowed(game);

    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), game.programId);
    expectMatrixNear(uniformMat4(game, "ShadowVP"), shadowViewProj);
    expectMatrixNear(uniformMat4(game, "ModelMatrix"), glm::translate(glm::mat4(1.0f), empty.position));
    // Mesh maps count up from unit 0, so a mesh with one diffuse and one specular map uses units 0
    // and 1 and leaves the shadow map on 2 alone.
    EXPECT_EQ(uniformInt(game, "shadowMap"), 2);
    EXPECT_EQ(boundTextureOnUnit(2), static_cast<GLint>(depthMap));
    EXPECT_EQ(activeUnit(), 2) << "no mesh switched back to unit 0";
}

TEST(CameraUpload, StartViewLooksAlongMinusZFromEyeHeight)
{
    ensureGlContext();
    Shader game = assetProgram("GameShader", sourceDir());
    Camera camera(0.0f, 2.0f, 0.0f);
    camera.follow(glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f));
    sendCamera(camera, game);

    // The fixed projection times a view that only lowers the world by 2.
    const float t = std::tan(glm::radians(22.5f));
    glm::mat4 expected(0.0f);
    expected[0][0] = 1.0f / (t * 16.0f / 9.0f);
    expected[1][1] = 1.0f / t;
    expected[2][2] = -1.002002f;
    expected[2][3] = -1.0f;
    expected[3][1] = -2.0f / t;
    expected[3][2] = -0.2002002f;
    expectMatrixNear(uniformMat4(game, "ViewProjMatrix"), expected);
    EXPECT_EQ(uniformVec3(game, "CameraPos"), glm::vec3(0.0f, 2.0f, 0.0f));
}

}  // namespace
