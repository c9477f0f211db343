// Pictures of a small arena drawn the way the game draws it: a shadow pass
// with the Depth program, then GameShader into a two-output float target.
// The checks look at single pixels whose world points are worked out here.
#include "engine/render/camera.h"
#include "engine/render/scene_camera.h"
#include "engine/render/lights.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "gl_context.h"
#include "png_file.h"
#include "temp_dir.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kWidth = 320;
const int kHeight = 180;
const int kShadowSize = 1024;
const glm::vec3 kEye(0.0f, 2.0f, 0.0f);
const glm::vec3 kFront(0.0f, 0.0f, -1.0f);

// A grey floor reaching past the sun's shadow box, and one red block
// (x 2..4, z -10..-8, 5 high) whose shadow falls to the left of it.
struct Block {
    glm::vec3 low, high;
};
const Block kBlock{{2.0f, 0.0f, -10.0f}, {4.0f, 5.0f, -8.0f}};
// Seen from the eye: in the block's shadow, in full sun, and past the far
// side of the sun's box, where the shadow map would give a wrong answer.
const glm::vec3 kInShadow(1.0f, 0.0f, -11.0f);
const glm::vec3 kInSun(-2.0f, 0.0f, -11.0f);
const glm::vec3 kBeyondShadowBox(0.0f, 0.0f, -60.0f);
const glm::vec3 kBlockFront(3.0f, 2.5f, -8.0f);

// A closed box; its eight corners follow `cornersBefore` earlier ones in the file.
std::string blockObj(const Block& b, int cornersBefore)
{
    std::ostringstream obj;
    for (int corner = 0; corner < 8; ++corner) {
        // Corners 1-4 at the low z, 5-8 at the high z, counter-clockwise.
        const bool highX = corner % 4 == 1 || corner % 4 == 2;
        const bool highY = corner % 4 >= 2;
        const bool highZ = corner >= 4;
        obj << "v " << (highX ? b.high.x : b.low.x) << ' ' << (highY ? b.high.y : b.low.y) << ' '
            << (highZ ? b.high.z : b.low.z) << '\n';
    }
    // Each face counter-clockwise seen from outside.
    const int faces[6][4] = {{5, 6, 7, 8}, {1, 4, 3, 2}, {1, 5, 8, 4},
                             {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 8, 7, 3}};
    for (const auto& face : faces) {
        obj << 'f';
        for (int corner : face) obj << ' ' << corner + cornersBefore;
        obj << '\n';
    }
    return obj.str();
}

std::string arenaObj()
{
    return "mtllib arena.mtl\n"
           "v -40 0 -80\nv -40 0 40\nv 40 0 40\nv 40 0 -80\nusemtl floor\nf 1 2 3 4\n"
           "usemtl block\n" +
           blockObj(kBlock, 4);
}

void writeArena(const TempDir& dir)
{
    dir.write("arena.obj", arenaObj());
    dir.write("arena.mtl", "newmtl floor\nmap_Kd floor.png\nmap_Ks floor.png\n"
                           "newmtl block\nmap_Kd block.png\nmap_Ks block.png\n");
    ASSERT_TRUE(writePng(dir.file("floor.png"), 1, 1, 3, {170, 170, 170}));
    ASSERT_TRUE(writePng(dir.file("block.png"), 1, 1, 3, {220, 40, 40}));
}

GLuint colorTarget(GLenum attachment)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16F, kWidth, kHeight, 0, GL_RGB, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

struct Look {
    float brightness = 1.0f;
    int buff = 0;
    int glow = 0;
    bool pointLights = true;  // false: only the sun
    glm::vec3 eye = kEye;
    glm::vec3 front = kFront;
};

// The two outputs of the scene pass, as linear RGB rows from the bottom, and
// the depth buffer.
struct Picture {
    std::vector<glm::vec3> scene, bright;
    std::vector<float> depth;

    glm::vec3 at(const std::vector<glm::vec3>& image, const glm::ivec2& pixel) const
    {
        return image[static_cast<std::size_t>(pixel.y) * kWidth + pixel.x];
    }

    // How far in front of the eye the nearest surface at `pixel` is.
    float distanceAt(const glm::ivec2& pixel) const
    {
        const float near = 0.1f, far = 100.0f;  // the camera's planes
        const float z = 2.0f * depth[static_cast<std::size_t>(pixel.y) * kWidth + pixel.x] - 1.0f;
        return 2.0f * near * far / (far + near - z * (far - near));
    }
};

float luminance(const glm::vec3& c) { return glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f)); }

class ScenePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGlContext();
        ::testing::internal::CaptureStdout();
        game_ = assetProgram("GameShader", sourceDir());
        depth_ = assetProgram("Depth", sourceDir());
        ASSERT_EQ(::testing::internal::GetCapturedStdout(), "");
        makeTargets();
    }

    void load(const std::string& path)
    {
        ::testing::internal::CaptureStdout();
        arena_ = Model(path);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "every texture loads";
    }

    void makeTargets()
    {
        glGenTextures(1, &depthMap);
        glBindTexture(GL_TEXTURE_2D, depthMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthMap, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);

        glGenFramebuffers(1, &sceneFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        colorTarget(GL_COLOR_ATTACHMENT0);
        colorTarget(GL_COLOR_ATTACHMENT1);
        const GLenum buffers[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        glDrawBuffers(2, buffers);
        GLuint depthBuffer = 0;
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The sun's view of the arena, with front faces culled as in the game.
    void shadowPass()
    {
        const glm::vec3 sun(2.0f, 5.0f, 5.0f), up(0.0f, 1.0f, 0.0f);
        const glm::mat4 sunBox = glm::ortho(-43.0f, 43.0f, -43.0f, 43.0f, -43.0f, 43.0f);
        shadowViewProj = sunBox * glm::lookAt(sun, glm::vec3(0.0f), up);
        glUseProgram(depth_.programId);
        glUniformMatrix4fv(glGetUniformLocation(depth_.programId, "VP"), 1, GL_FALSE,
                           glm::value_ptr(shadowViewProj));
        glViewport(0, 0, kShadowSize, kShadowSize);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glClear(GL_DEPTH_BUFFER_BIT);
        glCullFace(GL_FRONT);
        arena_.draw(depth_);
        glCullFace(GL_BACK);
    }

    Picture draw(const Look& look)
    {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        shadowPass();
        glViewport(0, 0, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glClearColor(0.0f, 0.0f, 0.02f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        setupSceneLighting(game_, look.brightness);
        if (!look.pointLights) uploadLights({}, arenaDirectionalLight(), &game_);
        glUniform1i(glGetUniformLocation(game_.programId, "buff"), look.buff);
        glUniform1i(glGetUniformLocation(game_.programId, "glow"), look.glow);
        camera_.follow(look.eye, look.front);
        sendCamera(camera_, game_);
        arena_.drawShadowed(game_);

        Picture picture{read(GL_COLOR_ATTACHMENT0), read(GL_COLOR_ATTACHMENT1), readDepth()};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return picture;
    }

    std::vector<glm::vec3> read(GLenum attachment)
    {
        std::vector<glm::vec3> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        glReadBuffer(attachment);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_FLOAT, pixels.data());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        return pixels;
    }

    std::vector<float> readDepth()
    {
        std::vector<float> depth(static_cast<std::size_t>(kWidth) * kHeight);
        glReadPixels(0, 0, kWidth, kHeight, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        return depth;
    }

    glm::ivec2 pixelOf(const glm::vec3& world) const
    {
        const glm::vec4 clip = camera_.projection * camera_.view * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kWidth, kHeight));
    }

    TempDir dir_;
    Model arena_;
    Shader game_, depth_;
    Camera camera_{kEye.x, kEye.y, kEye.z};
    GLuint shadowFbo_ = 0, sceneFbo_ = 0;
};

class BlockPicture : public ScenePicture {
protected:
    void SetUp() override
    {
        ScenePicture::SetUp();
        writeArena(dir_);
        load(dir_.file("arena.obj"));
        ASSERT_EQ(arena_.meshes.size(), 2u);
    }
};

TEST_F(BlockPicture, SunlitFloorBlockAndItsShadow)
{
    const Picture picture = draw(Look{});
    const glm::vec3 sun = picture.at(picture.scene, pixelOf(kInSun));
    const glm::vec3 shade = picture.at(picture.scene, pixelOf(kInShadow));
    const glm::vec3 far = picture.at(picture.scene, pixelOf(kBeyondShadowBox));
    const glm::vec3 block = picture.at(picture.scene, pixelOf(kBlockFront));

    EXPECT_GT(luminance(sun), 0.2f) << "the floor is lit";
    EXPECT_LT(luminance(shade), 0.4f * luminance(sun)) << "the block shades the floor";
    EXPECT_GT(luminance(shade), 0.0f) << "shadows keep some ambient light";
    EXPECT_GT(luminance(far), 0.8f * luminance(sun)) << "outside the shadow map counts as lit";
    EXPECT_GT(block.r, 3.0f * block.g) << "the block shows in its own colour";
    for (const std::vector<glm::vec3>* image : {&picture.scene, &picture.bright}) {
        for (const glm::vec3& c : *image) ASSERT_TRUE(std::isfinite(c.r + c.g + c.b));
    }
    EXPECT_EQ(picture.at(picture.bright, pixelOf(kInSun)), glm::vec3(0.0f))
        << "plain floor stays out of the bloom";
}

TEST_F(BlockPicture, GlowBuffAndBrightnessChangeTheLook)
{
    const Picture plain = draw(Look{});
    const glm::ivec2 block = pixelOf(kBlockFront), floor = pixelOf(kInSun);

    const Picture glowing = draw(Look{1.0f, 0, 1});
    EXPECT_EQ(plain.at(plain.bright, block), glm::vec3(0.0f));
    EXPECT_GT(luminance(glowing.at(glowing.bright, block)), 1.0f) << "a glowing model feeds the bloom";

    const Picture powered = draw(Look{1.0f, 1, 0});
    const glm::vec3 before = plain.at(plain.scene, floor), after = powered.at(powered.scene, floor);
    EXPECT_GT(after.r / after.b, 1.2f * before.r / before.b) << "the power-up warms the scene";

    const Picture dim = draw(Look{0.5f, 0, 0});
    const glm::vec3 half = dim.at(dim.scene, floor);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(half[i], 0.5f * before[i], 0.01f * before[i] + 1e-3f);
}

// The game's own arena from the start point: the two near obstacle blocks
// stand where the collision boxes are, and block 2 shades part of the far wall.
TEST_F(ScenePicture, GameArenaFromTheStartPoint)
{
    const std::string path = sourceDir() + "/src/Assets/Objects/Arena/Arena1.obj";
    if (!std::ifstream(path)) GTEST_SKIP() << "no arena model yet";
    load(path);
    ASSERT_FALSE(arena_.meshes.empty());
    const Picture picture = draw(Look{});

    // The inner sides of blocks 1 (x up to -4.75, facing the sun a little)
    // and 2 (x from 3.45, turned away from it), 15 units ahead.
    const glm::ivec2 sunSide = pixelOf({-4.75f, 5.0f, -15.0f}), shadeSide = pixelOf({3.45f, 5.0f, -15.0f});
    EXPECT_NEAR(picture.distanceAt(sunSide), 15.0f, 0.5f);
    EXPECT_NEAR(picture.distanceAt(shadeSide), 15.0f, 0.5f);
    EXPECT_GT(luminance(picture.at(picture.scene, sunSide)),
              1.5f * luminance(picture.at(picture.scene, shadeSide)));
    // The far wall: on the left in the sun, low down on the right in block 2's shadow.
    const float wallLit = luminance(picture.at(picture.scene, pixelOf({-5.0f, 7.0f, -34.0f})));
    const float wallShaded = luminance(picture.at(picture.scene, pixelOf({3.0f, 3.0f, -34.0f})));
    EXPECT_LT(wallShaded, 0.5f * wallLit);

    float sum = 0.0f, sumOfSquares = 0.0f;
    for (const glm::vec3& c : picture.scene) {
        ASSERT_TRUE(std::isfinite(c.r + c.g + c.b));
        sum += luminance(c);
        sumOfSquares += luminance(c) * luminance(c);
    }
    const float mean = sum / picture.scene.size();
    EXPECT_GT(mean, 0.02f) << "lit";
    EXPECT_GT(std::sqrt(sumOfSquares / picture.scene.size() - mean * mean), 0.01f) << "not uniform";
}

// Each corner light shines on the beacon pad below it, whichever quadrant it
// is in: the scene program lights each triangle with the light nearest to it.
TEST_F(ScenePicture, EachCornerLightShinesOnItsBeacon)
{
    const std::string path = sourceDir() + "/src/Assets/Objects/Arena/Arena1.obj";
    if (!std::ifstream(path)) GTEST_SKIP() << "no arena model yet";
    load(path);
    for (const Light& light : arenaPointLights()) {
        const glm::vec3 corner(light.position.x, 0.0f, light.position.z);
        const glm::vec3 eye = corner * 0.88f + glm::vec3(0.0f, 2.0f, 0.0f);
        Look look;
        look.eye = eye;
        look.front = glm::normalize(corner - eye);
        const Picture lit = draw(look);
        look.pointLights = false;
        const Picture dark = draw(look);
        // The pad's near side, a little in front of the light.
        const glm::ivec2 pad = pixelOf(corner * 0.97f + glm::vec3(0.0f, 0.1f, 0.0f));
        const glm::vec3 with = lit.at(lit.scene, pad), without = dark.at(dark.scene, pad);
        // The pad lies in the dusk of the corner: the light adds about 40% to its blue.
        EXPECT_GT(with.b - without.b, 0.002f) << "the light at " << light.position.x << ", " << light.position.z;
        EXPECT_NEAR(with.r, without.r, 1e-4f) << "the corner lights have no red";
    }
}

}  // namespace
