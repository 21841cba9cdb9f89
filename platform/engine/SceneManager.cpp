/*
 * Turns JSON documents from the content folder into object trees, keeps one dormant original per
 * template, copies trees, and puts loaded trees in place as the active scene. A document is read,
 * its roots are built, and only then are references resolved, since a path may name an object
 * built later. The result stays dormant until ActivateScene or AttachCopy places it, wakes it and
 * then propagates its active state. LoadScene and the queued loads share StepJob; the queue moves
 * on only when Advance is called. Queue, deferred swaps, template cache and listeners live in the
 * engine's LoadState.
 */
#include "platform/engine/SceneManager.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/engine/Layers.h"
#include "platform/engine/SceneLoadState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// Builds the objects of one document; references are resolved once all of them exist.
class SceneBuilder : public ReadContext {
 public:
  explicit SceneBuilder(std::string file) : file_(std::move(file)) {}

  // Stores the current `where` along with the setter, so a reference that fails later in
  // ResolveReferences is still reported at the field that held it.
  void DeferObject(const std::string& path, std::function<bool(GameObject*)> assign) override {
    pending_.push_back({path, std::move(assign), where});
  }

  // Once an error is recorded this returns null before touching `where`, so Message keeps naming
  // the place of the first failure. The caller owns the result; a partly built tree is freed as
  // the unique_ptrs unwind. A null `parent` marks a root, from which reference paths may start.
  std::unique_ptr<GameObject> Build(const Value& v, GameObject* parent, const std::string& where0) {
    if (!error.empty()) return nullptr;
    where = where0;
    if (!v.IsObject()) {
      Error("expected an object");
      return nullptr;
    }
    std::unique_ptr<GameObject> go;
    const Value* tpl = v.Find("template");
    if (tpl) {
      if (!tpl->IsString()) {
        Error("\"template\" must be a string");
        return nullptr;
      }
      std::string terr;
      GameObject* source = GetTemplate(tpl->AsString(), &terr);
      if (!source) {
        Error("template '" + tpl->AsString() + "': " + terr);
        return nullptr;
      }
      // The copy already has the template's components and children with its references settled,
      // so the members below override single values, while "components" and "children" append to
      // what is there.
      go = CloneDormant(*source);
    } else {
      const Value* name = v.Find("name");
      go.reset(new GameObject(name && name->IsString() ? name->AsString() : "GameObject"));
    }
    go->dormant_ = true;
    GameObject& obj = *go;
    obj.parent_ = parent;
    // For a template copy this is the name it was cloned with, because a "name" member is applied
    // only in the loop below.
    std::string here = where0 + "/" + obj.name();
    // A bare pointer: whoever receives the root must keep it alive until ResolveReferences has
    // run.
    if (parent == nullptr) roots_.push_back(&obj);

    for (const auto& m : v.Members()) {
      const std::string& key = m.first;
      const Value& val = m.second;
      where = here + "." + key;
      // A fresh object got its name on construction, so "name" matters here only for a template
      // copy. Components and children wait until this loop ends, whatever their place in the
      // document.
      if (key == "name" || key == "template" || key == "components" || key == "children") {
        if (key == "name" && tpl && val.IsString()) obj.name_ = val.AsString();
        continue;
      } else if (key == "tag") {
        if (!val.IsString()) return Fail("\"tag\" must be a string");
        obj.tag_ = val.AsString();
      } else if (key == "layer") {
        if (val.IsNumber()) obj.layer_ = static_cast<int>(val.AsNumber());
        else if (val.IsString()) {
          int l = Layers::NameToLayer(val.AsString());
          if (l < 0) return Fail("unknown layer '" + val.AsString() + "'");
          obj.layer_ = l;
        } else return Fail("\"layer\" must be a number or a layer name");
      } else if (key == "active") {
        if (!val.IsBool()) return Fail("\"active\" must be true or false");
        obj.activeSelf_ = val.AsBool();
      } else if (key == "keep") {
        if (!val.IsBool()) return Fail("\"keep\" must be true or false");
        obj.keep_ = val.AsBool();
      } else if (key == "hidden") {
        if (!val.IsBool()) return Fail("\"hidden\" must be true or false");
        obj.hidden_ = val.AsBool();
      } else if (key == "position") {
        Vec3 p;
        if (!FieldCodec<Vec3>::Read(val, p, *this)) return Fail(error);
        obj.transform_.SetLocalPosition(p);
      } else if (key == "rotation") {
        Quat q;
        if (!FieldCodec<Quat>::Read(val, q, *this)) return Fail(error);
        obj.transform_.SetLocalRotation(q);
      } else if (key == "scale") {
        Vec3 s;
        if (!FieldCodec<Vec3>::Read(val, s, *this)) return Fail(error);
        obj.transform_.SetLocalScale(s);
      } else {
        // A misspelled key such as "postion" therefore fails the document, with its path in the
        // message, instead of being dropped.
        return Fail("unknown member '" + key + "'");
      }
    }

    if (const Value* comps = v.Find("components")) {
      if (!comps->IsArray()) return Fail("\"components\" must be an array");
      for (size_t i = 0; i < comps->Size(); ++i) {
        where = here + ".components[" + std::to_string(i) + "]";
        if (!BuildComponent((*comps)[i], obj)) return nullptr;
      }
    }
    if (const Value* kids = v.Find("children")) {
      if (!kids->IsArray()) return Fail("\"children\" must be an array");
      for (size_t i = 0; i < kids->Size(); ++i) {
        // `here` becomes the child's prefix, so paths grow with depth: "objects[0]", then
        // "objects[0]/Bar", then "objects[0]/Bar/Icon". The child joins `children_` only once its
        // whole subtree has been built.
        auto child = Build((*kids)[i], &obj, here);
        if (!child) return nullptr;
        obj.children_.push_back(std::move(child));
      }
    }
    return go;
  }

  // Call it after the last root is built and while the roots are alive. The setter also receives
  // null when the path leads nowhere; its result decides failure, and `target` only picks the
  // message. It stops at the first reference that fails.
  bool ResolveReferences() {
    for (auto& p : pending_) {
      GameObject* target = FindPath(p.path);
      if (!p.assign(target)) {
        where = p.where;
        Error(target ? "reference '" + p.path + "' has no component of the field's type"
                     : "broken reference '" + p.path + "'");
        return false;
      }
    }
    pending_.clear();
    return true;
  }

  // A wrong tag on a child gives, after the file name, "objects[0]/Bar/Icon.tag" and then the
  // reason.
  std::string Message() const { return file_ + ": " + where + ": " + error; }
  const std::string& file() const { return file_; }

 private:
  struct Pending {
    std::string path;
    std::function<bool(GameObject*)> assign;
    std::string where;
  };

  // The nullptr_t result converts to Build's unique_ptr, so an error can be recorded and returned
  // in one statement.
  std::nullptr_t Fail(const std::string& message) {
    Error(message);
    return nullptr;
  }

  // Expects `where` to hold the component's path on entry and extends it with type and field, as
  // in ".components[0](Image).enabled". The component joins `obj` only after its last field is
  // read, so a failure leaves none behind on the object.
  bool BuildComponent(const Value& v, GameObject& obj) {
    if (!v.IsObject()) {
      Error("expected a component object");
      return false;
    }
    const Value* type = v.Find("type");
    if (!type || !type->IsString()) {
      Error("component without \"type\"");
      return false;
    }
    const ComponentType* t = TypeRegistry::Get().Find(type->AsString());
    if (!t || !t->create) {
      Error("unknown component type '" + type->AsString() + "'");
      return false;
    }
    std::unique_ptr<Component> c = t->create();
    // Copying later relies on `type_` to create the counterpart and to reach the fields.
    c->owner_ = &obj;
    c->type_ = t;
    std::string base = where + "(" + t->name + ")";
    for (const auto& m : v.Members()) {
      if (m.first == "type") continue;
      where = base + "." + m.first;
      if (m.first == "enabled") {
        if (!m.second.IsBool()) {
          Error("\"enabled\" must be true or false");
          return false;
        }
        c->enabled_ = m.second.AsBool();
        continue;
      }
      const FieldInfo* f = nullptr;
      for (const auto& fi : *t->fields)
        if (fi.name == m.first) {
          f = &fi;
          break;
        }
      if (!f) {
        Error("unknown field '" + m.first + "'");
        return false;
      }
      // The builder passes itself as the read context, through which a reader can postpone a
      // reference with DeferObject. A reader may also fail without giving a reason, hence the
      // general message.
      if (!f->read(t->cast(c.get()), m.second, *this)) {
        if (error.empty()) Error("bad value");
        return false;
      }
    }
    obj.components_.push_back(std::move(c));
    return true;
  }

  // "Root/Child/Grandchild" is split at the first slash: "Root" is compared with the root names
  // and "Child/Grandchild" goes to Transform::Find. Roots may share a name, so when the rest of
  // the path is not found under one, the search goes on to the next.
  GameObject* FindPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->name() != first) continue;
      if (slash == std::string::npos) return r;
      if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }

 public:
  // What one copy run gathers: `map` pairs sources with copies for redirecting references,
  // `components` lists the component pairs whose fields are still to be copied. MapContext is only
  // declared here; its definition comes after this class.
  struct CopyState {
    class MapContext* map = nullptr;
    std::vector<std::pair<const Component*, Component*>> components;
  };
  static std::unique_ptr<GameObject> CopyObject(const GameObject& s, GameObject* parent, CopyState& st);
  static std::unique_ptr<GameObject> CloneDormant(const GameObject& source);
  static GameObject& AttachCopy(std::unique_ptr<GameObject> copy, Transform* parent);
  // Clears the flag through the whole subtree. Both callers do this before Propagate, so no part
  // of the tree is still marked dormant when its active state is set.
  static void Wake(GameObject& o) {
    o.dormant_ = false;
    for (auto& c : o.children_) Wake(*c);
  }

 private:
  std::string file_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
};

// Defined here because the header only forward-declares SceneBuilder, and destroying the
// unique_ptr to it needs the complete class.
LoadJob::LoadJob() = default;
LoadJob::~LoadJob() = default;

// Source-to-copy pairs, sorted once the copy is built; lookups only happen for reference fields.
class MapContext : public CopyContext {
 public:
  // A source without a pair is returned unchanged, which is how references out of the copied tree
  // keep their target. The binary search needs `pairs` sorted by source.
  Object* Map(Object* source) const override {
    if (!source) return nullptr;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), source,
                               [](const std::pair<Object*, Object*>& p, Object* k) { return p.first < k; });
    return it != pairs.end() && it->first == source ? it->second : source;
  }
  std::vector<std::pair<Object*, Object*>> pairs;
};

// First pass of a copy: creates the objects and components and records their pairs, but copies no
// component fields, since a field may refer to something further along that has no copy yet.
std::unique_ptr<GameObject> SceneBuilder::CopyObject(const GameObject& s, GameObject* parent, CopyState& st) {
  std::unique_ptr<GameObject> d(new GameObject(s.name_));
  d->tag_ = s.tag_;
  d->layer_ = s.layer_;
  d->activeSelf_ = s.activeSelf_;
  d->hidden_ = s.hidden_;
  d->dormant_ = true;
  d->parent_ = parent;
  d->transform_ = s.transform_;
  // Set after the assignment above, so that the copy's transform leads back to the copy whatever
  // the assignment did to its owner.
  d->transform_.owner_ = d.get();
  st.map->pairs.emplace_back(const_cast<GameObject*>(&s), d.get());
  d->components_.reserve(s.components_.size());
  for (const auto& sc : s.components_) {
    const ComponentType* t = sc->type_;
    if (!t || !t->create) {
      Log::Warning("Instantiate: component of unregistered type on '" + s.name_ + "' is not copied");
      continue;
    }
    std::unique_ptr<Component> dc = t->create();
    dc->owner_ = d.get();
    dc->type_ = t;
    dc->enabled_ = sc->enabled_;
    st.map->pairs.emplace_back(sc.get(), dc.get());
    st.components.emplace_back(sc.get(), dc.get());
    d->components_.push_back(std::move(dc));
  }
  d->children_.reserve(s.children_.size());
  for (const auto& sch : s.children_) d->children_.push_back(CopyObject(*sch, d.get(), st));
  return d;
}

// Second pass: with all pairs known and sorted, fields are copied through the map. If a component
// refers to child B of the same tree, the pair (B, B') makes the copied field refer to B'. The
// result has no parent and stays dormant until AttachCopy or a builder takes it over.
std::unique_ptr<GameObject> SceneBuilder::CloneDormant(const GameObject& source) {
  MapContext ctx;
  CopyState st;
  st.map = &ctx;
  std::unique_ptr<GameObject> root = CopyObject(source, nullptr, st);
  std::sort(ctx.pairs.begin(), ctx.pairs.end());
  for (auto& [s, d] : st.components) {
    const ComponentType* t = s->type_;
    // The field copiers take untyped pointers, so both sides must first be cast to the concrete
    // component type.
    const void* so = t->constCast(s);
    void* dobj = t->cast(d);
    for (const auto& f : *t->fields) f.copy(so, dobj, ctx);
  }
  return root;
}

// ---------------------------------------------------------------- content files

namespace Content {

std::string PathOf(const std::string& relativePath) {
  return (std::filesystem::path(Engine::Current().contentRoot()) / relativePath).string();
}

bool ReadText(const std::string& relativePath, std::string& out, std::string* error) {
  // Content names come from content itself; a name that climbs out of the content folder is refused.
  if (!StaysInside(relativePath)) {
    if (error) *error = relativePath + ": not a content path";
    return false;
  }
  std::string path = PathOf(relativePath);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    if (error) *error = path + ": missing file";
    return false;
  }
  // Read in one piece into a string of the file's size: documents run to megabytes.
  const std::streamoff size = in.tellg();
  // The stream was opened at its end, so `size` is the file's length. An empty file gives an empty
  // string and still counts as read.
  if (size >= 0 && in.seekg(0)) {
    out.resize(static_cast<std::size_t>(size));
    in.read(out.data(), size);
    // Trims the string to the bytes that really arrived, should the read come up short.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return true;
  }
  // Reached when the stream cannot tell its length or refuses to seek: the error flags are
  // cleared, as reads would fail otherwise, and the content is copied until it ends.
  in.clear();
  in.seekg(0);
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool ReadValue(const std::string& relativePath, Value& out, std::string* error) {
  std::string text;
  if (!ReadText(relativePath, text, error)) return false;
  std::string perr;
  if (!ParseJson(text, out, &perr)) {
    if (error) *error = PathOf(relativePath) + ": not valid JSON: " + perr;
    return false;
  }
  return true;
}

}  // namespace Content

// ---------------------------------------------------------------- templates

GameObject* GetTemplate(const std::string& name, std::string* error) {
  // The cache owns the returned object. Its address survives later insertions, because the map
  // holds pointers, and ends with DestroyLoadState. Failed loads are not cached, so the next
  // request reads the file again.
  Engine& e = Engine::Current();
  auto& st = *e.loads_;
  auto it = st.templates.find(name);
  if (it != st.templates.end()) return it->second.get();
  // Build calls back into GetTemplate for nested templates, and a template enters the cache only
  // when finished, so one that contains itself would recurse without end. Depths 0 to 16 pass: 17
  // templates may be under construction at once, and the 18th is refused.
  if (st.templateDepth > 16) {
    if (error) *error = "templates nested too deep (a template that contains itself?)";
    return nullptr;
  }
  std::string rel = "templates/" + name + ".json";
  Value doc;
  std::string err;
  if (!Content::ReadValue(rel, doc, &err)) {
    if (error) *error = err;
    return nullptr;
  }
  const Value* obj = doc.IsObject() ? doc.Find("object") : nullptr;
  if (!obj) {
    if (error) *error = Content::PathOf(rel) + ": a template needs an \"object\"";
    return nullptr;
  }
  ++st.templateDepth;
  // Each template gets its own builder, so its references are looked up from its own root and not
  // among the objects of the document that uses it.
  SceneBuilder b(Content::PathOf(rel));
  std::unique_ptr<GameObject> root = b.Build(*obj, nullptr, "object");
  bool ok = root && b.ResolveReferences();
  --st.templateDepth;
  if (!ok) {
    if (error) *error = b.Message();
    return nullptr;
  }
  GameObject* raw = root.get();
  st.templates[name] = std::move(root);
  return raw;
}

// Loads and caches the template to find out, so a file that is present but fails to load also
// gives false.
bool TemplateExists(const std::string& name) { return GetTemplate(name) != nullptr; }

GameObject& SceneBuilder::AttachCopy(std::unique_ptr<GameObject> copy, Transform* parent) {
  Engine& e = Engine::Current();
  // The reference stays valid after `copy` is moved, since only ownership changes hands and the
  // object keeps its address.
  GameObject& go = *copy;
  Wake(go);
  if (parent) {
    GameObject& p = parent->gameObject();
    go.parent_ = &p;
    p.children_.push_back(std::move(copy));
    // Under a dormant parent nothing is propagated, as that tree is not live yet. Otherwise both
    // flags count: an active copy under an inactive parent starts inactive.
    if (!p.dormant_) e.Propagate(go, p.activeInHierarchy_ && go.activeSelf_);
  } else {
    e.AddRoot(*e.activeScene_, std::move(copy));
    e.Propagate(go, go.activeSelf_);
  }
  return go;
}

GameObject* Instantiate(const std::string& templateName, Transform* parent, std::string* error) {
  std::string err;
  GameObject* source = GetTemplate(templateName, &err);
  if (!source) {
    Log::Error("Instantiate '" + templateName + "': " + err);
    if (error) *error = err;
    return nullptr;
  }
  return &SceneBuilder::AttachCopy(SceneBuilder::CloneDormant(*source), parent);
}

GameObject& Instantiate(const GameObject& source, Transform* parent) {
  return SceneBuilder::AttachCopy(SceneBuilder::CloneDormant(source), parent);
}

GameObject& Instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent) {
  auto copy = SceneBuilder::CloneDormant(source);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  GameObject& go = SceneBuilder::AttachCopy(std::move(copy), parent);
  // Without a parent, local and world values coincide. With one, the arguments mean world values,
  // which need the parent link to be converted: under an unrotated, unscaled parent at x = 5,
  // position x = 7 must end as local x = 2.
  if (parent) {
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
  }
  return go;
}

// ---------------------------------------------------------------- scenes

std::unique_ptr<Engine::LoadState> SceneManager::CreateLoadState() { return std::make_unique<Engine::LoadState>(); }

// Drops queued loads without calling Finish on them. Listeners stay registered, so their ids can
// still be removed afterwards.
void SceneManager::DestroyLoadState(Engine& e) {
  if (!e.loads_) return;
  e.loads_->jobs.clear();
  e.loads_->deferred.clear();
  e.loads_->templates.clear();
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

// Looks only for the file; a scene that exists may still fail to load.
bool SceneManager::SceneExists(const std::string& name) {
  return std::filesystem::exists(Content::PathOf("scenes/" + name + ".json"));
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
  auto& st = *Engine::Current().loads_;
  int id = st.nextListener++;
  st.listeners[id] = std::move(fn);
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  // Lets an owner that outlives the engine remove its listener without effect.
  if (!Engine::HasCurrent()) return;
  Engine::Current().loads_->listeners.erase(id);
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
  if (done_) fn(*this);
  else completed_.push_back(std::move(fn));
}

// `done_` is set and the list moved out before the first call, so a callback that attaches another
// one gets it run at once and does not alter the list being walked.
void AsyncOperation::Finish() {
  done_ = true;
  auto fns = std::move(completed_);
  completed_.clear();
  for (auto& f : fns) f(*this);
}

namespace {

// One step of a job; returns true when it needs no more steps before activation.
bool StepJob(LoadJob& job, bool all) {
  // True also stands for failure, so callers must look at `op->failed()`. With `all` set, the
  // stages run through in one call; without it, a call does the reading or builds one root.
  if (job.stage == 0) {
    std::string rel = "scenes/" + job.name + ".json";
    job.file = Content::PathOf(rel);
    std::string err;
    if (!Content::ReadValue(rel, job.doc, &err)) {
      job.op->SetError(err);
      return true;
    }
    const Value* objs = job.doc.IsObject() ? job.doc.Find("objects") : nullptr;
    if (!objs || !objs->IsArray()) {
      job.op->SetError(job.file + ": a scene needs an \"objects\" array");
      return true;
    }
    // Kept in the job between steps, because it collects the roots and open references until the
    // last root is built.
    job.builder = std::make_unique<SceneBuilder>(job.file);
    job.stage = 1;
    job.op->SetProgress(0.05f);
    if (!all) return false;
  }
  if (job.stage == 1) {
    const Value& objs = *job.doc.Find("objects");
    // The body runs at least once, so an empty "objects" array goes straight to stage 2 and never
    // reaches the division below. With four roots, progress after the first is 0.05 + 0.85 * 1/4 =
    // 0.2625; the last one sets 0.9 instead.
    do {
      if (job.nextRoot < objs.Size()) {
        auto root = job.builder->Build(objs[job.nextRoot], nullptr, "objects[" + std::to_string(job.nextRoot) + "]");
        if (!root) {
          job.op->SetError(job.builder->Message());
          return true;
        }
        job.roots.push_back(std::move(root));
        ++job.nextRoot;
      }
      if (job.nextRoot >= objs.Size()) {
        if (!job.builder->ResolveReferences()) {
          job.op->SetError(job.builder->Message());
          return true;
        }
        job.stage = 2;
        job.op->SetProgress(0.9f);
        return true;
      }
      job.op->SetProgress(0.05f + 0.85f * static_cast<float>(job.nextRoot) / static_cast<float>(objs.Size()));
    } while (all);
    return false;
  }
  return true;
}

}  // namespace

void SceneManager::Advance(Engine& e) {
  auto& st = *e.loads_;
  // Loads asked for during this frame, in the order asked; one asked while activating these
  // (a new scene's creation hooks) waits for the next frame's end.
  std::vector<std::unique_ptr<LoadJob>> deferred = std::move(st.deferred);
  st.deferred.clear();
  // Each of these replaces the one before, so the scene asked for last is the one that remains.
  for (auto& job : deferred) e.ActivateScene(job->name, std::move(job->roots));
  // Only the front job is worked on, which keeps activations in the order of the requests. A
  // failed job is finished and the next one gets its turn in the same call.
  while (!st.jobs.empty()) {
    LoadJob& job = *st.jobs.front();
    if (job.op->failed() || job.stage < 2) {
      if (!job.op->failed()) StepJob(job, false);
      if (job.op->failed()) {
        Log::Error("Scene load failed: " + job.op->error());
        // The job leaves the queue before its callbacks run, so they find it gone if they start
        // another load, and `done` keeps the operation alive meanwhile.
        auto done = std::move(st.jobs.front());
        st.jobs.pop_front();
        done->op->Finish();
        continue;
      }
      if (job.stage < 2) return;  // more building next frame
    }
    // A held job also holds back those queued behind it.
    if (!job.op->allowSceneActivation) return;  // held at 0.9
    auto done = std::move(st.jobs.front());
    st.jobs.pop_front();
    // Activation comes before Finish, so completion callbacks already see the new scene.
    e.ActivateScene(done->name, std::move(done->roots));
    done->op->SetProgress(1.0f);
    done->op->Finish();
    return;  // one activation per frame
  }
}

// Nothing is read here. Even a missing file shows up only through the returned operation, once
// Advance has reached the job.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  Engine& e = Engine::Current();
  auto job = std::make_unique<LoadJob>();
  job->name = name;
  job->op = std::make_shared<AsyncOperation>();
  auto op = job->op;
  e.loads_->jobs.push_back(std::move(job));
  return op;
}

bool SceneManager::LoadScene(const std::string& name, std::string* error) {
  Engine& e = Engine::Current();
  LoadJob job;
  job.name = name;
  job.op = std::make_shared<AsyncOperation>();
  // Runs on a local job outside the queue, so earlier asynchronous loads do not delay it, and an
  // error returns before the loaded scenes are touched.
  StepJob(job, true);
  if (job.op->failed()) {
    Log::Error("Scene load failed: " + job.op->error());
    if (error) *error = job.op->error();
    return false;
  }
  if (e.inStep_) {
    // The frame may still walk the objects of the scene being replaced (contact dispatch,
    // the tick loop, a routine further down the list): they must live to its end.
    auto deferred = std::make_unique<LoadJob>();
    // Only name and roots are carried over, as Advance uses nothing else of a deferred job; this
    // one has no operation to finish.
    deferred->name = name;
    deferred->roots = std::move(job.roots);
    e.loads_->deferred.push_back(std::move(deferred));
    return true;
  }
  e.ActivateScene(name, std::move(job.roots));
  return true;
}

void Engine::ActivateScene(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots) {
  // Unload: everything not kept across scenes is destroyed now, with its hooks.
  for (auto& s : scenes_) {
    // The loop below ends only because DestroyNow takes the object out of `roots_`. It reads the
    // list afresh each time, from the back, so changes made by hooks are taken into account.
    s->loaded_ = false;
    while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
  }
  scenes_.clear();
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene& scene = *scenes_.back();
  // Switched before any new object wakes, so a parentless Instantiate from their hooks lands in
  // the new scene.
  activeScene_ = &scene;
  std::vector<GameObject*> added;
  for (auto& r : roots) {
    GameObject* raw = r.get();
    if (raw->keep_) AddRoot(*keptScene_, std::move(r));
    else AddRoot(scene, std::move(r));
    added.push_back(raw);
  }
  // The roots are all in place before the first one wakes. Waking one can run code that destroys
  // another, so they are held through Ref and skipped when gone.
  std::vector<Ref<GameObject>> refs(added.begin(), added.end());
  for (auto& r : refs) {
    GameObject* go = r.Get();
    if (!go) continue;
    SceneBuilder::Wake(*go);
    Propagate(*go, go->activeSelf_);
  }
  // Iterates over a copy, so listeners may add or remove entries: one added now waits for the next
  // activation, one removed now is still called this time.
  auto listeners = loads_->listeners;
  for (auto& [id, fn] : listeners) fn(scene);
}

}  // namespace engine
