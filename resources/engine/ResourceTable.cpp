// The table of resources of libzeblo.so and its exported lookup. Resources register themselves
// (ZEBLO_RESOURCE) while the library is loaded; the lookup walks the list.
#include "resources/engine/ZebloResources.h"

namespace zeblo {

namespace {
// Constant-initialised, so registrations from any file may run before or after this one.
const ResourceRegistration *firstResource = nullptr;
} // namespace

ResourceRegistration::ResourceRegistration(uint32_t resourceType, uint32_t resourceId, const void *bytes,
                                           uint32_t byteCount)
    : type(resourceType), id(resourceId), data(bytes), size(byteCount), next(firstResource) {
  firstResource = this;
}

} // namespace zeblo

using zeblo::ResourceRegistration;

extern "C" {

ZEBLO_EXPORT int ZebloFindResource(uint32_t type, uint32_t id, const void **data, uint32_t *size) {
  for (const ResourceRegistration *r = zeblo::firstResource; r; r = r->next) {
    if (r->type == type && r->id == id) {
      if (data)
        *data = r->data;
      if (size)
        *size = r->size;
      return 1;
    }
  }
  return 0;
}

ZEBLO_EXPORT uint32_t ZebloResourceCount(void) {
  uint32_t count = 0;
  for (const ResourceRegistration *r = zeblo::firstResource; r; r = r->next)
    ++count;
  return count;
}

ZEBLO_EXPORT int ZebloResourceAt(uint32_t index, uint32_t *type, uint32_t *id) {
  for (const ResourceRegistration *r = zeblo::firstResource; r; r = r->next, --index) {
    if (index == 0) {
      if (type)
        *type = r->type;
      if (id)
        *id = r->id;
      return 1;
    }
  }
  return 0;
}

} // extern "C"
