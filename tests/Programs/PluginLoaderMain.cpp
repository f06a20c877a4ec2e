// A host that is not linked with the library, and has it only through dlopen.
// Usage: plugin-loader PLUGIN URL. It unloads the plug-in and returns when its input ends.

#include <dlfcn.h>

#include <cstdio>

namespace {

void* volatile openSession = nullptr;

}  // namespace

int main(int argc, char** argv) {
  void* plugin = argc == 3 ? dlopen(argv[1], RTLD_NOW) : nullptr;
  if (plugin == nullptr) {
    return 2;
  }
  openSession = reinterpret_cast<void* (*)(const char*)>(dlsym(plugin, "startReporting"))(argv[2]);

  while (std::getchar() != EOF) {
  }
  dlclose(plugin);
  const bool isUnloaded = dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == nullptr;
  return isUnloaded ? 0 : 3;
}
