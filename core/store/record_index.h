#pragma once

#include "store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace huelark {

class StoredRecord;

// The present records of a store in ascending key order. A treap whose nodes
// count their subtree, so keyed and positional access are both logarithmic
// (expected). Nodes live in one vector and refer to each other by index.
class RecordIndex {
public:
    using Record = std::shared_ptr<StoredRecord>;

    std::size_t size() const { return m_root < 0 ? 0 : m_nodes[std::size_t(m_root)].size; }
    bool empty() const { return size() == 0; }

    // Null when absent.
    const Record *find(const StoreKey &key) const;
    // Returns the record that was there before (null if none).
    Record insertOrAssign(const StoreKey &key, Record record);
    // Returns the removed record (null if none).
    Record erase(const StoreKey &key);

    // position < size(); anything else is undefined.
    const StoreKey &keyAt(std::size_t position) const;
    const Record &recordAt(std::size_t position) const;

    // Bulk loading, used while a store is read back, on an empty index only:
    // nodes are added unlinked, changed through their id, and put into the
    // tree all at once by linkUnlinked(), which drops those whose record is
    // null by then. Linking sorts the keys only when they are out of order,
    // and builds the tree in linear time.
    std::uint32_t addUnlinked(StoreKey key, Record record);
    void reserve(std::size_t count) { m_nodes.reserve(count); }
    Record &unlinkedRecord(std::uint32_t id) { return m_nodes[id].record; }
    void linkUnlinked();

    // Calls f(key, record) for every entry, in key order.
    template<class F> void forEach(F &&f) const;

private:
    struct Node {
        StoreKey key;
        Record record;
        std::uint32_t priority = 0;
        std::uint32_t size = 1;
        std::int32_t left = -1;
        std::int32_t right = -1;
    };

    Node *findNode(const StoreKey &key) const;
    Node &node(std::int32_t i) { return m_nodes[std::size_t(i)]; }
    const Node &node(std::int32_t i) const { return m_nodes[std::size_t(i)]; }
    std::uint32_t sizeOf(std::int32_t i) const { return i < 0 ? 0 : node(i).size; }
    void update(std::int32_t i);
    std::int32_t nodeAt(std::size_t position) const;
    // Splits the tree at `key` into keys below it and keys above it; the key
    // itself must not be in the tree.
    void split(std::int32_t tree, const StoreKey &key, std::int32_t &below, std::int32_t &above);
    std::int32_t merge(std::int32_t below, std::int32_t above);
    std::int32_t insert(std::int32_t tree, std::int32_t fresh);
    std::int32_t remove(std::int32_t tree, const StoreKey &key, std::int32_t &removed);
    std::uint32_t nextPriority();
    std::int32_t build(
        const std::vector<std::int32_t> &sorted, std::size_t begin, std::size_t end, int depth);

    std::vector<Node> m_nodes;
    std::vector<std::int32_t> m_free;
    std::int32_t m_root = -1;
    std::uint64_t m_random = 0x9E3779B97F4A7C15ULL;
};

template<class F> void RecordIndex::forEach(F &&f) const
{
    std::vector<std::int32_t> stack;
    std::int32_t current = m_root;
    while (current >= 0 || !stack.empty()) {
        while (current >= 0) {
            stack.push_back(current);
            current = node(current).left;
        }
        current = stack.back();
        stack.pop_back();
        f(node(current).key, node(current).record);
        current = node(current).right;
    }
}

} // namespace huelark
