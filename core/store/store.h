#pragma once

#include "core/store/record_index.h"
#include "core/store/store_files.h"
#include "core/store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace huelark {

class Executor;
class FileSystem;
class FrameLog;
class RecordCodecRegistry;
class StoredRecord;
class StoreWatch;
struct WriteOutcome;

// One change of the in-memory store, delivered after the operation that made
// it has returned.
struct StoreChange {
    StoreKey key;
    bool deleted = false; // no record under the key after the change
};

// Called on the owner thread once the file work of an operation has finished
// (and, when it failed, after the in-memory change was rolled back). Null on
// success; otherwise the failure, usually a StoreError. A write that reached
// the file is a success even when the compaction after it fails: that goes to
// the compaction-failure handler instead.
using WriteCallback = std::function<void(std::exception_ptr error)>;

// A damaged tail that opening cut off.
struct StoreDamage {
    std::uint64_t offset = 0; // where the intact frames ended
    std::uint64_t bytesCut = 0;
    // Intact frames holding a record anywhere in the cut bytes, found at any
    // offset: the palettes the copy can give back. 0 when none was found
    // (the damage may still have cost some).
    std::size_t recordsCut = 0;
    // The largest integer key in the cut bytes, -1 when none. Automatic keys
    // start above it, so a palette saved before the copy is recovered cannot
    // take the key of one that the copy gives back.
    std::int64_t highestKeyCut = -1;
    // The cut bytes, kept beside the store file; empty when only a torn last
    // frame was cut, as a crash during a write leaves it.
    std::filesystem::path copy;
};

// An open store: a keyed collection of records, held in memory in key order
// and mirrored to its frame log.
//
// Threading: every member is called on the owner thread. Changes take effect
// in memory at once; change events and write callbacks arrive later through
// the owner executor; file work runs on the writer executor in the order it
// was issued. Both executors must outlive the store and its queued jobs.
class Store : public std::enable_shared_from_this<Store> {
public:
    // Follows links at the store file's name to the real file (failing when
    // they lead nowhere) and works beside it from then on: locks the store
    // (StoreLockedError when another process has it), settles a leftover
    // compaction file, reads every frame back and cuts off a torn or corrupt
    // tail (see damage()). Creating folders or the store file is made durable.
    // Throws StoreIoError or StoreFormatError otherwise; the lock is then
    // released again. Normally reached through StoreManager.
    static std::shared_ptr<Store> open(const StoreFiles &files, const std::shared_ptr<FileSystem> &fs,
        const std::shared_ptr<const RecordCodecRegistry> &codecs, Executor &owner, Executor &writer);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    const std::string &name() const { return m_files.name; }
    const StoreFiles &files() const { return m_files; }
    const RecordCodecRegistry &codecs() const { return *m_codecs; }
    // The same, for work that may outlive a call into the store.
    const std::shared_ptr<const RecordCodecRegistry> &sharedCodecs() const { return m_codecs; }
    bool isOpen() const { return m_open; }
    // What opening cut off, if anything, for the program to tell the user.
    const std::optional<StoreDamage> &damage() const { return m_damage; }

    std::size_t recordCount() const { return m_index.size(); }
    // All records in key order.
    // Records are decoded when first asked for, hence these are not const.
    std::vector<std::shared_ptr<StoredRecord>> recordValues();
    // StoreRangeError unless position < recordCount().
    std::shared_ptr<StoredRecord> recordAt(std::size_t position);
    StoreKey keyAt(std::size_t position) const;
    // The record at `position` as T; StoreFormatError when it is another type.
    template<class T> std::shared_ptr<T> recordAt(std::size_t position);
    // Null when no record is under the key.
    std::shared_ptr<StoredRecord> recordFor(const StoreKey &key);
    // Calls visit(key, record) for every record in key order. A record still
    // kept encoded is decoded for the call alone and stays encoded (the
    // object passed is then not bound to the store), so a pass over every
    // record, as an index makes, adds no lasting memory.
    void forEachRecord(const std::function<void(const StoreKey &, const StoredRecord &)> &visit);
    // The same for the record under one key: false (visit not called) when
    // there is none.
    bool visitRecord(const StoreKey &key, const std::function<void(const StoredRecord &)> &visit);
    // Whether a record is under the key; decodes nothing.
    bool contains(const StoreKey &key) const { return m_index.find(key) != nullptr; }

    // Puts the record under the next automatic key and returns that key.
    // StoreUsageError when all 2^32 keys are taken.
    std::uint32_t appendRecord(std::shared_ptr<StoredRecord> record, WriteCallback done = {});
    // Binds the record to this store under `key`, replacing what was there,
    // then writes it. The record is encoded first: StoreFormatError (nothing
    // changed) when it cannot be. StoreUsageError when the record is in
    // another store or under another key.
    void putRecord(const StoreKey &key, std::shared_ptr<StoredRecord> record, WriteCallback done = {});
    // putRecord() under the record's own key. StoreUsageError when the record
    // is not in this store.
    void saveRecord(const std::shared_ptr<StoredRecord> &record, WriteCallback done = {});
    // Removes the record, clears its binding and writes a deletion.
    // StoreUsageError when the record is not in this store.
    void deleteRecord(const std::shared_ptr<StoredRecord> &record, WriteCallback done = {});
    // Rewrites the file without dead entries, if it has any.
    void compact(WriteCallback done = {});

    // Record versions in the file that no longer count, including those of
    // writes still on their way.
    std::size_t deadEntryCount() const;
    // The largest integer key given so far, -1 when none.
    std::int64_t autoKeyCounter() const { return m_autoKeyCounter; }
    bool hasPendingWrites() const { return !m_pending.empty(); }

    // Listeners run on the owner thread, in the order they subscribed.
    using ChangeListener = std::function<void(const StoreChange &)>;
    int subscribe(ChangeListener listener);
    void unsubscribe(int id);
    // An observable of this store; see StoreWatch.
    std::unique_ptr<StoreWatch> watchStore();

    // Called on the owner thread when a compaction that followed a write
    // failed (the write stays; the failure is logged either way), so the
    // program can tell the user. Compaction is not tried again in this run.
    using CompactionFailureHandler = std::function<void(std::exception_ptr error)>;
    void setCompactionFailureHandler(CompactionFailureHandler handler)
    {
        m_onCompactionFailure = std::move(handler);
    }

    // Releases the lock (the lock file stays) and unbinds every record.
    // StoreUsageError while writes are pending (wait for their callbacks).
    void close();

private:
    struct PendingWrite {
        std::optional<StoreKey> key; // none for a compaction
        std::shared_ptr<StoredRecord> before; // what the key held before; null: nothing
        std::size_t deadAdded = 0;
        WriteCallback done;
    };
    Store(StoreFiles files, std::shared_ptr<const RecordCodecRegistry> codecs, Executor &owner,
        Executor &writer);

    [[noreturn]] static void throwWrongType(std::size_t position);
    void requireOpen() const;
    void requirePosition(std::size_t position) const;
    // Calls visit with the entry's record, decoded for the call if it is
    // still encoded.
    void visit(const RecordIndex::Entry &entry, const std::function<void(const StoredRecord &)> &visit) const;
    // A new, unbound record from the entry's encoded bytes.
    std::shared_ptr<StoredRecord> decodeStored(const RecordIndex::Entry &entry) const;
    // The entry's record, decoded (and bound) if it is still encoded.
    const std::shared_ptr<StoredRecord> &decoded(RecordIndex::Entry &entry);
    void bind(StoredRecord &record, const StoreKey &key);
    void unbind(StoredRecord &record);
    void postChange(const StoreKey &key, bool deleted);
    void deliver(const StoreChange &change);
    void issueWrite(const StoreKey &key, std::shared_ptr<StoredRecord> before,
        std::vector<std::uint8_t> frame, bool deletion, WriteCallback done);
    void finishWrite(std::uint64_t sequence, const WriteOutcome &outcome);
    void logFailure(const std::exception_ptr &error, const std::string &what) const;
    void rollBack(const StoreKey &key, const std::shared_ptr<StoredRecord> &before);

    StoreFiles m_files;
    std::shared_ptr<FrameLog> m_log;
    std::shared_ptr<const RecordCodecRegistry> m_codecs;
    Executor &m_owner;
    Executor &m_writer;
    bool m_open = true;
    std::optional<StoreDamage> m_damage;

    RecordIndex m_index;
    std::int64_t m_autoKeyCounter = -1;
    std::size_t m_deadInFile = 0; // as last reported by the writer
    std::size_t m_deadOnTheWay = 0; // added by writes not yet finished

    std::uint64_t m_nextSequence = 0;
    std::map<std::uint64_t, PendingWrite> m_pending;
    // Unfinished writes per key, oldest first, to roll back in the right order.
    std::unordered_map<StoreKey, std::deque<std::uint64_t>> m_pendingByKey;

    int m_nextListenerId = 0;
    std::map<int, ChangeListener> m_listeners;
    CompactionFailureHandler m_onCompactionFailure;
};

template<class T> std::shared_ptr<T> Store::recordAt(std::size_t position)
{
    auto record = std::dynamic_pointer_cast<T>(recordAt(position));
    if (!record)
        throwWrongType(position);
    return record;
}

} // namespace huelark
