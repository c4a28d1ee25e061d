#include "store/record_index.h"

#include "store/stored_record.h"

#include <algorithm>
#include <cmath>

namespace huelark {

std::uint32_t RecordIndex::nextPriority()
{
    // xorshift64*: cheap, and good enough to keep the treap balanced.
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    return std::uint32_t((m_random * 0x2545F4914F6CDD1DULL) >> 32);
}

void RecordIndex::update(std::int32_t i)
{
    Node &n = node(i);
    n.size = 1 + sizeOf(n.left) + sizeOf(n.right);
}

RecordIndex::Node *RecordIndex::findNode(const StoreKey &key) const
{
    std::int32_t current = m_root;
    while (current >= 0) {
        const Node &n = node(current);
        if (key < n.key)
            current = n.left;
        else if (n.key < key)
            current = n.right;
        else
            return const_cast<Node *>(&n);
    }
    return nullptr;
}

const RecordIndex::Record *RecordIndex::find(const StoreKey &key) const
{
    const Node *n = findNode(key);
    return n ? &n->record : nullptr;
}

void RecordIndex::split(std::int32_t tree, const StoreKey &key, std::int32_t &below, std::int32_t &above)
{
    if (tree < 0) {
        below = above = -1;
        return;
    }
    if (node(tree).key < key) {
        split(node(tree).right, key, node(tree).right, above);
        below = tree;
    } else {
        split(node(tree).left, key, below, node(tree).left);
        above = tree;
    }
    update(tree);
}

std::int32_t RecordIndex::merge(std::int32_t below, std::int32_t above)
{
    if (below < 0)
        return above;
    if (above < 0)
        return below;
    if (node(below).priority > node(above).priority) {
        node(below).right = merge(node(below).right, above);
        update(below);
        return below;
    }
    node(above).left = merge(below, node(above).left);
    update(above);
    return above;
}

std::int32_t RecordIndex::insert(std::int32_t tree, std::int32_t fresh)
{
    if (tree < 0)
        return fresh;
    if (node(fresh).priority > node(tree).priority) {
        split(tree, node(fresh).key, node(fresh).left, node(fresh).right);
        update(fresh);
        return fresh;
    }
    if (node(fresh).key < node(tree).key)
        node(tree).left = insert(node(tree).left, fresh);
    else
        node(tree).right = insert(node(tree).right, fresh);
    update(tree);
    return tree;
}

std::int32_t RecordIndex::remove(std::int32_t tree, const StoreKey &key, std::int32_t &removed)
{
    Node &n = node(tree);
    if (key < n.key) {
        n.left = remove(n.left, key, removed);
    } else if (n.key < key) {
        n.right = remove(n.right, key, removed);
    } else {
        removed = tree;
        return merge(n.left, n.right);
    }
    update(tree);
    return tree;
}

RecordIndex::Record RecordIndex::insertOrAssign(const StoreKey &key, Record record)
{
    if (Node *existing = findNode(key)) {
        Record previous = std::move(existing->record);
        existing->record = std::move(record);
        return previous;
    }
    std::int32_t fresh;
    if (!m_free.empty()) {
        fresh = m_free.back();
        m_free.pop_back();
    } else {
        fresh = std::int32_t(m_nodes.size());
        m_nodes.emplace_back();
    }
    Node &n = node(fresh);
    n.key = key;
    n.record = std::move(record);
    n.priority = nextPriority();
    n.size = 1;
    n.left = n.right = -1;
    m_root = insert(m_root, fresh);
    return nullptr;
}

RecordIndex::Record RecordIndex::erase(const StoreKey &key)
{
    if (!find(key))
        return nullptr;
    std::int32_t removed = -1;
    m_root = remove(m_root, key, removed);
    Node &n = node(removed);
    Record record = std::move(n.record);
    n.record = nullptr;
    n.key = StoreKey {};
    m_free.push_back(removed);
    return record;
}

std::int32_t RecordIndex::nodeAt(std::size_t position) const
{
    std::int32_t current = m_root;
    for (;;) {
        const Node &n = node(current);
        const std::size_t leftSize = sizeOf(n.left);
        if (position < leftSize) {
            current = n.left;
        } else if (position == leftSize) {
            return current;
        } else {
            position -= leftSize + 1;
            current = n.right;
        }
    }
}

const StoreKey &RecordIndex::keyAt(std::size_t position) const
{
    return node(nodeAt(position)).key;
}

const RecordIndex::Record &RecordIndex::recordAt(std::size_t position) const
{
    return node(nodeAt(position)).record;
}

std::uint32_t RecordIndex::addUnlinked(StoreKey key, Record record)
{
    auto &n = m_nodes.emplace_back();
    n.key = std::move(key);
    n.record = std::move(record);
    return std::uint32_t(m_nodes.size() - 1);
}

void RecordIndex::linkUnlinked()
{
    std::vector<std::int32_t> live;
    live.reserve(m_nodes.size());
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].record) {
            live.push_back(std::int32_t(i));
        } else {
            m_nodes[i].key = StoreKey {};
            m_free.push_back(std::int32_t(i));
        }
    }
    const auto byKey = [this](std::int32_t a, std::int32_t b) { return node(a).key < node(b).key; };
    if (!std::is_sorted(live.begin(), live.end(), byKey))
        std::sort(live.begin(), live.end(), byKey);
    m_root = build(live, 0, live.size(), 0);
}

// A perfectly balanced tree over sorted[begin, end). Priorities fall with
// depth in the bands a random treap of this size would show (depth d holds
// about the 2^d highest of n uniform priorities), so later inserts with
// random priorities settle at the depths they would have anyway.
std::int32_t RecordIndex::build(
    const std::vector<std::int32_t> &sorted, std::size_t begin, std::size_t end, int depth)
{
    if (begin >= end)
        return -1;
    const std::size_t middle = begin + (end - begin) / 2;
    const std::int32_t root = sorted[middle];
    const double band = std::ldexp(1.0, depth) / double(sorted.size());
    const double fraction = band * (1.0 + double(nextPriority()) / 4294967296.0);
    node(root).priority = std::uint32_t(std::clamp((1.0 - fraction) * 4294967295.0, 0.0, 4294967295.0));
    node(root).left = build(sorted, begin, middle, depth + 1);
    node(root).right = build(sorted, middle + 1, end, depth + 1);
    update(root);
    return root;
}

} // namespace huelark
