/* C interface of the MOD module library: an object with a table of operations, each called with
   the object as its first argument. The program finds the library beside itself at run time. */
#ifndef MPPSDK_H
#define MPPSDK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MppGuid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
} MppGuid;

/* The identity of the module interface for QueryInterface; the all-zero identity (the base
   interface) is answered too. */
static const MppGuid kMppIidModApi = {
    0x6d6f6450u, 0x4d50u, 0x0001u, {0x8a, 0x21, 0x5c, 0x3e, 0x90, 0x17, 0x4b, 0xd2}};

/* Results. */
#define MPP_OK 0
#define MPP_E_ARGUMENT 1     /* null pointer, empty data or a format the renderer cannot make */
#define MPP_E_FORMAT 2       /* not a module, or a damaged one */
#define MPP_E_NOINTERFACE 3  /* QueryInterface for an identity this object does not have */
#define MPP_E_MEMORY 4

/* Flags. Only MPP_FLAG_LOOP changes anything; every other bit is kept and reported back. */
#define MPP_FLAG_LOOP 0x10u

typedef struct MppModApi MppModApi;

typedef struct MppModApiVtbl {
  /* The three standard entries: identity look-up and reference counting. */
  int (*QueryInterface)(MppModApi* self, const MppGuid* iid, void** out);
  uint32_t (*AddRef)(MppModApi* self);
  uint32_t (*Release)(MppModApi* self);

  /* Parses a module image; the bytes are copied, so the caller may free them afterwards. Any
     module loaded before is unloaded first, also when this one is refused. Playback starts at
     the module's beginning. */
  int (*LoadFromMemory)(MppModApi* self, const void* data, uint32_t size);
  void (*Unload)(MppModApi* self);
  /* 8000..48000 Hz, 1 or 2 channels, 8 (unsigned) or 16 (signed, native order) bits. The
     default is 44100 Hz stereo 16-bit. A loaded module starts over in the new format. */
  int (*SetOutputFormat)(MppModApi* self, int rate, int channels, int bits);
  /* Fills whole frames of `buffer` (at most `size` bytes, never more) and returns the bytes
     written: 0 once the module has ended, when no module is loaded or when `size` is smaller
     than one frame. A module that ends inside the buffer has the rest of it filled with
     silence. Without MPP_FLAG_LOOP a module ends where it would start over. */
  uint32_t (*Render)(MppModApi* self, void* buffer, uint32_t size);
  void (*SetFlags)(MppModApi* self, uint32_t flags);
  uint32_t (*GetFlags)(MppModApi* self);
} MppModApiVtbl;

struct MppModApi {
  const MppModApiVtbl* vtbl;
};

/* Creates a renderer with one reference and stores it in *out; 0 on success. Every operation
   may be called from any thread: the renderer serialises them. */
int MPP_GetModAPI(MppModApi** out);
typedef int (*MppGetModApiFunction)(MppModApi** out);

#ifdef __cplusplus
}
#endif

#endif
