/* Entry points of the archive decoding library: block packing and unpacking, key and CRC. */
#include "pdrawex.h"

#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "cipher.h"

/* Only the pdraw entry points are exported; the cipher helpers keep the default visibility of the
   build. */
#define PDRAW_EXPORT __attribute__((visibility("default")))

/* Deflated blocks are deterministic for a given zlib; level 9 because archives are built once. */
enum { kLevel = 9 };

PDRAW_EXPORT int pdrawExBuild(void) {
  return PDRAWEX_BUILD;
}

PDRAW_EXPORT uint32_t pdrawCRC32(const void* data, uint32_t length) {
  /* A null pointer gives 0, which is also the CRC of zero bytes. */
  if (data == NULL) return 0;
  return (uint32_t)crc32(crc32(0L, Z_NULL, 0), (const Bytef*)data, length);
}

PDRAW_EXPORT int pdrawSetBFishKey(const void* key, int keyLength) {
  /* Lengths outside 4..56 are refused before cipher_set_key runs, so the current key survives
     them. An accepted length that then fails leaves no key. */
  if (key == NULL || keyLength < 4 || keyLength > 56) return PDRAW_E_KEY;
  return cipher_set_key((const uint8_t*)key, (size_t)keyLength) ? PDRAW_OK : PDRAW_E_KEY;
}

PDRAW_EXPORT void pdrawBurnKey(void) {
  cipher_burn_key();
}

/* Stored output is exactly the input size. Secured output adds the 8-byte SIV in front of the
   deflated stream. The sum is kept in 64 bits, so a bound past 32 bits gives 0. Any unknown mode
   gives 0 too. */
PDRAW_EXPORT uint32_t pdrawEncodeBound(uint32_t sourceLength, int mode) {
  uint64_t bound;
  switch (mode) {
    case PDRAW_MODE_STORED:
      return sourceLength;
    case PDRAW_MODE_PACKED:
      bound = compressBound(sourceLength);
      break;
    case PDRAW_MODE_SECURED:
      bound = (uint64_t)compressBound(sourceLength) + PDRAW_SIV_SIZE;
      break;
    default:
      return 0;
  }
  return bound > UINT32_MAX ? 0 : (uint32_t)bound;
}

static int deflate_into(const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t* capacity) {
  uLongf out = *capacity;
  int rc = compress2(dst, &out, src, len, kLevel);
  /* Z_BUF_ERROR means the deflated stream did not fit the capacity, which is a space error rather
     than damage. */
  if (rc == Z_BUF_ERROR) return PDRAW_E_SPACE;
  if (rc != Z_OK) return PDRAW_E_DATA;
  *capacity = (uint32_t)out;
  return PDRAW_OK;
}

/* The whole source must be one zlib stream that fills no more than the capacity. */
static int inflate_into(const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t* capacity) {
  /* Inflating into one byte shows whether the stream has any output at all. */
  uint8_t probe[1];
  uLongf out = *capacity;
  uLong in = len;
  int rc;
  /* zlib treats a zero capacity as "probe only" and reports success; a stream with any output
     must not look like an empty one. */
  if (out == 0) {
    out = sizeof probe;
    rc = uncompress2(probe, &out, src, &in);
    /* Success here means the stream decodes to nothing and uses up every source byte. */
    if (rc == Z_OK && out == 0 && in == len) return PDRAW_OK;
    return (rc == Z_OK || rc == Z_BUF_ERROR) && in > 0 ? PDRAW_E_SPACE : PDRAW_E_DATA;
  }
  rc = uncompress2(dst, &out, src, &in);
  if (rc == Z_BUF_ERROR) return PDRAW_E_SPACE;
  /* Bytes left over after the stream ends count as damage, so the source must be exactly one
     stream. */
  if (rc != Z_OK || in != len) return PDRAW_E_DATA;
  *capacity = (uint32_t)out;
  return PDRAW_OK;
}

/* Stored blocks are copied as they are, both ways. */
static int copy_stored(const void* source, uint32_t length, void* destination,
                       uint32_t* capacity) {
  /* The capacity is checked before copying, so nothing is written when it is too small. */
  if (*capacity < length) return PDRAW_E_SPACE;
  if (length > 0) memcpy(destination, source, length);
  *capacity = length;
  return PDRAW_OK;
}

PDRAW_EXPORT int pdrawEncodeBlock(const void* source, void* destination, int mode,
                                  uint32_t sourceLength, uint32_t* destinationLength) {
  uint8_t* dst = (uint8_t*)destination;
  uint32_t room;
  int rc;
  /* A null pointer is allowed only with a zero length. */
  if ((source == NULL && sourceLength > 0) || destinationLength == NULL ||
      (destination == NULL && *destinationLength > 0))
    return PDRAW_E_ARGUMENT;
  switch (mode) {
    case PDRAW_MODE_STORED:
      return copy_stored(source, sourceLength, dst, destinationLength);
    case PDRAW_MODE_PACKED:
      return deflate_into((const uint8_t*)source, sourceLength, dst, destinationLength);
    case PDRAW_MODE_SECURED:
      if (!cipher_has_key()) return PDRAW_E_KEY;
      if (*destinationLength < PDRAW_SIV_SIZE) return PDRAW_E_SPACE;
      room = *destinationLength - PDRAW_SIV_SIZE;
      /* Deflating starts past the header. With capacity 100, room is 92; if deflate writes 40
         bytes, those 40 are sealed and the result is 48. */
      rc = deflate_into((const uint8_t*)source, sourceLength, dst + PDRAW_SIV_SIZE, &room);
      if (rc != PDRAW_OK) return rc;
      /* The deflated bytes are enciphered in place, and the tag goes into the first 8 bytes. */
      cipher_seal(dst + PDRAW_SIV_SIZE, room, dst);
      *destinationLength = room + PDRAW_SIV_SIZE;
      return PDRAW_OK;
    default:
      return PDRAW_E_MODE;
  }
}

static int decode_secured(const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t* capacity) {
  uint32_t body;
  uint8_t* plain;
  int rc;
  if (!cipher_has_key()) return PDRAW_E_KEY;
  if (len < PDRAW_SIV_SIZE) return PDRAW_E_DATA;
  body = len - PDRAW_SIV_SIZE;
  /* A buffer of at least one byte is allocated, so an empty body does not depend on what malloc(0)
     returns. */
  plain = (uint8_t*)malloc(body ? body : 1);
  if (plain == NULL) return PDRAW_E_SPACE;
  /* The body is copied because the source is const and deciphering works in place. */
  memcpy(plain, src + PDRAW_SIV_SIZE, body);
  /* The tag is checked before inflating, so a wrong key or altered bytes give PDRAW_E_AUTH and
     never reach zlib. */
  if (cipher_open(plain, body, src) != 0)
    rc = PDRAW_E_AUTH;
  else
    rc = inflate_into(plain, body, dst, capacity);
  /* The deciphered plaintext is cleared before the buffer is freed. */
  memset(plain, 0, body);
  free(plain);
  return rc;
}

PDRAW_EXPORT int pdrawDecodeBlock(const void* source, void* destination, int mode,
                                  uint32_t sourceLength, uint32_t* destinationLength) {
  const uint8_t* src = (const uint8_t*)source;
  /* The same pointer and length rules apply as for encoding. */
  if ((source == NULL && sourceLength > 0) || destinationLength == NULL ||
      (destination == NULL && *destinationLength > 0))
    return PDRAW_E_ARGUMENT;
  switch (mode) {
    case PDRAW_MODE_STORED:
      return copy_stored(src, sourceLength, destination, destinationLength);
    case PDRAW_MODE_PACKED:
      return inflate_into(src, sourceLength, (uint8_t*)destination, destinationLength);
    case PDRAW_MODE_SECURED:
      return decode_secured(src, sourceLength, (uint8_t*)destination, destinationLength);
    default:
      return PDRAW_E_MODE;
  }
}
