#pragma once

#include <chrono>

#include "engine/core/SceneObject.h"

namespace MyExtensionMethods {

inline std::chrono::seconds StripMilliseconds(std::chrono::duration<double> span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span);
}

/// The objects are hidden at once, so that a layout does not count them beside their replacements.
template <class T>
List<Ref<T>>& DestroyAndClear(List<Ref<T>>& objects) {
    for (const auto& object : std::exchange(objects, {})) {
        if (!object) continue;
        object->Destroy();
        object->SetActive(false);
    }
    return objects;
}

template <class T>
const List<Ref<T>>& SetActive(const List<Ref<T>>& objects, bool value) {
    for (const auto& object : List<Ref<T>>(objects)) {
        if (object) object->SetActive(value);
    }
    return objects;
}

}  // namespace MyExtensionMethods
