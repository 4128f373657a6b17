#include "testing/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>

// GCC names the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif

#ifdef VELMORA_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace test {
namespace {

constexpr std::size_t stackSize = 8 << 20;

/// The fiber that is being entered; makecontext cannot pass a pointer.
Fiber* entering = nullptr;

// The address sanitizer has to be told of every change of stack, and that a stack left behind by a fiber that never
// returned holds nothing: the next fiber's stack may be mapped at the same place.
#ifdef VELMORA_ASAN
constexpr auto leavingStack = __sanitizer_start_switch_fiber;
constexpr auto arrivedOnStack = __sanitizer_finish_switch_fiber;
void forgetStack(void* stack, std::size_t size) {
    __asan_unpoison_memory_region(stack, size);
}
#else
void leavingStack(void**, const void*, std::size_t) {}
void arrivedOnStack(void*, const void**, std::size_t*) {}
void forgetStack(void*, std::size_t) {}
#endif

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      stack_(mmap(nullptr, stackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)) {
    if (stack_ == MAP_FAILED) throw std::bad_alloc();
    getcontext(&own_);
    own_.uc_stack.ss_sp = stack_;
    own_.uc_stack.ss_size = stackSize;
    own_.uc_link = &caller_;
    makecontext(&own_, enter, 0);
}

Fiber::~Fiber() {
    forgetStack(stack_, stackSize);
    munmap(stack_, stackSize);
}

void Fiber::enter() {
    Fiber& fiber = *entering;
    arrivedOnStack(nullptr, &fiber.callerStack_, &fiber.callerStackSize_);
    try {
        fiber.body_();
    } catch (...) {
        fiber.failure_ = std::current_exception();
    }
    fiber.ended_ = true;
    leavingStack(nullptr, fiber.callerStack_, fiber.callerStackSize_);
}

void Fiber::resume() {
    if (ended_) return;
    entering = this;
    void* frames = nullptr;
    leavingStack(&frames, stack_, stackSize);
    swapcontext(&caller_, &own_);
    arrivedOnStack(frames, nullptr, nullptr);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Fiber::yield() {
    void* frames = nullptr;
    leavingStack(&frames, callerStack_, callerStackSize_);
    swapcontext(&own_, &caller_);
    arrivedOnStack(frames, &callerStack_, &callerStackSize_);
}

}  // namespace test
