#include "store/store_inspection.h"

#include "store/file_system.h"

namespace huelark {

StoreInspection inspectStore(FileSystem &fs, const StoreFiles &files, const RecordCodecRegistry &codecs)
{
    StoreInspection inspection;
    if (fs.exists(files.storeFile))
        inspection.file = files.storeFile;
    else if (fs.exists(files.compactionFile))
        inspection.file = files.compactionFile;
    else
        return inspection;
    auto file = fs.openFile(inspection.file, FileSystem::OpenMode::ReadOnly);
    inspection.log = loadFrameLog(*file, codecs);
    return inspection;
}

} // namespace huelark
