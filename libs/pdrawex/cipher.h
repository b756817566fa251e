/* The entry cipher's key state and the synthetic-IV Blowfish-CTR construction of mode 3. */
#ifndef PDRAWEX_CIPHER_H
#define PDRAWEX_CIPHER_H

#include <stddef.h>
#include <stdint.h>

/* Size of the synthetic IV that heads an enciphered block. */
#define PDRAW_SIV_SIZE 8

int cipher_set_key(const uint8_t* key, size_t length);
void cipher_burn_key(void);
int cipher_has_key(void);

/* Enciphers data in place and writes its IV/tag to siv. */
void cipher_seal(uint8_t* data, size_t length, uint8_t siv[PDRAW_SIV_SIZE]);

/* Deciphers data in place; returns 0 when the tag matches, nonzero otherwise. */
int cipher_open(uint8_t* data, size_t length, const uint8_t siv[PDRAW_SIV_SIZE]);

#endif
