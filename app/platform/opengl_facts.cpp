/*
 * Asks the system's OpenGL for its renderer name and texture limit through a short-lived context,
 * and uses the name to decide whether Qt Quick should draw in software. The startup check runs
 * from cheap to costly: environment variables, then the platform name, and only then a real
 * context. Its lasting effect is the graphics API set on QQuickWindow.
 */
#include "app/platform/opengl_facts.h"

#include "app/log/log_categories.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace huelark {

std::optional<OpenGlFacts> askOpenGl()
{
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // The two queries below need a current context, and that needs a surface; the offscreen one
    // takes the context's own format so that they match.
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    OpenGlFacts facts;
    QOpenGLFunctions *gl = context.functions();
    facts.renderer = QString::fromLatin1(reinterpret_cast<const char *>(gl->glGetString(GL_RENDERER)));
    GLint size = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    facts.maxTextureSize = int(size);
    context.doneCurrent();
    return facts;
}

bool isEmulatedGpu(const QString &renderer)
{
    for (const char *name : { "llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR " }) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void preferSoftwareSceneGraphOnEmulatedGpu()
{
    // A variable that is set but empty counts as a choice too.
    for (const char *chosen : { "QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND" }) {
        if (qEnvironmentVariableIsSet(chosen))
            return;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    const std::optional<OpenGlFacts> facts = askOpenGl();
    if (!facts || !isEmulatedGpu(facts->renderer))
        return;
    qCInfo(lcStartup).noquote() << QStringLiteral(
        "OpenGL is emulated (%1): drawing with the software scene graph")
                                       .arg(facts->renderer);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace huelark
