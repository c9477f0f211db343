#include "engine/render/shader.h"

#include "engine/file_contents.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A missing source is reported and then waits for one key, so a player who
// started the game from the wrong folder can read why the screen stays empty.
std::string readSourceOrWait(const char* path)
{
    std::string source;
    if (readWholeFile(path, source)) return source;
    std::printf("Impossible to open %s. Are you in the right directory ? Don't forget to read the FAQ !\n", path);
    std::fflush(stdout);
    std::getchar();
    return source;
}

void printCompileLog(GLuint stage)
{
    GLint logLength = 0;
    glGetShaderiv(stage, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<std::size_t>(logLength > 0 ? logLength : 0) + 1, '\0');
    if (logLength > 0) glGetShaderInfoLog(stage, logLength, nullptr, log.data());
    std::printf("failed to compile\n");
    std::fflush(stdout);
    std::printf("%s\n", log.data());
    std::fflush(stdout);
}

}  // namespace

Shader::Shader(const char* vertexPath, const char* fragmentPath)
{
    const std::string vertexSource = readSourceOrWait(vertexPath);
    const std::string fragmentSource = readSourceOrWait(fragmentPath);

    const GLuint program = glCreateProgram();
    const GLuint vertexStage = compileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentStage = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    // A failed stage (0) is attached and linked all the same: the program then
    // fails to link silently and draws nothing, and the game runs on.
    glAttachShader(program, vertexStage);
    glAttachShader(program, fragmentStage);
    glLinkProgram(program);
    glValidateProgram(program);
    glDeleteShader(vertexStage);
    glDeleteShader(fragmentStage);
    programId = program;
}

GLint Shader::uniformLocation(const std::string& name) const
{
    const GLint location = glGetUniformLocation(programId, name.c_str());
    if (location == -1) std::printf("Warning: uniform '%s' doesnt exist\n", name.c_str());
    return location;
}

GLuint Shader::compileShader(GLenum type, const std::string& source)
{
    const GLuint stage = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled) return stage;
    printCompileLog(stage);
    glDeleteShader(stage);
    return 0;
}

Shader assetProgram(const std::string& name, const std::string& root)
{
    const std::string base = (root.empty() ? "" : root + "/") + "src/Assets/Shader/" + name;
    return Shader((base + ".vert").c_str(), (base + ".frag").c_str());
}
