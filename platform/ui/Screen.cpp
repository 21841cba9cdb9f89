/*
 * Drives input and drawing around one renderer. BeginFrame polls events, lets the pointer
 * dispatcher act on them and then forwards focus and pause changes to the engine; Draw paints the
 * world, then the canvases over it, and takes a due screenshot. Canvases, drawables and camera
 * rigs are kept as raw pointers in registration lists, so each must be removed before it is
 * destroyed.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CameraRig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/WorldDrawable.h"

namespace engine {

namespace {

// The first-frame scan can meet components that have already registered themselves; a duplicate
// entry would be drawn twice.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T& item) {
  std::erase(list, &item);
}

}  // namespace

Screen::Screen() : renderer_(std::make_unique<Renderer>()), pointer_(std::make_unique<PointerDispatcher>()) {
  // The drawing layer sits below the engine; its lines belong in the game's log.
  RenderLog::SetSink([](int level, const std::string& line) { Log::Write(static_cast<LogLevel>(level), line); });
}

Screen::~Screen() {
  // The renderer goes first, so whatever it logs while shutting down still reaches the sink.
  renderer_.reset();
  RenderLog::SetSink({});
}

Screen& Screen::Of() { return Engine::Current().GetOrAddSystem<Screen>(); }

Screen* Screen::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<Screen>() : nullptr; }

Vec2 Screen::LogicalSizeOrDefault() {
  if (Screen* s = Find()) return s->LogicalSize();
  return {720, 1280};
}

bool Screen::Open(const RenderConfig& config) {
  if (!renderer_->Open(config)) {
    error_ = renderer_->LastError();
    return false;
  }
  error_.clear();
  // Cached ids refer to images of the previous renderer session, and cached misses may exist by
  // now.
  sprites_.clear();
  return true;
}

void Screen::Close() {
  renderer_->Close();
  sprites_.clear();
}

bool Screen::IsOpen() const { return renderer_->IsOpen(); }

Vec2 Screen::LogicalSize() const { return IsOpen() ? renderer_->LogicalSize() : closedSize_; }

Rect Screen::SafeArea() const {
  if (hasSafeArea_) return safeArea_;
  Vec2 size = LogicalSize();
  return {0, 0, size.x, size.y};
}

// A new request replaces the earlier one, whether that is still pending or already finished.
void Screen::RequestScreenshot(std::string path, int64_t frame) {
  shotPath_ = std::move(path);
  shotFrame_ = frame;
  shotState_ = ShotState::Pending;
}

Camera Screen::CurrentCamera() const {
  // Rigs are tried in registration order, so of several active ones the earliest registered wins.
  for (CameraRig* rig : rigs_)
    if (rig->IsActiveAndEnabled()) return rig->ToCamera();
  Camera cam;
  cam.viewportSize = LogicalSize();
  return cam;
}

ImageId Screen::SpriteImage(const std::string& name) {
  if (!IsOpen()) return {};
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  ImageId id;
  // A missing sprite is the normal case while content has none: the placeholder stands in.
  std::string path = Engine::Current().contentRoot() + "/sprites/" + name + ".png";
  std::error_code ec;
  // A name containing ".." could climb out of the sprites folder and is treated as missing. With
  // the error_code overload, a failed file check counts as false instead of throwing.
  if (name.find("..") == std::string::npos && std::filesystem::is_regular_file(path, ec)) id = renderer_->LoadImage(path);
  // Misses are cached too, which spares a disk check per call; a file added later is not seen
  // until the screen is opened again.
  sprites_.emplace(name, id);
  return id;
}

void Screen::AddCanvas(Canvas& c) { AddOnce(canvases_, c); }
void Screen::RemoveCanvas(Canvas& c) { RemoveItem(canvases_, c); }
void Screen::AddDrawable(WorldDrawable& d) { AddOnce(drawables_, d); }
void Screen::RemoveDrawable(WorldDrawable& d) { RemoveItem(drawables_, d); }
void Screen::AddCameraRig(CameraRig& rig) { AddOnce(rigs_, rig); }
void Screen::RemoveCameraRig(CameraRig& rig) { RemoveItem(rigs_, rig); }

void Screen::ScanOnce() {
  if (scanned_) return;
  scanned_ = true;
  Engine& e = Engine::Current();
  for (Canvas* c : e.FindObjectsOfType<Canvas>())
    if (c->IsActiveAndEnabled()) AddCanvas(*c);
  for (WorldDrawable* d : e.FindObjectsOfType<WorldDrawable>())
    if (d->IsActiveAndEnabled()) AddDrawable(*d);
  for (CameraRig* r : e.FindObjectsOfType<CameraRig>())
    if (r->IsActiveAndEnabled()) AddCameraRig(*r);
}

std::vector<Canvas*> Screen::SortedCanvases() const {
  // Canvases may be asked for before the first BeginFrame, so the scan has to be possible from
  // this const method as well.
  const_cast<Screen*>(this)->ScanOnce();
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->IsActiveAndEnabled() && c->IsSorted()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void Screen::BeginFrame() {
  ScanOnce();
  if (IsOpen()) renderer_->PollEvents(input_);
  Engine& e = Engine::Current();
  if (input_.quitRequested) e.RequestQuit();
  if (input_.focusLost) pointer_->Cancel();
  pointer_->Process(input_, SortedCanvases());
  // The order decides what the game hears last when one poll brings both changes: focus ends as
  // lost, pause ends as resumed.
  if (input_.focusGained) e.SendAppFocus(true);
  if (input_.focusLost) e.SendAppFocus(false);
  if (input_.minimized) e.SendAppPause(true);
  if (input_.restored) e.SendAppPause(false);
}

void Screen::DrawWorld() {
  if (drawables_.empty()) return;
  const Camera cam = CurrentCamera();
  struct Item {
    WorldDrawable* d;
    float depth;
  };
  std::vector<Item> items;
  items.reserve(drawables_.size());
  for (WorldDrawable* d : drawables_) {
    if (!d->IsActiveAndEnabled()) continue;
    items.push_back({d, cam.WorldToScreen(d->transform().position()).z});
  }
  // Lower drawOrder comes first; within one order the larger depth does, so nearer things cover
  // farther ones. Order 0 at depths 2 and 5 plus order 1 at depth 9 are drawn as 5, 2, 9.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.d->drawOrder != b.d->drawOrder) return a.d->drawOrder < b.d->drawOrder;
    return a.depth > b.depth;
  });
  // Drawing may deactivate or destroy other drawables; those still in the list are skipped.
  std::vector<Ref<Component>> refs;
  refs.reserve(items.size());
  for (const Item& it : items) refs.emplace_back(it.d);
  // The Ref must be tested before the raw pointer is used, because that pointer dangles once its
  // object is destroyed. Working from items also leaves Draw free to change drawables_.
  for (size_t i = 0; i < items.size(); ++i)
    if (refs[i] && items[i].d->IsActiveAndEnabled()) items[i].d->Draw(*renderer_, cam);
}

void Screen::Draw() {
  if (!IsOpen()) return;
  const int64_t frame = Engine::Current().frameCount();
  // A negative shotFrame_ matches whichever frame is drawn next. Any other value must match
  // exactly, so the request has to be made before that frame is drawn.
  const bool shotDue = shotState_ == ShotState::Pending && (shotFrame_ < 0 || shotFrame_ == frame);
  if (drawOnlyShots_ && !shotDue) return;
  renderer_->BeginFrame(clearColor);
  DrawWorld();
  for (Canvas* c : SortedCanvases()) c->Draw(*renderer_);
  if (shotDue) {
    // Taken after the canvases and before EndFrame, so the picture holds the complete frame.
    if (renderer_->Screenshot(shotPath_)) {
      shotState_ = ShotState::Written;
    } else {
      shotState_ = ShotState::Failed;
      Log::Error("Screen: cannot write the screenshot '" + shotPath_ + "'");
    }
  }
  renderer_->EndFrame();
}

void Screen::EndFrame() {
  // With a renderer the next poll clears the edges; without one nothing else would.
  if (!IsOpen()) input_.BeginFrame();
}

}  // namespace engine
