#pragma once

#include <memory>

namespace engine {

// Base of everything a scene owns (objects and components). It carries a life
// token so that non-owning handles (Ref) can tell when their target is gone.
class Object {
  public:
    Object() : _life(std::make_shared<char>(0)) {}
    Object(const Object&) : _life(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<char> LifeToken() const { return _life; }

  protected:
    // Called when the object is destroyed; handles see it as gone from then on.
    void EndLife() { _life.reset(); }

  private:
    std::shared_ptr<char> _life;
};

// A non-owning handle that reads as null once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _ptr(p) {
        if (p) _life = static_cast<const Object*>(p)->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

  private:
    T* _ptr = nullptr;
    std::weak_ptr<char> _life;
};

}  // namespace engine
