#pragma once

// The objects behind the system's handles (cursors, bitmaps, icons): owned here, each by a
// unique_ptr, while the program holds only the handle, as the system owns what its handles name.
// Destroying a handle frees its object once; a handle destroyed twice, or one never created
// here, is refused instead of freed; whatever the program never destroys goes with the table at
// exit.

#include <memory>
#include <unordered_map>

template <typename Object> class HandleTable {
public:
    Object* Add(std::unique_ptr<Object> object) {
        Object* handle = object.get();
        m_objects.emplace(handle, std::move(object));
        return handle;
    }
    // False when the handle names no live object.
    bool Remove(const Object* handle) { return m_objects.erase(handle) != 0; }

private:
    std::unordered_map<const Object*, std::unique_ptr<Object>> m_objects;
};
