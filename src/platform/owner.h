#pragma once

#include <functional>
#include <memory>
#include <utility>

// Nothing outlives its owner: every timer, tween, listener and reply is registered with an Owner and dies with it.
namespace quorvale::platform {

// Tells whether an Owner is still there.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
};

// Derive from it to own callbacks, or hold one as a member for a group of callbacks that can be cancelled together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const { return Lifetime(token_); }
    bool alive() const { return token_ != nullptr; }

    // Drops everything registered so far; what is registered afterwards lives on.
    void cancelAll() {
        if (alive()) token_ = std::make_shared<char>();
    }

protected:
    // Drops everything, and whatever is registered from now on.
    void retire() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A function that does nothing once its owner has gone.
template <typename... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function) : lifetime_(owner.lifetime()), function_(std::move(function)) {}

    bool alive() const { return lifetime_.alive(); }

    void operator()(Args... args) const {
        if (alive()) function_(std::forward<Args>(args)...);
    }

private:
    Lifetime lifetime_;
    Function function_;
};

// A pointer to an Owner (a node, a window) that becomes null when that has gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}

    T* get() const { return lifetime_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace quorvale::platform
