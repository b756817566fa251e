/* The entry cipher's key state and the synthetic-IV Blowfish-CTR construction of mode 3. */
#include "cipher.h"

#include <nettle/blowfish.h>
#include <nettle/ctr.h>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <string.h>

/* Archives have no room for a per-archive salt, so the stretching uses a fixed one; it still
   turns a typed password into full-size, unrelated cipher and tag keys. */
static const char kSalt[] = "pdrawex entry key v1";
/* The derived key material is split in two: its first BLOWFISH_MAX_KEY_SIZE bytes key Blowfish and
   the following kMacKeySize bytes key the HMAC-SHA256 tag. */
enum { kIterations = 4096, kMacKeySize = 32 };

/* One key for the whole process, shared by every seal and open. Because wipe zeroes the whole
   struct, burning the key also clears set. */
static struct {
  int set;
  struct blowfish_ctx cipher;
  uint8_t mac_key[kMacKeySize];
} key_state;

/* The writes go through a volatile pointer so that the zeroing is not dropped as a store nobody
   reads. */
static void wipe(void* p, size_t n) {
  volatile uint8_t* b = (volatile uint8_t*)p;
  while (n--) *b++ = 0;
}

int cipher_set_key(const uint8_t* key, size_t length) {
  uint8_t derived[BLOWFISH_MAX_KEY_SIZE + kMacKeySize];
  int ok;
  /* The old key is burnt first, so a call that fails leaves no key at all rather than the previous
     one. */
  cipher_burn_key();
  pbkdf2_hmac_sha256(length, key, kIterations, sizeof kSalt - 1, (const uint8_t*)kSalt,
                     sizeof derived, derived);
  ok = blowfish_set_key(&key_state.cipher, BLOWFISH_MAX_KEY_SIZE, derived);
  memcpy(key_state.mac_key, derived + BLOWFISH_MAX_KEY_SIZE, kMacKeySize);
  wipe(derived, sizeof derived);
  /* The state is burnt again on failure, which also clears the tag key copied in above. */
  if (!ok) {
    cipher_burn_key();
    return 0;
  }
  key_state.set = 1;
  return 1;
}

void cipher_burn_key(void) {
  wipe(&key_state, sizeof key_state);
}

int cipher_has_key(void) {
  return key_state.set;
}

/* The tag is HMAC-SHA256 over the plaintext, cut to PDRAW_SIV_SIZE bytes, so equal plaintexts
   under one key give equal tags. */
static void compute_siv(const uint8_t* data, size_t length, uint8_t siv[PDRAW_SIV_SIZE]) {
  struct hmac_sha256_ctx mac;
  hmac_sha256_set_key(&mac, kMacKeySize, key_state.mac_key);
  hmac_sha256_update(&mac, length, data);
  hmac_sha256_digest(&mac, PDRAW_SIV_SIZE, siv);
  wipe(&mac, sizeof mac);
}

static void apply_ctr(uint8_t* data, size_t length, const uint8_t siv[PDRAW_SIV_SIZE]) {
  uint8_t counter[BLOWFISH_BLOCK_SIZE];
  memcpy(counter, siv, sizeof counter);
  ctr_crypt(&key_state.cipher, (nettle_cipher_func*)blowfish_encrypt, BLOWFISH_BLOCK_SIZE, counter,
            length, data, data);
}

/* The tag is taken before enciphering and then used as the counter, so equal input and key always
   seal to equal bytes. */
void cipher_seal(uint8_t* data, size_t length, uint8_t siv[PDRAW_SIV_SIZE]) {
  compute_siv(data, length, siv);
  apply_ctr(data, length, siv);
}

/* The data has to be deciphered first because the tag covers the plaintext. On a mismatch the
   deciphered bytes stay in data, and the caller discards them. */
int cipher_open(uint8_t* data, size_t length, const uint8_t siv[PDRAW_SIV_SIZE]) {
  uint8_t check[PDRAW_SIV_SIZE];
  apply_ctr(data, length, siv);
  compute_siv(data, length, check);
  return memeql_sec(check, siv, PDRAW_SIV_SIZE) ? 0 : 1;
}
