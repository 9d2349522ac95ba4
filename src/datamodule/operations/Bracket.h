#pragma once
#include <functional>
#include <utility>

namespace dm::ops {

// Runs `end` when the scope closes, also when the work inside ends with an error,
// so a grid never stays detached or frozen after a failed command.
class Bracket {
public:
    Bracket(const std::function<void()>& begin, std::function<void()> end) : end_(std::move(end)) { begin(); }
    ~Bracket()
    {
        try {
            end_();
        } catch (...) {
        }
    }
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;

private:
    std::function<void()> end_;
};

} // namespace dm::ops
