#pragma once
// OpenGL ES 3.0 for the renderer's own sources; never included from a public header.

#include <GLES3/gl3.h>

namespace engine::gl {

// Whether a graphics device's context is current on this thread.
bool Available();
// Changes each time a new context is made, so that objects made on an older one are rebuilt.
unsigned Generation();
// Logs (once per place) a GL error raised since the last check.
void CheckError(const char* where);

}  // namespace engine::gl
