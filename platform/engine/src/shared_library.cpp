#include "shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* name) {
    // Local, so that its symbols do not lengthen every later look-up in the program.
    m_handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* error = dlerror();
        m_problem = error != nullptr ? error : std::string("cannot open ") + name;
    }
}

void* SharedLibrary::address(const char* symbol) {
    if (m_handle == nullptr) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(m_handle, symbol);
    if (found == nullptr) {
        const char* error = dlerror();
        m_problem = error != nullptr ? error : std::string("no ") + symbol;
    }
    return found;
}

} // namespace engine
