/*
 * Keeps the table of component types, and reads and writes described objects through their
 * type-erased field lists. A lookup by name or by C++ type yields a ComponentType, whose fields
 * ReadDescribed and WriteDescribed then apply to a void* object. The codecs turn math types into
 * number arrays, and they report failures through the shared ReadContext, which keeps the first
 * error and the path where reading stopped.
 */
#include "platform/engine/TypeRegistry.h"

namespace engine {

TypeRegistry& TypeRegistry::Get() {
  // Built on first use, so registrations run by static initializers in other source files find it
  // ready whatever their order.
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Add(ComponentType t) {
  auto owned = std::make_unique<ComponentType>(std::move(t));
  // byType_ only borrows the entry that byName_ owns. The pointer is taken before the move, and
  // the heap address does not change when ownership passes.
  ComponentType* raw = owned.get();
  byType_[raw->type] = raw;
  byName_[raw->name] = std::move(owned);
}

const ComponentType* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(const std::type_info& type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* FindComponentType(const std::type_info& type) { return TypeRegistry::Get().Find(type); }

bool ReadDescribed(const std::vector<FieldInfo>& fields, void* obj, const Value& v, ReadContext& ctx) {
  if (!v.IsObject()) {
    ctx.Error("expected an object, found " + std::string(Value::TypeName(v.GetType())));
    return false;
  }
  std::string base = ctx.where;
  for (const auto& m : v.Members()) {
    // The path grows with nesting, such as "door.frame". It is restored only on success, so after
    // a failure it still names the offending field.
    ctx.where = base + "." + m.first;
    const FieldInfo* f = nullptr;
    for (const auto& fi : fields)
      if (fi.name == m.first) {
        f = &fi;
        break;
      }
    if (!f) {
      ctx.Error("unknown field '" + m.first + "'");
      return false;
    }
    // Members are applied in document order. Fields the document leaves out keep their values, and
    // those read before a failure stay changed.
    if (!f->read(obj, m.second, ctx)) return false;
  }
  ctx.where = base;
  return true;
}

Value WriteDescribed(const std::vector<FieldInfo>& fields, const void* obj) {
  Value o = Value::MakeObject();
  for (const auto& f : fields) o.Set(f.name, f.write(obj));
  return o;
}

bool ReadFloats(const Value& v, float* out, size_t n, ReadContext& ctx) {
  if (!v.IsArray() || v.Size() != n) {
    ctx.Error("expected an array of " + std::to_string(n) + " numbers");
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!v[i].IsNumber()) {
      ctx.Error("expected an array of " + std::to_string(n) + " numbers");
      return false;
    }
    // Numbers are stored as they are checked, so a bad element leaves the earlier ones already
    // written to `out`.
    out[i] = static_cast<float>(v[i].AsNumber());
  }
  return true;
}

namespace {
Value Floats(const float* f, size_t n) {
  Value a = Value::MakeArray();
  for (size_t i = 0; i < n; ++i) a.Push(Value(static_cast<double>(f[i])));
  return a;
}
}  // namespace

Value FieldCodec<Vec2>::Write(const Vec2& m) { return Floats(&m.x, 2); }
Value FieldCodec<Vec3>::Write(const Vec3& m) { return Floats(&m.x, 3); }
Value FieldCodec<Rect>::Write(const Rect& m) { return Floats(&m.x, 4); }

bool FieldCodec<Quat>::Read(const Value& v, Quat& out, ReadContext& ctx) {
  if (v.IsArray() && v.Size() == 4) {
    float q[4];
    if (!ReadFloats(v, q, 4, ctx)) return false;
    // Typed-in components are rarely of unit length, so they are normalized before use as a
    // rotation.
    out = Quat{q[0], q[1], q[2], q[3]}.Normalized();
    return true;
  }
  Vec3 e;
  if (!ReadFloats(v, &e.x, 3, ctx)) return false;
  out = Quat::Euler(e);
  return true;
}

Value FieldCodec<Quat>::Write(const Quat& m) {
  // Writing uses the three-angle form even if four numbers were read.
  Vec3 e = m.EulerAngles();
  return Floats(&e.x, 3);
}

bool FieldCodec<Color>::Read(const Value& v, Color& out, ReadContext& ctx) {
  if (v.IsString()) {
    if (Color::FromHex(v.AsString().c_str(), out)) return true;
    ctx.Error("bad colour '" + v.AsString() + "'");
    return false;
  }
  if (v.IsArray() && (v.Size() == 3 || v.Size() == 4)) {
    // Alpha is preset to 1, so [1, 0, 0] reads as opaque red.
    float c[4] = {1, 1, 1, 1};
    if (!ReadFloats(v, c, v.Size(), ctx)) return false;
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
  }
  ctx.Error("expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
  return false;
}

Value FieldCodec<Color>::Write(const Color& m) { return Floats(&m.r, 4); }

}  // namespace engine
