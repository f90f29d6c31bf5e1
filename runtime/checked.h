#pragma once

#include <utility>
#include <variant>

namespace peerwise {

// Which side of the target range a result fell off.
enum class Overflow { AboveRange, BelowRange };

// The result of an operation that can overflow: either a value or the overflow that
// happened instead. Nothing wraps silently; the caller has to look before it takes the value.
template <typename T>
class [[nodiscard]] Checked
{
public:
    constexpr Checked(T value) : m_result(std::move(value)) {}
    constexpr Checked(Overflow overflow) : m_result(overflow) {}

    constexpr bool ok() const { return std::holds_alternative<T>(m_result); }
    constexpr explicit operator bool() const { return ok(); }

    // Only valid when ok().
    constexpr const T &value() const & { return std::get<T>(m_result); }
    // By value, so that a loop over the value of a temporary result holds no dangling reference.
    constexpr T value() && { return std::get<T>(std::move(m_result)); }
    // Only valid when !ok().
    constexpr Overflow overflow() const { return std::get<Overflow>(m_result); }

    constexpr bool operator==(const Checked &) const = default;

private:
    std::variant<T, Overflow> m_result;
};

} // namespace peerwise
