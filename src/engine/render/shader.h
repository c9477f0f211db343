// One linked GLSL program built from a vertex and a fragment file. A Shader is
// a small value: copies name the same program, which lives until exit.
#pragma once

#include <GL/glew.h>

#include <string>
#include <vector>

struct Shader {
    GLuint programId = 0;

    Shader() = default;
    // Builds the program; a missing file prints a line and waits for one
    // character on standard input, a stage that fails to compile or a
    // program that fails to link prints the driver's log. A program that
    // failed is a stand-in that draws nothing, so using it raises no GL error.
    Shader(const char* vertexPath, const char* fragmentPath);
    // The same with `defines`, each a name that both stages see as
    // "#define <name>" after their #version line: variants of one source.
    Shader(const char* vertexPath, const char* fragmentPath, const std::vector<std::string>& defines);

    // The location of a uniform, with a warning line when the program has none.
    GLint uniformLocation(const std::string& name) const;

    // Compiles one stage; 0 (after printing the log) when it fails.
    static GLuint compileShader(GLenum type, const std::string& source);
};

// The game's program `name`: "src/Assets/Shader/<name>.vert" and ".frag",
// below the folder `root` (the working directory when empty).
Shader assetProgram(const std::string& name, const std::string& root = "");
// A program of the game's stages "src/Assets/Shader/<vertexName>.vert" and
// "<fragmentName>.frag", with `defines`.
Shader assetProgramFrom(const std::string& vertexName, const std::string& fragmentName,
                        const std::vector<std::string>& defines = {});
