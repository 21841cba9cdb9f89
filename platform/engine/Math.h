// Vector, quaternion and colour types of the engine layer.
// Conventions: Y is up, Z is forward, left-handed; Euler angles are degrees applied Z, then X, then Y,
// which is what the game's rotations (look rotation, yaw-only turns) were written against.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance.
  constexpr bool operator==(const Vec2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Vectors of length 1e-5 or less become zero, so the result is not always of unit length.
  Vec2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  // t is not clamped, unlike in Mathf::Lerp, so values outside [0, 1] extrapolate.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Yields zero for lengths up to 1e-5; Quat::LookRotation relies on this to detect unusable
  // directions.
  Vec3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vec3{}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the sign. Right cross Up is Forward, and Up
  // cross Forward is Right.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta) {
    Vec3 d = to - from;
    float m = d.Magnitude();
    // Lands exactly on the target once it is within reach, so it does not overshoot: from 0
    // towards 10 on one axis with a step of 3 gives 3. The tiny-length test avoids dividing by
    // zero when both points coincide.
    return (m <= maxDelta || m < 1e-6f) ? to : from + d / m * maxDelta;
  }
  // Unsigned angle in degrees.
  static float Angle(Vec3 a, Vec3 b) {
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A zero-length vector has no direction, so the angle is reported as 0 instead of dividing by
    // zero.
    if (d < 1e-12f) return 0;
    // The clamp absorbs rounding that would otherwise make acos return NaN for parallel vectors.
    return std::acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
  }
};

// A rotation stored as axis times sine of the half angle in x, y, z and the cosine of the half
// angle in w. The default value is the identity. Rotating vectors and measuring angles assume unit
// length, which the plain constructor does not enforce.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  // Exact comparison by component, so q and -q differ here although they rotate alike; Angle()
  // treats them as equal.
  constexpr bool operator==(const Quat&) const = default;

  // Combines two rotations; the right operand is applied first, so a * b turns by b and then by a.
  constexpr Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates the vector with two cross products instead of a full quaternion sandwich; correct only
  // for a unit quaternion. A turn of 90 degrees about Up takes Forward to Right.
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
  }
  // Equals the inverse only at unit length; Inverse() also divides by the squared length.
  constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
  Quat Inverse() const {
    float n = x * x + y * y + z * z + w * w;
    return n > 0 ? Quat{-x / n, -y / n, -z / n, w / n} : Identity();
  }
  // A quaternion of almost no length becomes the identity, so callers get a usable rotation.
  Quat Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-9f ? Quat{x / n, y / n, z / n, w / n} : Identity();
  }
  // The axis may have any length above 1e-5, since it is normalised here; shorter ones become zero
  // and lose the rotation axis.
  static Quat AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Degrees, applied Z then X then Y.
  static Quat Euler(float ex, float ey, float ez) {
    // Multiplication applies the rightmost factor first, which is why Z stands last.
    return AngleAxis(ey, Vec3::Up()) * AngleAxis(ex, Vec3::Right()) * AngleAxis(ez, Vec3::Forward());
  }
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  // Angles in [0, 360), the inverse of Euler().
  Vec3 EulerAngles() const;
  // Turns Forward onto the given direction, with Up as close to `up` as that allows. A zero
  // direction gives the identity.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  // The shortest turn that takes one direction to the other; lengths are ignored.
  static Quat FromToRotation(Vec3 from, Vec3 to);
  // Clamps t to [0, 1] and follows the shorter arc.
  static Quat Slerp(Quat a, Quat b, float t);
  // Unsigned, in degrees from 0 to 180; expects unit quaternions.
  static float Angle(Quat a, Quat b);
  // Turns by at most maxDegrees and stops at the target; a negative limit leaves a rotation that
  // is still apart where it is.
  static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
};

// Components nominally run from 0 to 1 but are not clamped. The default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false leaves `out` as it was.
  static bool FromHex(const char* text, Color& out);
  // Dividing by 255 maps the full byte range onto [0, 1], so 255 gives exactly 1 and 128 about
  // 0.502.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the shared edge of two neighbours is in both. A
  // negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
// lo must not exceed hi, as std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works on a descending range: from 10 to 0, the value 2.5 gives 0.75. Equal ends give 0
// instead of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Moves c towards t by at most d and snaps to t within that distance: 5 towards 2 by 1 gives 4.
inline float MoveTowards(float c, float t, float d) { return std::fabs(t - c) <= d ? t : c + (t > c ? d : -d); }
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000, and has a floor near 9.5e-7 so
  // that values around zero can still match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
// Rounds halves to the nearest even integer.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds towards negative infinity, so -1.5 gives -2 where a plain cast gives -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Wraps negatives upwards: -30 with length 360 gives 330. Length must be positive; the clamp holds
// rounding errors inside the range.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
// The signed shorter turn from a to b, in (-180, 180]: 350 to 10 gives 20, and 10 to 350 gives
// -20.
inline float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
}  // namespace Mathf

}  // namespace engine
