#pragma once

// What kept a plain layer from doing what it was asked, as the user is told: the kind of
// trouble, the file it concerns (empty when none), and the whole message, naming the file. The
// command line turns a problem into its message and exit status in one place (tools/cli_support).

#include <string>
#include <utility>
#include <variant>

struct Problem {
    // kBadRequest: what was asked cannot be answered as it stands (a clue without words).
    enum class Kind { kCannotOpen, kDamaged, kCannotRead, kCannotWrite, kBadRequest };
    Kind kind = Kind::kCannotOpen;
    std::string file;
    std::string message;
};

// A value, or the problem that kept it from being made.
template <typename T> class Outcome {
public:
    Outcome(T value) : m_value(std::move(value)) {}           // NOLINT(google-explicit-constructor)
    Outcome(Problem problem) : m_value(std::move(problem)) {} // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return std::holds_alternative<T>(m_value); }
    T& operator*() { return std::get<T>(m_value); }
    const T& operator*() const { return std::get<T>(m_value); }
    T* operator->() { return &std::get<T>(m_value); }
    const T* operator->() const { return &std::get<T>(m_value); }
    [[nodiscard]] const Problem& GetProblem() const { return std::get<Problem>(m_value); }

private:
    std::variant<T, Problem> m_value;
};
