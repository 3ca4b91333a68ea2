#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace dv {

// Shows or hides an object a template may leave out: a missing part is skipped, so a dialog or a
// scene piece built without it still works.
inline void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetActive(const Handle<GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}

// The object that carries `component`.
template <class T>
void SetActive(const Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

}  // namespace dv
