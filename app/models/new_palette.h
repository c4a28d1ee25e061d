#pragma once

#include "palette/palette_entry.h"

#include <QString>

#include <functional>

namespace huelark {

// Appends `entries` to the palette store as a new palette: a new random id,
// created now in local time, not flagged, under `name`. Returns at once;
// saved(key) runs on the UI thread once the write completed. A failure (the
// store not open, the write refused or failed) is shown as the notice
// paletteSaveFailed and then given to failed(reason), at once when nothing
// could be written. The callbacks run even when the caller is gone by then:
// guard what they capture.
void saveNewPalette(const QString &name, const EntryList &entries, std::function<void(int key)> saved,
    std::function<void(const QString &reason)> failed);

} // namespace huelark
