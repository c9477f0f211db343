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

// The source with a "#define" line for each name, after its "#version" line
// (which must come first) or at the top when it has none.
std::string withDefines(const std::string& source, const std::vector<std::string>& defines)
{
    if (defines.empty()) return source;
    std::string lines;
    for (const std::string& name : defines) lines += "#define " + name + "\n";
    const bool versioned = source.compare(0, 8, "#version") == 0;
    const std::size_t after = versioned ? source.find('\n') : std::string::npos;
    if (!versioned || after == std::string::npos) return lines + source;
    return source.substr(0, after + 1) + lines + source.substr(after + 1);
}

// A stage's or a program's failure: the header on a line of its own, then the
// driver's log and a line end, each line flushed at once.
void printFailure(const char* header, const std::vector<char>& log)
{
    std::printf("%s\n", header);
    std::fflush(stdout);
    std::printf("%s\n", log.data());
    std::fflush(stdout);
}

// The driver's log of a stage (glGetShaderiv, glGetShaderInfoLog) or of a
// program (glGetProgramiv, glGetProgramInfoLog), NUL-terminated.
std::vector<char> infoLog(GLuint object, PFNGLGETSHADERIVPROC getLength, PFNGLGETSHADERINFOLOGPROC getLog)
{
    GLint logLength = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<std::size_t>(logLength > 0 ? logLength : 0) + 1, '\0');
    if (logLength > 0) getLog(object, logLength, nullptr, log.data());
    return log;
}

bool linked(GLuint program)
{
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

// What a program that failed to build becomes: one that links and draws
// nothing (every vertex lands outside the view, every fragment is dropped).
// Everything the frame does with it stays valid GL: it can be made current,
// its uniform look-ups find nothing, and setting a uniform at -1 is ignored.
// One is made on first need and shared.
GLuint standInProgram()
{
    static GLuint program = 0;
    if (program != 0) return program;
    const GLuint vertexStage = Shader::compileShader(
        GL_VERTEX_SHADER, "#version 430 core\nvoid main() { gl_Position = vec4(0.0, 0.0, 2.0, 1.0); }\n");
    const GLuint fragmentStage =
        Shader::compileShader(GL_FRAGMENT_SHADER, "#version 430 core\nvoid main() { discard; }\n");
    program = glCreateProgram();
    glAttachShader(program, vertexStage);
    glAttachShader(program, fragmentStage);
    glLinkProgram(program);
    glDeleteShader(vertexStage);
    glDeleteShader(fragmentStage);
    return program;
}

// Links the two stages into a new program. A stage that failed to compile
// (0) has been reported already and is not attached; a link that fails on
// two good stages prints its log in the form of a compile failure. Null when
// the program cannot be used.
GLuint linkProgram(GLuint vertexStage, GLuint fragmentStage)
{
    if (vertexStage == 0 || fragmentStage == 0) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexStage);
    glAttachShader(program, fragmentStage);
    glLinkProgram(program);
    if (linked(program)) {
        glValidateProgram(program);
        return program;
    }
    printFailure("failed to link", infoLog(program, glGetProgramiv, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Shader::Shader(const char* vertexPath, const char* fragmentPath) : Shader(vertexPath, fragmentPath, {}) {}

Shader::Shader(const char* vertexPath, const char* fragmentPath, const std::vector<std::string>& defines)
{
    const std::string vertexSource = withDefines(readSourceOrWait(vertexPath), defines);
    const std::string fragmentSource = withDefines(readSourceOrWait(fragmentPath), defines);

    const GLuint vertexStage = compileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentStage = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = linkProgram(vertexStage, fragmentStage);
    glDeleteShader(vertexStage);  // deleting 0 is allowed and does nothing
    glDeleteShader(fragmentStage);
    // A program that failed draws nothing, and the game runs on.
    programId = program != 0 ? program : standInProgram();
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
    printFailure("failed to compile", infoLog(stage, glGetShaderiv, glGetShaderInfoLog));
    glDeleteShader(stage);
    return 0;
}

Shader assetProgram(const std::string& name, const std::string& root)
{
    const std::string base = (root.empty() ? "" : root + "/") + "src/Assets/Shader/" + name;
    return Shader((base + ".vert").c_str(), (base + ".frag").c_str());
}

Shader assetProgramFrom(const std::string& vertexName, const std::string& fragmentName,
                        const std::vector<std::string>& defines)
{
    const std::string base = "src/Assets/Shader/";
    return Shader((base + vertexName + ".vert").c_str(), (base + fragmentName + ".frag").c_str(), defines);
}
