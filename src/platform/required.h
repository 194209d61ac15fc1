#pragma once

#include <cstddef>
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

static_assert(!std::is_default_constructible_v<Required<void()>>);

namespace required_detail
{

// Stands for an initialiser of any element of an aggregate.
struct AnyElement {
    template <class T> operator T() const;
};

// Stands for the initialiser of an element that needs none: it converts only to a type that can
// be built from nothing.
struct NothingGiven {
    template <class T>
    requires std::is_default_constructible_v<T>
    operator T() const;
};

template <class T, class... Given>
concept initialisedFrom = requires(Given... given)
{
    T{given...};
};

template <class T, std::size_t... Before, std::size_t... After>
constexpr bool leftOutAt(std::index_sequence<Before...>, std::index_sequence<After...>)
{
    return initialisedFrom<T, decltype((void(Before), AnyElement{}))..., NothingGiven,
                           decltype((void(After), AnyElement{}))...>;
}

// The number of elements of the aggregate (its bases, then its members): the most initialisers
// it takes.
template <class T, std::size_t Tried = 32> constexpr std::size_t elementCount()
{
    if constexpr (Tried == 0)
        return 0;
    else if constexpr ([]<std::size_t... I>(std::index_sequence<I...>) {
                           return initialisedFrom<T, decltype((void(I), AnyElement{}))...>;
                       }(std::make_index_sequence<Tried>{}))
        return Tried;
    else
        return elementCount<T, Tried - 1>();
}

template <class T, std::size_t... I>
constexpr bool noElementBuiltFromNothing(std::index_sequence<I...>)
{
    constexpr std::size_t count = sizeof...(I);
    return (
        !leftOutAt<T>(std::make_index_sequence<I>{}, std::make_index_sequence<count - 1 - I>{}) &&
        ...);
}

} // namespace required_detail

// Whether an interface struct must be given every element: no base and no member of it can be
// built from nothing, so that an initialiser leaving any of them out, first, last or in the
// middle, does not compile. A plain std::function, a number or a pointer among the members makes
// it false. Each interface struct asserts it beside its declaration; a base is an element here,
// and asserts it for its own members.
template <class T>
concept RequiresEveryElement = std::is_aggregate_v<T> &&(required_detail::elementCount<T>() > 0) &&
                               required_detail::noElementBuiltFromNothing<T>(
                                   std::make_index_sequence<required_detail::elementCount<T>()>{});

} // namespace vemiro
