/*
 * Instantiates popup templates by name and fills in the two message looks. Create picks the parent
 * and logs the reason when nothing could be made, so a failed opening reaches callers as a plain
 * nullptr.
 */
#include "framework/UIHelper.h"

#include "framework/MessagePopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace TeskSDK::UI {

engine::GameObject* UIHelper::Create(const std::string& name, engine::Transform* parent) {
  if (!parent) {
    engine::GameObject* root = engine::GameObject::Find(kPopupsRoot);
    if (!root) {
      engine::Log::Warning("ShowPopUp '" + name + "': no active \"Popups\" object to open it under");
      return nullptr;
    }
    parent = &root->transform();
  }
  std::string error;
  engine::GameObject* go = engine::Instantiate("Popups/" + name, parent, &error);
  if (!go) engine::Log::Error("ShowPopUp '" + name + "': " + error);
  return go;
}

engine::GameObject* UIHelper::ShowPopUp(const std::string& name, engine::Transform* parent,
                                        std::function<void()> callback) {
  engine::GameObject* go = Create(name, parent);
  if (go && callback) callback();
  return go;
}

void UIHelper::ShowMessage(const std::string& msg, bool showCloseButton) {
  ShowPopUp("MessagePopup");
  // If a message is still registered, PopupUI strips the new copy, and the text goes to the one
  // already open.
  if (MessagePopup* popup = PopupUI<MessagePopup>::instance()) popup->Set(msg, showCloseButton);
}

void UIHelper::ShowSmallMessage(const std::string& msg) {
  // The callback keeps its own copy of msg. The popup is looked up as MessagePopup because both
  // looks share that class.
  ShowPopUp("SmallMessagePopup", nullptr, [msg] {
    if (MessagePopup* popup = PopupUI<MessagePopup>::instance()) popup->Set(msg, true);
  });
}

void UIHelper::ShowNeedMore() { ShowPopUp("IAPShop"); }

}  // namespace TeskSDK::UI
