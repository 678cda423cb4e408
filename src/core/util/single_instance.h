// A piece of the game's state that lives once in the program, such as a manager or the session. Each is made
// on first use; all of them can be ended together, the last made first, and the next use then makes a fresh
// one, which is how a test leaves the program as it found it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace single_instance {

// Ends every instance made so far, the last made first. What an ending instance uses again is made afresh and
// ended in turn.
void endAll();

// Puts back a value that is no instance of its own, such as a class's static member, each time `endAll` has
// ended every instance. Called from the initialiser of a namespace-scope constant in the value's own file.
bool resetWithAll(void (*reset)());

namespace detail {

class Held {
public:
    virtual void end() = 0;
    // Whether `endAll` knows of it.
    bool listed = false;

protected:
    ~Held() = default;
};

// Called once an instance is made, so that `endAll` ends it.
void made(Held& held);

} // namespace detail
} // namespace single_instance

template <class T>
class SingleInstance final : single_instance::detail::Held {
public:
    using Maker = std::function<std::shared_ptr<T>()>;
    // WhenSet holds nothing until `set`, and takes no maker.
    enum class Made { Now, OnFirstUse, WhenSet };

    // Made now by default: a holder that is a function's static then ends after what the instance itself used
    // while it was made, as a plain static would.
    explicit SingleInstance(Maker make, Made when = Made::Now) : m_make(std::move(make)) {
        if (when == Made::Now) {
            get();
        }
    }
    // A class whose constructor is private names this holder its friend.
    SingleInstance() : SingleInstance(&makeDefault) {}
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() = default;

    T& get() {
        if (!m_instance) {
            set(m_make());
        }
        return *m_instance;
    }
    static std::shared_ptr<T> makeDefault() { return std::shared_ptr<T>(new T()); }

    // The instance, if there is one, without making it.
    T* find() const { return m_instance.get(); }
    void set(std::shared_ptr<T> instance) {
        m_instance = std::move(instance);
        if (!listed) {
            listed = true;
            single_instance::detail::made(*this);
        }
    }
    // Ends this one alone; the next use makes it again.
    void end() override {
        // Taken out first, so that what the ending instance does finds no half-ended one.
        std::shared_ptr<T> ending = std::exchange(m_instance, nullptr);
        ending.reset();
    }

private:
    Maker m_make;
    std::shared_ptr<T> m_instance;
};
