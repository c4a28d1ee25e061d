/*
 * Takes hue and chroma from CAM16 under the default viewing conditions, but tone from the
 * luminance y alone, not from CAM16's j.
 */
#include "core/cam/hct.h"

#include "core/cam/cam16.h"
#include "core/color/linear_rgb.h"
#include "core/color/lstar.h"

namespace huelark {

Hct hctFromArgb(Argb argb)
{
    const Xyz xyz = xyzFromArgb(argb);
    const Cam16 cam = cam16FromXyz(xyz, defaultViewingConditions());
    return { cam.hue, cam.chroma, lstarFromY(xyz.y) };
}

double hueFromArgb(Argb argb)
{
    return cam16HueFromXyz(xyzFromArgb(argb), defaultViewingConditions());
}

} // namespace huelark
