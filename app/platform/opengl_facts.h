#pragma once

#include <QString>

#include <optional>

namespace huelark {

// What the system's OpenGL says of itself, asked through a context of its
// own; needs a QGuiApplication. Empty when no context can be made current.
struct OpenGlFacts {
    QString renderer; // GL_RENDERER
    int maxTextureSize = 0; // GL_MAX_TEXTURE_SIZE, in pixels
};
std::optional<OpenGlFacts> askOpenGl();

// True for the renderers that emulate a GPU on the CPU (Mesa's llvmpipe and
// softpipe, and the like).
bool isEmulatedGpu(const QString &renderer);

// Where the GPU is emulated, Qt Quick's software scene graph draws the same
// screens with less work and memory (a 4,096-color share: 2.6 times faster,
// half the memory): it is chosen then, before the first window exists,
// unless the user picked a scene graph backend or graphics API themselves.
void preferSoftwareSceneGraphOnEmulatedGpu();

} // namespace huelark
