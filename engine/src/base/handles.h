// The one way the engine recognises its own live objects behind the plain numbers and pointers
// that records carry (texture ids, pixel buffers, glyph tables, audio buffers). A record may be
// stale (its object was released) or forged (a script made it up); lookup answers the live
// object or nothing, so neither can reach memory or a GPU object that is not there.
//
// Ids handed out by Add are serial numbers from 1 up, never reused, so a stale id can never
// find a later object. Adopt takes an id minted elsewhere under the same promise (the
// renderer's texture names) or an address (a buffer is found by the pointer its record holds;
// an address is reused only after its buffer was removed from the table).
// Not thread-safe: a table shared with another thread is guarded by its owner's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

template <typename Value, typename Id = uint64_t>
class HandleTable {
public:
    // Stores `value` under the next serial id and answers that id (never 0).
    Id Add(Value value)
    {
        const Id id = ++lastId;
        live.emplace(id, std::move(value));
        return id;
    }

    // Stores `value` under `id` (not 0), replacing what was there.
    void Adopt(Id id, Value value) { live.insert_or_assign(id, std::move(value)); }

    // The live object under `id`, or nullptr for 0, a stale or a forged id.
    Value *Find(Id id)
    {
        auto found = live.find(id);
        return found == live.end() ? nullptr : &found->second;
    }
    const Value *Find(Id id) const
    {
        auto found = live.find(id);
        return found == live.end() ? nullptr : &found->second;
    }

    // Removes the object under `id` and hands it back; false when there was none.
    bool Take(Id id, Value &out)
    {
        auto found = live.find(id);
        if (found == live.end()) return false;
        out = std::move(found->second);
        live.erase(found);
        return true;
    }

    bool Remove(Id id) { return live.erase(id) != 0; }

    // Calls visit(id, value) for every live object, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const auto &entry : live) visit(entry.first, entry.second);
    }

    // Forgets every object; ids already handed out stay used.
    void Clear() { live.clear(); }

    size_t Size() const { return live.size(); }

private:
    std::unordered_map<Id, Value> live;
    Id lastId{};                // the last serial handed out
};
