/*
 * Loads a store's frame log for reading only, following links first so that it looks at the file
 * the store's path really leads to.
 */
#include "core/store/store_inspection.h"

#include "core/store/file_system.h"

namespace huelark {

StoreInspection inspectStore(FileSystem &fs, const StoreFiles &files, const RecordCodecRegistry &codecs)
{
    StoreInspection inspection;
    const auto real = files.besideFile(fs.resolveLinks(files.storeFile));
    // Whatever kind of entry sits at this path wins; the compaction file counts only when nothing
    // is there.
    if (fs.entryAt(real.storeFile) != FileSystem::Entry::Missing)
        inspection.file = real.storeFile;
    else if (fs.entryAt(real.compactionFile) == FileSystem::Entry::File)
        inspection.file = real.compactionFile;
    else
        return inspection;
    auto file = fs.openFile(inspection.file, FileSystem::OpenMode::ReadOnly);
    inspection.log = loadFrameLog(*file, codecs);
    return inspection;
}

} // namespace huelark
