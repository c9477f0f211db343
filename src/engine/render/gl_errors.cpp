#include "engine/render/gl_errors.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>

#ifdef MUDFRAY_GL_DEBUG
const bool kGlDebugBuild = true;
#else
const bool kGlDebugBuild = false;
#endif

namespace {

GlErrorHandler activeHandler = nullptr;

void GLAPIENTRY onDebugMessage(GLenum source, GLenum type, GLuint, GLenum, GLsizei length, const GLchar* message,
                               const void*)
{
    // Performance hints and the like are the driver's business, not faults.
    // A shader that does not compile is reported by the game itself, with
    // the driver's log; the driver's copy of that log is no call gone wrong.
    if (type != GL_DEBUG_TYPE_ERROR || source == GL_DEBUG_SOURCE_SHADER_COMPILER || !activeHandler) return;
    activeHandler(length >= 0 ? std::string(message, std::size_t(length)) : std::string(message));
}

}  // namespace

bool reportGlErrors(GlErrorHandler handler)
{
    GLint flags = 0;
    glGetIntegerv(GL_CONTEXT_FLAGS, &flags);
    if (!(flags & GL_CONTEXT_FLAG_DEBUG_BIT) || !glDebugMessageCallback) return false;
    activeHandler = handler;
    glEnable(GL_DEBUG_OUTPUT);
    // Inside the failing call, on this thread: the report's stack is the culprit's.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(onDebugMessage, nullptr);
    return true;
}

void abortOnGlError(const std::string& message)
{
    std::fprintf(stderr, "GL error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}
