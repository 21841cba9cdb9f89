// Component types register their name and their editor-set fields once, so that content
// documents can name them and template copies can copy their current values:
//
//   class Door : public engine::Component {
//    public:
//     float openTime = 1;
//     engine::Ref<engine::GameObject> frame;
//     static void Describe(engine::Fields<Door>& f) { f("openTime", &Door::openTime); f("frame", &Door::frame); }
//   };
//   ENGINE_REGISTER_COMPONENT(Door)   // in Door.cpp
//
// Plain structs with the same static Describe can be fields (and vector elements) too.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace engine {

// Resolves references while a document is read: paths are collected and filled in once every
// object of the document exists.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Records that `slot` must point at the object at `path` (document-relative).
  virtual void DeferObject(const std::string& path, std::function<bool(GameObject*)> assign) = 0;
  void Error(const std::string& message) {
    if (error.empty()) error = message;
  }
  std::string error;
  std::string where;  // field path for messages
};

// Maps references from a source hierarchy onto its copy.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  virtual Object* Map(Object* source) const = 0;
};

template <class M, class = void>
struct FieldCodec;  // Read(const Value&, M&, ReadContext&) -> bool; Write(const M&) -> Value; Copy(const M&, M&, const CopyContext&)

template <class S>
class Fields;

template <class S, class = void>
struct HasDescribe : std::false_type {};
template <class S>
struct HasDescribe<S, std::void_t<decltype(S::Describe(std::declval<Fields<S>&>()))>> : std::true_type {};

// One field of a described type, erased to work on an object given as void*.
struct FieldInfo {
  std::string name;
  std::function<bool(void*, const Value&, ReadContext&)> read;
  std::function<Value(const void*)> write;
  std::function<void(const void*, void*, const CopyContext&)> copy;
};

template <class S>
class Fields {
 public:
  // `B` is S or one of its bases, so a derived type can list inherited fields; a base that
  // has fields of its own offers `template <class S> static void Describe(Fields<S>&)`.
  template <class M, class B>
  Fields& operator()(const char* name, M B::*member) {
    static_assert(std::is_base_of_v<B, S>, "field of an unrelated type");
    FieldInfo f;
    f.name = name;
    f.read = [member](void* obj, const Value& v, ReadContext& ctx) {
      return FieldCodec<M>::Read(v, static_cast<B*>(static_cast<S*>(obj))->*member, ctx);
    };
    f.write = [member](const void* obj) {
      return FieldCodec<M>::Write(static_cast<const B*>(static_cast<const S*>(obj))->*member);
    };
    f.copy = [member](const void* src, void* dst, const CopyContext& ctx) {
      FieldCodec<M>::Copy(static_cast<const B*>(static_cast<const S*>(src))->*member,
                          static_cast<B*>(static_cast<S*>(dst))->*member, ctx);
    };
    list.push_back(std::move(f));
    return *this;
  }
  std::vector<FieldInfo> list;
};

template <class S>
const std::vector<FieldInfo>& DescribedFields() {
  static const std::vector<FieldInfo> fields = [] {
    Fields<S> f;
    if constexpr (HasDescribe<S>::value) S::Describe(f);
    return f.list;
  }();
  return fields;
}

// Reads a described object's members from a JSON object; unknown members are errors.
bool ReadDescribed(const std::vector<FieldInfo>& fields, void* obj, const Value& v, ReadContext& ctx);
Value WriteDescribed(const std::vector<FieldInfo>& fields, const void* obj);

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  // The component as the void* its fields expect (the most-derived object).
  void* (*cast)(Component*) = nullptr;
  const void* (*constCast)(const Component*) = nullptr;
  const std::vector<FieldInfo>* fields = nullptr;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <class T>
  bool Register(const char* name) {
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    t.cast = [](Component* c) -> void* { return static_cast<T*>(c); };
    t.constCast = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
    t.fields = &DescribedFields<T>();
    Add(std::move(t));
    return true;
  }

  const ComponentType* Find(const std::string& name) const;
  const ComponentType* Find(const std::type_info& type) const;

 private:
  void Add(ComponentType t);
  std::map<std::string, std::unique_ptr<ComponentType>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

#define ENGINE_REGISTER_COMPONENT(Type) \
  static const bool engineRegistered_##Type [[maybe_unused]] = ::engine::TypeRegistry::Get().Register<Type>(#Type);

// ---- codecs ----

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const Value& v, M& out, ReadContext& ctx) {
    if (!v.IsNumber()) {
      ctx.Error("expected a number, found " + std::string(Value::TypeName(v.GetType())));
      return false;
    }
    out = static_cast<M>(v.AsNumber());
    return true;
  }
  static Value Write(const M& m) {
    if constexpr (std::is_integral_v<M>) return Value(static_cast<int64_t>(m));
    else return Value(static_cast<double>(m));
  }
  static void Copy(const M& s, M& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Value& v, bool& out, ReadContext& ctx) {
    if (v.IsBool()) { out = v.AsBool(); return true; }
    if (v.IsNumber()) { out = v.AsNumber() != 0; return true; }
    ctx.Error("expected a bool, found " + std::string(Value::TypeName(v.GetType())));
    return false;
  }
  static Value Write(const bool& b) { return Value(b); }
  static void Copy(const bool& s, bool& d, const CopyContext&) { d = s; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
  static bool Read(const Value& v, M& out, ReadContext& ctx) {
    if (!v.IsNumber()) {
      ctx.Error("expected an enum number, found " + std::string(Value::TypeName(v.GetType())));
      return false;
    }
    out = static_cast<M>(static_cast<std::underlying_type_t<M>>(v.AsNumber()));
    return true;
  }
  static Value Write(const M& m) { return Value(static_cast<int64_t>(m)); }
  static void Copy(const M& s, M& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Value& v, std::string& out, ReadContext& ctx) {
    if (!v.IsString()) {
      ctx.Error("expected a string, found " + std::string(Value::TypeName(v.GetType())));
      return false;
    }
    out = v.AsString();
    return true;
  }
  static Value Write(const std::string& s) { return Value(s); }
  static void Copy(const std::string& s, std::string& d, const CopyContext&) { d = s; }
};

bool ReadFloats(const Value& v, float* out, size_t n, ReadContext& ctx);

template <>
struct FieldCodec<Vec2> {
  static bool Read(const Value& v, Vec2& out, ReadContext& ctx) { return ReadFloats(v, &out.x, 2, ctx); }
  static Value Write(const Vec2& m);
  static void Copy(const Vec2& s, Vec2& d, const CopyContext&) { d = s; }
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const Value& v, Vec3& out, ReadContext& ctx) { return ReadFloats(v, &out.x, 3, ctx); }
  static Value Write(const Vec3& m);
  static void Copy(const Vec3& s, Vec3& d, const CopyContext&) { d = s; }
};
// Quaternions are written as Euler angles [x, y, z] in degrees; [x, y, z, w] is read too.
template <>
struct FieldCodec<Quat> {
  static bool Read(const Value& v, Quat& out, ReadContext& ctx);
  static Value Write(const Quat& m);
  static void Copy(const Quat& s, Quat& d, const CopyContext&) { d = s; }
};
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
  static bool Read(const Value& v, Color& out, ReadContext& ctx);
  static Value Write(const Color& m);
  static void Copy(const Color& s, Color& d, const CopyContext&) { d = s; }
};
template <>
struct FieldCodec<Rect> {
  static bool Read(const Value& v, Rect& out, ReadContext& ctx) { return ReadFloats(v, &out.x, 4, ctx); }
  static Value Write(const Rect& m);
  static void Copy(const Rect& s, Rect& d, const CopyContext&) { d = s; }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  static bool Read(const Value& v, std::vector<M>& out, ReadContext& ctx) {
    if (!v.IsArray()) {
      ctx.Error("expected an array, found " + std::string(Value::TypeName(v.GetType())));
      return false;
    }
    out.clear();
    out.resize(v.Size());
    for (size_t i = 0; i < v.Size(); ++i) {
      std::string saved = ctx.where;
      ctx.where += "[" + std::to_string(i) + "]";
      bool ok = FieldCodec<M>::Read(v[i], out[i], ctx);
      if (!ok) return false;
      ctx.where = saved;
    }
    return true;
  }
  static Value Write(const std::vector<M>& m) {
    Value a = Value::MakeArray();
    for (const auto& e : m) a.Push(FieldCodec<M>::Write(e));
    return a;
  }
  static void Copy(const std::vector<M>& s, std::vector<M>& d, const CopyContext& ctx) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<M>::Copy(s[i], d[i], ctx);
  }
};

// A reference to an object of the document: {"ref": "Root/Child"} or null. For Ref<SomeComponent>
// the component of that type on the object is taken.
template <class C>
struct FieldCodec<Ref<C>> {
  static_assert(std::is_base_of_v<Object, C>, "references point at game objects or components");
  static bool Read(const Value& v, Ref<C>& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out.Reset();
      return true;
    }
    const Value* path = v.IsObject() ? v.Find("ref") : nullptr;
    if (!path || !path->IsString()) {
      ctx.Error("expected {\"ref\": \"path\"} or null");
      return false;
    }
    Ref<C>* slot = &out;
    std::string p = path->AsString();
    ctx.DeferObject(p, [slot](GameObject* go) {
      if (!go) return false;
      if constexpr (std::is_same_v<C, GameObject>) {
        *slot = Ref<C>(go);
        return true;
      } else {
        C* c = go->GetComponent<C>();
        *slot = Ref<C>(c);
        return c != nullptr;
      }
    });
    return true;
  }
  static Value Write(const Ref<C>& r) {
    if (!r) return Value();
    Value o = Value::MakeObject();
    o.Set("ref", Value(PathOf(r.Get())));
    return o;
  }
  static void Copy(const Ref<C>& s, Ref<C>& d, const CopyContext& ctx) {
    d = Ref<C>(static_cast<C*>(ctx.Map(s.Get())));
  }

 private:
  static std::string PathOf(const C* c) {
    if constexpr (std::is_same_v<C, GameObject>) return ObjectPath(*c);
    else return ObjectPath(c->gameObject());
  }
  static std::string ObjectPath(const GameObject& go) {
    std::string p = go.name();
    for (GameObject* o = go.Parent(); o; o = o->Parent()) p = o->name() + "/" + p;
    return p;
  }
};

// Nested plain structs with a static Describe.
template <class S>
struct FieldCodec<S, std::enable_if_t<HasDescribe<S>::value && !std::is_base_of_v<Component, S>>> {
  static bool Read(const Value& v, S& out, ReadContext& ctx) { return ReadDescribed(DescribedFields<S>(), &out, v, ctx); }
  static Value Write(const S& s) { return WriteDescribed(DescribedFields<S>(), &s); }
  static void Copy(const S& s, S& d, const CopyContext& ctx) {
    for (const auto& f : DescribedFields<S>()) f.copy(&s, &d, ctx);
  }
};

}  // namespace engine
