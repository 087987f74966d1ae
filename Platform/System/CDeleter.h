#pragma once
// Deleter for std::unique_ptr over a C library's object: calls `Release`
// (the library's free or unref function) on a non-null pointer.
//   std::unique_ptr<GVariant, CDeleter<g_variant_unref>>

namespace platform::system {

template <auto Release>
struct CDeleter {
  template <typename T>
  void operator()(T* object) const {
    Release(object);
  }
};

}  // namespace platform::system
