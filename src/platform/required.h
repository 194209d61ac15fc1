#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vemiro
{

// A function one window must give another through an interface struct. It has no default
// constructor, so an aggregate initialiser that leaves it out does not compile, and it refuses an
// empty callable (an empty std::function, a null function pointer) the moment it is built: an
// interface can never be left with a function that fails only when it is first called.
template <class Signature> class Required;

template <class R, class... Args> class Required<R(Args...)>
{
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Required> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) Required(F&& function)
        : function_(std::forward<F>(function))
    {
        if (!function_)
            throw std::invalid_argument("an interface function was given an empty callable");
    }

    R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

private:
    std::function<R(Args...)> function_;
};

} // namespace vemiro
