/* Loads a library, with all its symbols bound at once, into a process that has no host. */
#include <dlfcn.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library && dlclose(library) == 0) return 0;
  fprintf(stderr, "%s\n", dlerror());
  return 1;
}
