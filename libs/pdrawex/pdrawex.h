/* C interface of the archive decoding library: packing, the entry cipher and the checksum. */
#ifndef PDRAWEX_H
#define PDRAWEX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Build number the archive reader insists on before trusting the other entry points. */
#define PDRAWEX_BUILD 368

/* Block modes. Mode 0 stores bytes as they are, mode 1 deflates, mode 3 deflates and then
   enciphers with the current key (8-byte synthetic IV + Blowfish-CTR, the IV doubling as a
   tag that is checked before anything is inflated). */
#define PDRAW_MODE_STORED 0
#define PDRAW_MODE_PACKED 1
#define PDRAW_MODE_SECURED 3

/* Results: 0 success, negative on failure. */
#define PDRAW_OK 0
#define PDRAW_E_ARGUMENT (-1) /* null pointer or bad length */
#define PDRAW_E_MODE (-2)     /* mode outside 0, 1, 3 */
#define PDRAW_E_SPACE (-3)    /* destination too small */
#define PDRAW_E_DATA (-4)     /* source is damaged */
#define PDRAW_E_KEY (-5)      /* mode 3 without a key, or the key could not be set */
#define PDRAW_E_AUTH (-6)     /* wrong key or enciphered data altered */

int pdrawExBuild(void);

/* Unpacks source into destination. *destinationLength holds the destination's capacity on entry
   and the number of bytes written on success; nothing is ever written past the capacity. */
int pdrawDecodeBlock(const void* source, void* destination, int mode, uint32_t sourceLength,
                     uint32_t* destinationLength);

/* Packs source into destination, same length convention as pdrawDecodeBlock. Output depends
   only on the input, the mode and the key, so archives build byte for byte the same. */
int pdrawEncodeBlock(const void* source, void* destination, int mode, uint32_t sourceLength,
                     uint32_t* destinationLength);

/* Capacity pdrawEncodeBlock needs for sourceLength bytes in mode; 0 when that cannot fit 32 bits.
 */
uint32_t pdrawEncodeBound(uint32_t sourceLength, int mode);

/* CRC-32 (ISO-HDLC, as zlib) of length bytes. */
uint32_t pdrawCRC32(const void* data, uint32_t length);

/* Sets the cipher key from 4 to 56 bytes of key text; the text is stretched with
   PBKDF2-HMAC-SHA256 into the Blowfish key and the tag key. Returns PDRAW_OK or PDRAW_E_KEY. */
int pdrawSetBFishKey(const void* key, int keyLength);

/* Erases the current key from memory. */
void pdrawBurnKey(void);

#ifdef __cplusplus
}
#endif

#endif
