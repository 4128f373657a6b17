#pragma once

#include <ucontext.h>

#include <cstddef>
#include <exception>
#include <functional>

namespace test {

/// Runs a function on a stack of its own and in turns with the caller, in one thread, as the toolkit demands.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it yields or ends. What it throws is thrown from here.
    void resume();
    /// Called by the body: goes back to the caller of resume.
    void yield();
    bool ended() const { return ended_; }

private:
    static void enter();

    std::function<void()> body_;
    void* stack_;
    ucontext_t own_{};
    ucontext_t caller_{};
    const void* callerStack_ = nullptr;
    std::size_t callerStackSize_ = 0;
    std::exception_ptr failure_;
    bool ended_ = false;
};

}  // namespace test
