#pragma once
#include <memory>

namespace eng {

// A weak handle to an engine-owned thing (object or behaviour). It reads as
// gone once the engine has destroyed what it points at; it never dangles.
// The engine's things live and go on the game thread, so reading one only
// asks whether it is gone (a count read) and gives the pointer kept beside:
// no shared owner is made and dropped at every read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p), raw_(p.get()) {}
  template <class U>
  Ref(const Ref<U>& other) : p_(other.weak()), raw_(other.raw_) {}

  T* get() const { return p_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !p_.expired(); }
  bool operator==(const Ref& o) const { return !p_.owner_before(o.p_) && !o.p_.owner_before(p_); }
  bool operator==(const T* o) const { return get() == o; }
  const std::weak_ptr<T>& weak() const { return p_; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<T> p_;
  T* raw_ = nullptr;
};

}  // namespace eng
