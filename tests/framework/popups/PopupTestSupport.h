// A popup type that records its hooks, and a window-and-backdrop builder for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/PopupUI.h"
#include "platform/engine/GameObject.h"

namespace popup_test {

class ProbePopup : public PopupUI<ProbePopup> {
 public:
  // Copies made from a template start with the journal set here.
  inline static std::vector<std::string>* defaultJournal = nullptr;
  std::vector<std::string>* journal = defaultJournal;
  static void Describe(engine::Fields<ProbePopup>& f) { PopupUI::Describe(f); }
  void WillShowContent() override { Note("will"); }
  void DidShowContent() override { Note("did"); }
  // Runs as the close finishes, while the popup still stands (its object may go right after).
  std::function<void(ProbePopup&)> atFinish;
  void OnAnimationCloseFinish() override {
    Note("finish");
    if (atFinish) atFinish(*this);
    PopupUI::OnAnimationCloseFinish();
  }
  void Note(const std::string& what) {
    if (journal) journal->push_back(what);
  }
};

// A popup object with an optional "Window" child, set up before it becomes active, as a
// template copy would be.
inline ProbePopup& MakeProbe(std::vector<std::string>* journal, PopUpAnimate kind, bool withWindow = true,
                             const std::string& name = "Probe",
                             const std::function<void(ProbePopup&)>& setup = {}) {
  engine::GameObject& go = engine::GameObject::Create(name);
  go.SetActive(false);
  engine::GameObject* window = nullptr;
  if (withWindow) window = &engine::GameObject::Create("Window", &go.transform());
  ProbePopup& p = go.AddComponent<ProbePopup>();
  p.journal = journal;
  p.animate = kind;
  if (window) p.window = window;
  if (setup) setup(p);
  go.SetActive(true);
  return p;
}

}  // namespace popup_test
