#pragma once

#include "core/store/frame_log_loader.h"
#include "core/store/store_files.h"

#include <filesystem>

namespace huelark {

class FileSystem;
class RecordCodecRegistry;

struct StoreInspection {
    std::filesystem::path file; // the file that was read; empty when there was none
    LoadedLog log;
};

// Reads a store's frames as opening would, but takes no lock and changes no
// file: the store file, else a compaction file standing in for it, else
// nothing (an empty store). A damaged tail is reported in log, not cut.
// Throws StoreIoError, or StoreFormatError for an unreadable intact frame.
StoreInspection inspectStore(FileSystem &fs, const StoreFiles &files, const RecordCodecRegistry &codecs);

} // namespace huelark
