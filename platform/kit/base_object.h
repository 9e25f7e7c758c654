#pragma once

#include <cstdint>
#include <utility>

// An object of the drawing kit. It starts with one reference and goes with its last.
// Like all of the kit, for one thread at a time.
class CBaseObject {
 public:
  CBaseObject() = default;
  CBaseObject(const CBaseObject&) = delete;
  CBaseObject& operator=(const CBaseObject&) = delete;

  void remember() { ++references_; }
  void forget();

 protected:
  virtual ~CBaseObject() = default;

 private:
  int32_t references_ = 1;
};

// Holds one reference to a kit object, or none.
template <class Object>
class TCounted {
 public:
  TCounted() = default;
  explicit TCounted(Object* object) : object_(object) {
    if (object_) object_->remember();
  }
  TCounted(const TCounted& other) : TCounted(other.object_) {}
  TCounted(TCounted&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~TCounted() { reset(); }

  TCounted& operator=(TCounted other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // A new object, whose first reference is the one held.
  template <class... Args>
  static TCounted make(Args&&... args) {
    TCounted counted;
    counted.object_ = new Object(std::forward<Args>(args)...);
    return counted;
  }

  void reset() {
    if (object_) std::exchange(object_, nullptr)->forget();
  }

  Object* get() const { return object_; }
  Object* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Object* object_ = nullptr;
};
