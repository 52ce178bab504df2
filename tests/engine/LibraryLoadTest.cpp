/*
 * Loads the built shared library by its path with all symbols resolved, then closes it.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

TEST(Library, LoadsByFileName) {
  std::string path = std::string(ZEBLO_BIN_DIR) + "/libzeblo.so";
  void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  dlclose(handle);
}
