/*
 * Keeps an index of records in memory in step with a frame log on disk. Opening settles leftovers,
 * loads the log and cuts a damaged tail before the store is handed out. Each change then alters
 * the index at once, is noted as a pending write under a sequence number, and goes to the writer
 * executor as encoded bytes. The outcome returns through the owner executor to finishWrite(),
 * which corrects the dead-entry counts, undoes the change in memory if the write failed, and calls
 * the caller's callback last. Pending writes are also chained per key, because undoing one depends
 * on whether a later one is queued.
 */
#include "core/store/store.h"

#include "core/store/byte_reader.h"
#include "core/store/byte_writer.h"
#include "core/store/executor.h"
#include "core/store/file_system.h"
#include "core/store/frame_codec.h"
#include "core/store/frame_format.h"
#include "core/store/frame_log.h"
#include "core/store/listener_map.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"
#include "core/store/store_watch.h"
#include "core/store/stored_record.h"
#include "core/store/value_codec.h"

#include "core/io/damaged_copy_name.h"
#include "core/log/log.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

namespace huelark {

namespace {

// A compaction file left behind: one that did not reach its rename is
// dropped (the store file is whole); one standing alone takes the store
// file's place. Anything else at that name (a link, say) is removed, never
// followed.
void settleCompactionFile(FileSystem &fs, const StoreFiles &files)
{
    const auto compaction = fs.entryAt(files.compactionFile);
    if (compaction == FileSystem::Entry::Missing)
        return;
    // This has to be settled before open() creates a missing store file: beside a new empty file,
    // the compaction file would look like an unfinished one and be removed.
    if (compaction == FileSystem::Entry::File && fs.entryAt(files.storeFile) == FileSystem::Entry::Missing) {
        log::warning("huelark.store", "restoring " + files.storeFile.string() + " from its compaction file");
        fs.rename(files.compactionFile, files.storeFile);
        fs.syncDirectory(files.folder);
        return;
    }
    if (compaction != FileSystem::Entry::File)
        log::warning("huelark.store", "removing " + files.compactionFile.string() + ": not a plain file");
    fs.remove(files.compactionFile);
}

// Copies bytes [from, to) of `source` into a new file beside the store file,
// durably, and returns its name.
std::filesystem::path keepCopy(
    FileSystem &fs, const StoreFiles &files, File &source, std::uint64_t from, std::uint64_t to)
{
    const std::string stamp = damagedCopyStamp(std::chrono::system_clock::now());
    std::filesystem::path path;
    std::unique_ptr<File> copy;
    // CreateNew refuses a name that exists, so an older copy is not overwritten. Up to 100 names
    // are tried for one stamp; any other error, or a clash on the hundredth name, goes to the
    // caller.
    for (int attempt = 1; !copy; ++attempt) {
        path = damagedCopyPath(files.storeFile, stamp, attempt);
        try {
            copy = fs.openFile(path, FileSystem::OpenMode::CreateNew);
        } catch (const StoreIoError &e) {
            if (e.code() != EEXIST || attempt >= 100)
                throw;
        }
    }
    try {
        copy->setMode(source.mode());
        std::vector<std::uint8_t> buffer(frame::compactionBufferSize);
        for (std::uint64_t at = from; at < to;) {
            // The request is capped at what is left of the range, and the loop advances by what
            // was really read, so short reads are fine. Offsets in the copy start at zero: with
            // `from` at 1000, the byte at 1000 lands at 0.
            const std::size_t n = source.readAt(
                at, std::span(buffer).first(std::size_t(std::min<std::uint64_t>(buffer.size(), to - at))));
            if (n == 0)
                throw StoreIoError("the store file got shorter while it was read", EIO);
            copy->writeAt(at - from, std::span(buffer).first(n));
            at += n;
        }
        // Both the contents and the new directory entry must be durable before this returns,
        // because the caller cuts the same bytes from the store file next.
        copy->sync();
        copy.reset();
        fs.syncDirectory(files.folder);
    } catch (...) {
        // The file is closed before it is removed, so no partial copy stays behind. The exception
        // then leaves cutDamagedTail() before its truncate, and the store file keeps its full
        // length.
        copy.reset();
        fs.remove(path);
        throw;
    }
    return path;
}

// Cuts the file back to its intact frames. Anything but a torn last write
// is first copied aside: a flipped bit must not silently cost every palette
// saved after it.
StoreDamage cutDamagedTail(FileSystem &fs, const StoreFiles &files, File &file, const LoadedLog &loaded,
    const RecordCodecRegistry &codecs)
{
    // The order matters: the tail is described and copied while its bytes still exist, and the
    // file is truncated last. With 1000 bytes in the file and intact frames up to 900, `offset` is
    // 900 and `bytesCut` is 100.
    StoreDamage damage;
    damage.offset = loaded.scan.validEnd;
    damage.bytesCut = loaded.fileSize - loaded.scan.validEnd;
    FileWindow window(file, loaded.fileSize);
    const auto tail = describeDamagedTail(window, loaded.scan.validEnd, loaded.fileSize, codecs);
    damage.recordsCut = tail.records;
    damage.highestKeyCut = tail.highestIntegerKey;
    if (!tail.tornLastFrame)
        damage.copy = keepCopy(fs, files, file, loaded.scan.validEnd, loaded.fileSize);
    log::warning("huelark.store",
        "damaged tail in " + files.storeFile.string() + " at offset " + std::to_string(damage.offset)
            + ": cutting " + std::to_string(damage.bytesCut) + " bytes (" + std::to_string(damage.recordsCut)
            + " intact records)"
            + (damage.copy.empty() ? std::string() : ", kept in " + damage.copy.string()));
    file.truncate(loaded.scan.validEnd);
    file.sync();
    return damage;
}

} // namespace

std::shared_ptr<Store> Store::open(const StoreFiles &named, const std::shared_ptr<FileSystem> &fs,
    const std::shared_ptr<const RecordCodecRegistry> &codecs, Executor &owner, Executor &writer)
{
    for (const auto &created : fs->createDirectories(named.folder))
        fs->syncDirectory(created.parent_path());
    // A store kept elsewhere through a link stays there, and everything else
    // happens beside it.
    const auto realFile = fs->resolveLinks(named.storeFile);
    const auto entry = fs->entryAt(realFile);
    // Create works on the resolved name further down, so without this check a dangling link would
    // quietly start an empty store at its target.
    if (realFile != named.storeFile && entry == FileSystem::Entry::Missing)
        throw StoreIoError(
            "the store file " + named.storeFile.string() + " is a link to the missing " + realFile.string(),
            ENOENT);
    // Refused before anything is created beside it (a lock file next to a
    // device, say).
    if (entry == FileSystem::Entry::Other)
        throw StoreIoError(realFile.string() + " is not a plain file", EINVAL);
    const StoreFiles files = named.besideFile(realFile);
    // The lock comes first: a second process must not touch a compaction
    // file that the first one is still writing.
    auto lock = fs->tryLock(files.lockFile);
    if (!lock)
        throw StoreLockedError(named.folder, named.name);
    // From here on a failure lets the lock go with `lock` (the lock file stays).
    settleCompactionFile(*fs, files);
    // Asked after settling, which may just have moved a compaction file into this place, and
    // before Create makes the file exist. A new file's directory entry needs its own sync to last.
    const bool creating = fs->entryAt(files.storeFile) == FileSystem::Entry::Missing;
    auto file = fs->openFile(files.storeFile, FileSystem::OpenMode::Create);
    if (creating)
        fs->syncDirectory(files.folder);
    LoadedLog loaded = loadFrameLog(*file, *codecs, ReadBack::Encoded);
    std::shared_ptr<Store> store(new Store(files, codecs, owner, writer));
    if (loaded.damaged())
        store->m_damage = cutDamagedTail(*fs, files, *file, loaded, *codecs);
    store->m_index = std::move(loaded.records);
    // If the intact frames give a counter of 7 and the cut bytes held key 12, the counter becomes
    // 12 and the next automatic key is 13.
    store->m_autoKeyCounter = std::max(
        loaded.autoKeyCounter, store->m_damage ? store->m_damage->highestKeyCut : std::int64_t(-1));
    store->m_deadInFile = loaded.deadEntries;
    // The log gets `validEnd` and not `fileSize`, since the file is shorter than `fileSize` once a
    // tail has been cut. It also takes over the lock, which therefore lives as long as the log
    // keeps it.
    store->m_log = std::make_shared<FrameLog>(fs, files, std::move(file), std::move(lock),
        std::move(loaded.locations), loaded.deadEntries, loaded.scan.validEnd);
    return store;
}

Store::Store(
    StoreFiles files, std::shared_ptr<const RecordCodecRegistry> codecs, Executor &owner, Executor &writer)
    : m_files(std::move(files))
    , m_codecs(std::move(codecs))
    , m_owner(owner)
    , m_writer(writer)
{ }

Store::~Store()
{
    // Callers may still hold these records. Clearing the binding keeps them from pointing at a
    // destroyed store and lets another store accept them. Entries without an object are still
    // encoded and have nothing to clear.
    m_index.forEach([this](const StoreKey &, const RecordIndex::Record &record) {
        if (record)
            unbind(*record);
    });
}

void Store::throwWrongType(std::size_t position)
{
    throw StoreFormatError("the record at position " + std::to_string(position) + " is of another type");
}

void Store::requireOpen() const
{
    if (!m_open)
        throw StoreUsageError("the store \"" + m_files.name + "\" is closed");
}

void Store::bind(StoredRecord &record, const StoreKey &key)
{
    record.m_store = this;
    record.m_key = key;
}

void Store::unbind(StoredRecord &record)
{
    // A record that has since been bound to another store keeps that binding.
    if (record.m_store == this) {
        record.m_store = nullptr;
        record.m_key = StoreKey {};
    }
}

std::shared_ptr<StoredRecord> Store::decodeStored(const RecordIndex::Entry &entry) const
{
    ByteReader bytes(entry.value.stored);
    return std::get<std::shared_ptr<StoredRecord>>(ValueReader(bytes, *m_codecs).readValue());
}

const std::shared_ptr<StoredRecord> &Store::decoded(RecordIndex::Entry &entry)
{
    auto &held = entry.value;
    if (!held.record) {
        // These bytes were decoded once already when the store was opened.
        held.record = decodeStored(entry);
        // Once the object exists it alone counts, as it can be edited and the bytes would go
        // stale. They are dropped only after decoding succeeded, so a throw leaves the entry
        // encoded and usable.
        held.stored = {};
        bind(*held.record, entry.key);
    }
    return held.record;
}

std::vector<std::shared_ptr<StoredRecord>> Store::recordValues()
{
    std::vector<std::shared_ptr<StoredRecord>> values;
    values.reserve(m_index.size());
    for (std::size_t i = 0; i < m_index.size(); ++i)
        values.push_back(decoded(m_index.entryAt(i)));
    return values;
}

void Store::visit(
    const RecordIndex::Entry &entry, const std::function<void(const StoredRecord &)> &visit) const
{
    // An object already in memory is passed as it stands, including edits not yet saved.
    if (entry.value.record) {
        visit(*entry.value.record);
        return;
    }
    visit(*decodeStored(entry));
}

void Store::forEachRecord(const std::function<void(const StoreKey &, const StoredRecord &)> &visit)
{
    // The visitor must not add or remove keys, since the loop goes by position. With keys 1, 2, 3,
    // removing 1 during its own visit moves 2 to position 0, and the loop goes on with 3.
    for (std::size_t i = 0; i < m_index.size(); ++i) {
        const auto &entry = m_index.entryAt(i);
        this->visit(entry, [&](const StoredRecord &record) { visit(entry.key, record); });
    }
}

bool Store::visitRecord(const StoreKey &key, const std::function<void(const StoredRecord &)> &visit)
{
    const auto *entry = m_index.findEntry(key);
    if (!entry)
        return false;
    this->visit(*entry, visit);
    return true;
}

void Store::requirePosition(std::size_t position) const
{
    // The size is made signed for the message, so an empty store reports "0..-1" and not a huge
    // wrapped number.
    if (position >= m_index.size())
        throw StoreRangeError("position " + std::to_string(position) + " is outside 0.."
            + std::to_string(std::int64_t(m_index.size()) - 1));
}

std::shared_ptr<StoredRecord> Store::recordAt(std::size_t position)
{
    requirePosition(position);
    return decoded(m_index.entryAt(position));
}

StoreKey Store::keyAt(std::size_t position) const
{
    requirePosition(position);
    return m_index.keyAt(position);
}

std::shared_ptr<StoredRecord> Store::recordFor(const StoreKey &key)
{
    auto *entry = m_index.findEntry(key);
    return entry ? decoded(*entry) : nullptr;
}

std::uint32_t Store::appendRecord(std::shared_ptr<StoredRecord> record, WriteCallback done)
{
    requireOpen();
    // The counter starts at -1, so the first key is 0. At 4294967294 the last key, 4294967295, is
    // still given; after that appending is refused. Putting a record explicitly under that last
    // key uses up the automatic keys as well.
    if (m_autoKeyCounter >= std::int64_t(std::numeric_limits<std::uint32_t>::max()))
        throw StoreUsageError("the store \"" + m_files.name + "\" has no automatic key left");
    const auto key = std::uint32_t(m_autoKeyCounter + 1);
    // putRecord() raises the counter, and only after encoding succeeded, so a record that cannot
    // be encoded costs no key. A failed write does not lower it again, so that key is not handed
    // out twice.
    putRecord(key, std::move(record), std::move(done));
    return key;
}

void Store::putRecord(const StoreKey &key, std::shared_ptr<StoredRecord> record, WriteCallback done)
{
    requireOpen();
    if (!record)
        throw StoreUsageError("no record given");
    if (record->m_store && (record->m_store != this || record->m_key != key))
        throw StoreUsageError("the record is already in a store under key " + describeKey(record->m_key));

    // The bytes are fixed here on the owner thread. The writer gets only them, so editing the
    // record afterwards neither races with the write nor changes what it stores.
    ByteWriter frame;
    appendValueFrame(frame, key, StoreValue(record), *m_codecs);

    // What the key held is needed as an object to put it back if the write fails.
    if (auto *entry = m_index.findEntry(key))
        decoded(*entry);
    // When a record is saved again, `previous` is the record itself and must stay bound. Undoing
    // such a write puts the same object back, with its edits.
    auto previous = m_index.insertOrAssign(key, record);
    if (previous && previous != record)
        unbind(*previous);
    bind(*record, key);
    if (const auto *integer = std::get_if<std::uint32_t>(&key))
        m_autoKeyCounter = std::max<std::int64_t>(m_autoKeyCounter, *integer);
    // Posted before the write is issued, so the change event is queued ahead of that write's
    // callback.
    postChange(key, false);
    issueWrite(key, std::move(previous), frame.take(), false, std::move(done));
}

void Store::saveRecord(const std::shared_ptr<StoredRecord> &record, WriteCallback done)
{
    requireOpen();
    if (!record || record->m_store != this)
        throw StoreUsageError("the record is not in the store \"" + m_files.name + "\"");
    putRecord(record->m_key, record, std::move(done));
}

void Store::deleteRecord(const std::shared_ptr<StoredRecord> &record, WriteCallback done)
{
    requireOpen();
    if (!record || record->m_store != this)
        throw StoreUsageError("the record is not in the store \"" + m_files.name + "\"");
    // Copied, because unbind() clears the record's own key while the frame, the event and the
    // pending write still need it.
    const StoreKey key = record->m_key;
    auto removed = m_index.erase(key);
    unbind(*record);
    // With nothing under the key there is nothing to write, but the callback still goes through
    // the owner queue, so it does not run inside this call.
    if (!removed) {
        if (done)
            m_owner.post([done = std::move(done)] { done(nullptr); });
        return;
    }

    ByteWriter frame;
    appendDeletionFrame(frame, key);
    postChange(key, true);
    issueWrite(key, std::move(removed), frame.take(), true, std::move(done));
}

void Store::compact(WriteCallback done)
{
    requireOpen();
    // A compaction is listed as pending without a key: finishWrite() then has nothing to undo,
    // while close() still refuses until it is done.
    const std::uint64_t sequence = m_nextSequence++;
    m_pending.emplace(sequence, PendingWrite { std::nullopt, nullptr, 0, std::move(done) });
    m_writer.post([log = m_log, sequence, self = weak_from_this(), owner = &m_owner] {
        const auto outcome = log->compact();
        owner->post([self, sequence, outcome] {
            if (auto store = self.lock())
                store->finishWrite(sequence, outcome);
        });
    });
}

void Store::issueWrite(const StoreKey &key, std::shared_ptr<StoredRecord> before,
    std::vector<std::uint8_t> frame, bool deletion, WriteCallback done)
{
    const std::uint64_t sequence = m_nextSequence++;
    // A write over an existing record leaves one dead version in the file, and the first write of
    // a key leaves none. This share is counted at once and handed back when the writer reports its
    // own total.
    const std::size_t deadAdded = before ? 1 : 0;
    m_deadOnTheWay += deadAdded;
    // Registered before the job is posted, so finishWrite() finds the entry however soon the job
    // runs.
    m_pending.emplace(sequence, PendingWrite { key, std::move(before), deadAdded, std::move(done) });
    m_pendingByKey[key].push_back(sequence);

    // The job owns the log but holds the store weakly. Queued bytes are therefore still written if
    // the store is destroyed first, but then nobody handles the outcome and the callback is not
    // called.
    m_writer.post([log = m_log, frame = std::move(frame), key, deletion, sequence, self = weak_from_this(),
                      owner = &m_owner] {
        const auto outcome = log->append(frame, key, deletion);
        owner->post([self, sequence, outcome] {
            if (auto store = self.lock())
                store->finishWrite(sequence, outcome);
        });
    });
}

void Store::logFailure(const std::exception_ptr &error, const std::string &what) const
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        log::error("huelark.store", m_files.storeFile.string() + ": " + what + e.what());
    } catch (...) {
        log::error("huelark.store", m_files.storeFile.string() + ": " + what + "unknown failure");
    }
}

void Store::finishWrite(std::uint64_t sequence, const WriteOutcome &outcome)
{
    // Taken out of the map before any callback runs, so the callback of the last write already
    // finds nothing pending and may call close().
    auto node = m_pending.extract(sequence);
    PendingWrite &write = node.mapped();
    const bool written = outcome.written || !write.key;
    // The writer's total replaces the estimate. With 4 dead in the file and 1 on the way, an
    // outcome reporting 5 leaves 5 and 0, so the sum does not jump.
    m_deadInFile = outcome.deadEntries;
    m_deadOnTheWay -= write.deadAdded;

    if (write.key) {
        auto chain = m_pendingByKey.find(*write.key);
        // The front is this write, because the writer runs jobs in the order they were issued.
        chain->second.pop_front();
        if (!written) {
            if (chain->second.empty()) {
                rollBack(*write.key, write.before);
            } else {
                // A later write to the same key is on its way; if that one
                // fails too, it must fall back to what the file holds, which
                // is what this write found.
                PendingWrite &next = m_pending.at(chain->second.front());
                // Say the file holds A, and B and then C are put under the key. When B fails, C's
                // `before` changes from B to A, and memory goes on showing C. Had the file held
                // nothing, C's share would drop from 1 to 0, as it no longer replaces a written
                // version.
                const std::size_t deadAdded = write.before ? 1 : 0;
                m_deadOnTheWay = m_deadOnTheWay - next.deadAdded + deadAdded;
                next.deadAdded = deadAdded;
                next.before = write.before;
            }
        }
        if (chain->second.empty())
            m_pendingByKey.erase(chain);
    }
    if (outcome.error)
        logFailure(outcome.error, "");
    if (outcome.compactionError) {
        logFailure(outcome.compactionError, "compaction after a write failed: ");
        if (m_onCompactionFailure)
            m_onCompactionFailure(outcome.compactionError);
    }
    // Comes last, after the index and counters are settled, so the callback can start new
    // operations on the store.
    if (write.done)
        write.done(outcome.error);
}

void Store::rollBack(const StoreKey &key, const std::shared_ptr<StoredRecord> &before)
{
    // Copied as an owning pointer, since the index slot it came from is overwritten or erased
    // below and the record must survive until it is unbound.
    const auto *found = m_index.find(key);
    const auto current = found ? *found : nullptr;
    if (before) {
        m_index.insertOrAssign(key, before);
        if (current && current != before)
            unbind(*current);
        // A record put elsewhere meanwhile keeps that binding.
        if (!before->m_store)
            bind(*before, key);
    } else {
        m_index.erase(key);
        if (current)
            unbind(*current);
    }
    // Listeners see the undoing as another change: a failed deletion reports the key as present
    // again, a failed first put reports it as deleted.
    postChange(key, !before);
}

std::size_t Store::deadEntryCount() const
{
    return m_deadInFile + m_deadOnTheWay;
}

void Store::postChange(const StoreKey &key, bool deleted)
{
    // The event tells what happened, not what holds on arrival: after a put and a deletion in one
    // go, the put's event arrives when the key is already gone. Events still queued when the store
    // is destroyed are dropped.
    m_owner.post([self = weak_from_this(), change = StoreChange { key, deleted }] {
        if (auto store = self.lock())
            store->deliver(change);
    });
}

void Store::deliver(const StoreChange &change)
{
    callEachListener(m_listeners, [&change](const ChangeListener &listener) { listener(change); });
}

int Store::subscribe(ChangeListener listener)
{
    // Ids only grow and the map is ordered by them, which gives the order of subscription.
    const int id = m_nextListenerId++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void Store::unsubscribe(int id)
{
    m_listeners.erase(id);
}

std::unique_ptr<StoreWatch> Store::watchStore()
{
    return std::make_unique<StoreWatch>(shared_from_this());
}

void Store::close()
{
    if (!m_open)
        return;
    // Queued jobs still need the log, and undoing a failed one still needs the index.
    if (hasPendingWrites())
        throw StoreUsageError("the store \"" + m_files.name + "\" still has writes on their way");
    // Closed first, so that if this throws, the store still counts as open and its records stay
    // bound.
    m_log->close();
    m_open = false;
    m_index.forEach([this](const StoreKey &, const RecordIndex::Record &record) {
        if (record)
            unbind(*record);
    });
    // Reading calls do not check for a closed store; with an empty index they report no records,
    // while changes throw in requireOpen().
    m_index = RecordIndex();
}

} // namespace huelark
