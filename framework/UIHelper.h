// Opens popups by name: a fresh copy of the template "Popups/" + name, by default under the
// active scene object "Popups". The caller then sets the popup up through PopupUI<T>::instance().
#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

namespace TeskSDK::UI {

class UIHelper {
 public:
  // The new popup object; none when there is no parent (no active "Popups" object) or no such
  // template. The popup's creation hooks and its entry animation have started when `callback` runs.
  static engine::GameObject* ShowPopUp(const std::string& name, engine::Transform* parent = nullptr,
                                       std::function<void()> callback = {});
  // As ShowPopUp, but `callback` runs when the popup of type T has finished closing.
  template <class T>
  static engine::GameObject* ShowPopUpWithCloseCallback(const std::string& name, engine::Transform* parent,
                                                        std::function<void()> callback) {
    engine::GameObject* go = Create(name, parent);
    if (go)
      if (T* popup = go->GetComponent<T>()) popup->OnClose = std::move(callback);
    return go;
  }

  static void ShowMessage(const std::string& msg, bool showCloseButton);
  static void ShowSmallMessage(const std::string& msg);
  static void ShowNeedMore();

  // Name of the object popups are created under when no parent is given.
  static constexpr const char* kPopupsRoot = "Popups";

 private:
  static engine::GameObject* Create(const std::string& name, engine::Transform* parent);
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::UIHelper;
