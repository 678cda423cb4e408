// A library opened while the game runs instead of linked into it, so that the start neither loads it and
// what it brings along nor looks up their symbols: the start waits for what the first frame needs alone.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the library by its file name, as the dynamic linker finds it; kept open to the end of the
    // program, whose exit handlers may still call it.
    explicit SharedLibrary(const char* name);

    bool isOpen() const { return m_handle != nullptr; }
    // Why it could not be opened, or why the last symbol was not found.
    const std::string& problem() const { return m_problem; }

    // Sets the function to the library's symbol of that name; false, leaving it null, when there is none.
    template <typename Function>
    bool find(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(address(symbol));
        return function != nullptr;
    }

private:
    void* address(const char* symbol);

    void* m_handle = nullptr;
    std::string m_problem;
};

} // namespace engine
