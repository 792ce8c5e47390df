/*
 * Hands out ids from one slot table. Register takes a freed slot or appends one, Find accepts an
 * id while its generation matches the slot's, and Unregister empties the slot and queues its index
 * for reuse. Nothing here locks, so callers must not overlap.
 */
#include "platform/engine/object.h"

#include <cassert>
#include <vector>

namespace Engine::ObjectRegistry {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

ObjectId Register(Object* object) {
    Table& table = TheTable();
    std::uint32_t index = 0;
    if (table.free.empty()) {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        index = table.free.back();
        table.free.pop_back();
    }
    table.slots[index].object = object;
    ++table.live;
    return {index, table.slots[index].generation};
}

void Unregister(ObjectId id) {
    Table& table = TheTable();
    // The id must be live: a second call would queue the index twice and give two objects one
    // slot.
    assert(Find(id) != nullptr);
    Slot& slot = table.slots[id.index];
    slot.object = nullptr;
    // Skips 0 on wrap-around, because generation 0 means none.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(id.index);
    --table.live;
}

Object* Find(ObjectId id) {
    const Table& table = TheTable();
    if (id.IsNone() || id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t LiveCount() {
    return TheTable().live;
}

}  // namespace Engine::ObjectRegistry
