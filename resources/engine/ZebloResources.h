/* The resources that libzeblo.so carries for the windows of pmzeblo: dialog templates and the
 * images of buttons and pointers. Each resource is a block of bytes found by type and id.
 *
 * A dialog template is Latin-1 text, one record a line:
 *   DIALOG "<title>" <x> <y> <cx> <cy> FONT "<points>.<face>" STYLE <flags>
 *   CONTROL <class> <id> "<text>" <x> <y> <cx> <cy> <flags>
 * in dialog units with the origin at the bottom left; flags are names joined by '|' or 0.
 * An image (button icon, pointer, bitmap) is an SVG document. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef ZEBLO_EXPORT
#if defined(ZEBLO_ENGINE_BUILD)
#define ZEBLO_EXPORT __attribute__((visibility("default")))
#else
#define ZEBLO_EXPORT
#endif
#endif

#define ZEBLO_RT_POINTER 1 /* icons of the buttons and pointers */
#define ZEBLO_RT_BITMAP 2
#define ZEBLO_RT_DIALOG 5

/* 1 and the resource's bytes when the library has it, else 0 (data and size untouched). */
ZEBLO_EXPORT int ZebloFindResource(uint32_t type, uint32_t id, const void **data, uint32_t *size);
/* The number of resources, and the type and id of the one at index (0 when out of range). */
ZEBLO_EXPORT uint32_t ZebloResourceCount(void);
ZEBLO_EXPORT int ZebloResourceAt(uint32_t index, uint32_t *type, uint32_t *id);

#ifdef __cplusplus
}

namespace zeblo {

/* Adds a resource to the library's table when the library is loaded. Use through
 * ZEBLO_RESOURCE in any source file of the library. */
struct ResourceRegistration {
  ResourceRegistration(uint32_t type, uint32_t id, const void *data, uint32_t size);
  uint32_t type;
  uint32_t id;
  const void *data;
  uint32_t size;
  const ResourceRegistration *next;
};

} // namespace zeblo

#define ZEBLO_RESOURCE_CONCAT2(a, b) a##b
#define ZEBLO_RESOURCE_CONCAT(a, b) ZEBLO_RESOURCE_CONCAT2(a, b)
/* ZEBLO_RESOURCE(ZEBLO_RT_DIALOG, 300, text): text is a string literal (its NUL is not part
 * of the resource). */
#define ZEBLO_RESOURCE(type, id, literal)                                                                    \
  static const ::zeblo::ResourceRegistration ZEBLO_RESOURCE_CONCAT(zebloResource_, __LINE__)(                \
      (type), (id), (literal), uint32_t(sizeof(literal) - 1))
#endif
