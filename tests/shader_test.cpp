// Building programs from source files: the lines a player sees when a file is
// missing or a stage does not compile, the wait for a key, and the uniform
// look-up warning.
#include "engine/render/shader.h"
#include "gl_context.h"
#include "offscreen_target.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kVertexSource = "#version 430 core\nvoid main() { gl_Position = vec4(0.0); }\n";
const char* const kFragmentSource =
    "#version 430 core\nuniform vec3 tint;\nout vec4 color;\nvoid main() { color = vec4(tint, 1.0); }\n";

std::string impossibleLine(const std::string& path)
{
    return "Impossible to open " + path + ". Are you in the right directory ? Don't forget to read the FAQ !\n";
}

// Standard input becomes `text`, so each wait for a key returns at once and
// the next unread character tells how many were taken.
void feedStandardInput(const TempDir& dir, const std::string& text)
{
    ASSERT_NE(std::freopen(dir.write("stdin.txt", text).c_str(), "r", stdin), nullptr);
}

GLint linkStatus(GLuint program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked;
}

struct UnreadableCase {
    const char* name;
    const char* vertexFile;    // relative to the scratch folder
    const char* fragmentFile;
    std::vector<const char*> reported;  // in the order the game reports them
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableSource : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableSource, IsReportedAndWaitsForOneKeyEach)
{
    ensureGlContext();
    TempDir dir;
    dir.write("good.vert", kVertexSource);
    dir.write("good.frag", kFragmentSource);
    dir.write("folder.vert/keep", "");
    feedStandardInput(dir, "abcd");

    ::testing::internal::CaptureStdout();
    const Shader shader(dir.file(GetParam().vertexFile).c_str(), dir.file(GetParam().fragmentFile).c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();

    std::string expectedStart;
    for (const char* file : GetParam().reported) expectedStart += impossibleLine(dir.file(file));
    // Reported before anything is compiled; the empty stage then fails to compile.
    EXPECT_EQ(out.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(out.find("failed to compile\n", expectedStart.size()), std::string::npos) << out;
    EXPECT_EQ(std::getchar(), "abcd"[GetParam().reported.size()]) << "one key per unreadable file";
    EXPECT_NE(shader.programId, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shader, UnreadableSource,
    ::testing::Values(UnreadableCase{"vertex_missing", "none.vert", "good.frag", {"none.vert"}},
                      UnreadableCase{"fragment_missing", "good.vert", "none.frag", {"none.frag"}},
                      UnreadableCase{"both_missing", "none.vert", "none.frag", {"none.vert", "none.frag"}},
                      UnreadableCase{"vertex_is_a_folder", "folder.vert", "good.frag", {"folder.vert"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shader, CompileFailurePrintsTheLogWithoutNamingTheFile)
{
    ensureGlContext();
    TempDir dir;
    const std::string vertex = dir.write("scene.vert", kVertexSource);
    const std::string fragment = dir.write("scene.frag", "#version 430 core\nvoid main() { oops }\n");

    ::testing::internal::CaptureStdout();
    const Shader shader(vertex.c_str(), fragment.c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();

    const std::string header = "failed to compile\n";
    ASSERT_EQ(out.substr(0, header.size()), header);
    EXPECT_GT(out.size(), header.size() + 1) << "the driver's log follows";
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find("scene.frag"), std::string::npos);
    EXPECT_EQ(out.find(dir.path()), std::string::npos);
    EXPECT_NE(shader.programId, 0u);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Shader::compileShader(GL_FRAGMENT_SHADER, "#version 430 core\nvoid main() { oops }\n"), 0u);
    EXPECT_EQ(::testing::internal::GetCapturedStdout().substr(0, header.size()), header);
    EXPECT_NE(Shader::compileShader(GL_FRAGMENT_SHADER, kFragmentSource), 0u);
}

TEST(Shader, LinkFailurePrintsTheLogLikeACompileFailure)
{
    ensureGlContext();
    TempDir dir;
    const std::string vertex = dir.write("a.vert", kVertexSource);
    // Reads a varying that the vertex stage never writes.
    const std::string fragment = dir.write(
        "a.frag", "#version 430 core\nin vec3 fromVertex;\nout vec4 color;\n"
                  "void main() { color = vec4(fromVertex, 1.0); }\n");

    ::testing::internal::CaptureStdout();
    const Shader shader(vertex.c_str(), fragment.c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string header = "failed to link\n";
    ASSERT_EQ(out.substr(0, header.size()), header) << out;
    EXPECT_NE(out.find("fromVertex"), std::string::npos) << "the driver's log names the culprit: " << out;
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find("a.frag"), std::string::npos);
}

// A program that failed, whether a stage did not compile or the stages did
// not link, is one that can be used like any other: made current, its
// uniforms looked up and set, drawn with; it draws nothing, and no GL error
// comes of it (the test context fails the test on any).
TEST(Shader, AFailedProgramDrawsNothingWithoutAGlError)
{
    ensureGlContext();
    TempDir dir;
    const std::string vertex = dir.write("a.vert", kVertexSource);
    const std::string broken = dir.write("broken.frag", "#version 430 core\nvoid main() { oops }\n");
    const std::string unlinked = dir.write(
        "unlinked.frag", "#version 430 core\nin vec3 fromVertex;\nout vec4 color;\n"
                         "void main() { color = vec4(fromVertex, 1.0); }\n");
    const std::string drawing = dir.write(
        "drawing.vert", "#version 430 core\nvoid main() {\n"
                        "  gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);\n}\n");
    const std::string tinted = dir.write("tinted.frag", kFragmentSource);

    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    for (const std::string& fragment : {broken, unlinked, tinted}) {
        ::testing::internal::CaptureStdout();
        const Shader shader((fragment == tinted ? drawing : vertex).c_str(), fragment.c_str());
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(linkStatus(shader.programId), GL_TRUE);

        OffscreenTarget target(8, 8);
        glUseProgram(shader.programId);
        glUniform3f(glGetUniformLocation(shader.programId, "tint"), 1.0f, 1.0f, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // The triangle covers the target: white where a program draws.
        const bool drewSomething = target.read()[0] == 255;
        EXPECT_EQ(drewSomething, fragment == tinted) << fragment;
    }
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vao);
    glUseProgram(0);
}

TEST(Shader, UniformLocationWarnsOnlyForAMissingName)
{
    ensureGlContext();
    TempDir dir;
    const std::string vertex = dir.write("a.vert", kVertexSource);
    const std::string fragment = dir.write("a.frag", kFragmentSource);
    const Shader shader(vertex.c_str(), fragment.c_str());
    const Shader copy = shader;

    ::testing::internal::CaptureStdout();
    EXPECT_GE(copy.uniformLocation("tint"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(shader.uniformLocation("brightness"), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Warning: uniform 'brightness' doesnt exist\n");
}

}  // namespace
