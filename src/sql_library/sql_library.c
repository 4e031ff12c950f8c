/* The encrypted SQL library of the web build: the C source that the build takes from npm, compiled with
   the options below and with ciphers of our own (crypto/ciphers.h), since it carries none that compile to
   WebAssembly. Its files live in memory, in a file system of our own (files.h). */

#define SQLITE_HAS_CODEC 1
#define SQLCIPHER_CRYPTO_CUSTOM sqlcipher_web_setup
#define SQLITE_OS_OTHER 1
/* The library asks for its locks, and the page's one thread makes them do nothing. */
#define SQLITE_THREADSAFE 1
#define SQLITE_MUTEX_NOOP 1
#define SQLITE_EXTRA_INIT sqlcipher_extra_init
#define SQLITE_EXTRA_SHUTDOWN sqlcipher_extra_shutdown
#define SQLITE_TEMP_STORE 3
/* One page, one connection: the file is never shared, and write-ahead logging then needs no shared memory. */
#define SQLITE_DEFAULT_LOCKING_MODE 1
#define SQLITE_DEFAULT_MEMSTATUS 0
#define SQLITE_DQS 0
#define SQLITE_OMIT_LOAD_EXTENSION 1
#define SQLITE_OMIT_DEPRECATED 1
#define SQLITE_OMIT_SHARED_CACHE 1
#define SQLITE_OMIT_PROGRESS_CALLBACK 1
#define SQLITE_OMIT_AUTHORIZATION 1
#define SQLITE_OMIT_TRACE 1
#define SQLITE_OMIT_UTF16 1
#define SQLITE_MAX_EXPR_DEPTH 0
#define SQLCIPHER_OMIT_LOG_DEVICE 1
/* WebAssembly memory cannot be locked out of swap. */
#define OMIT_MEMLOCK 1

#include <sys/time.h>

/* The library wipes its memory at exit from a section that WebAssembly lacks; a page never exits. That
   section is the only one it names. */
#define section(name) unused
#include "sqlite3.c"
#undef section

#include "sql_library/provider.h"

static const char* web_provider_name(void* context) {
    (void)context;
    return "web";
}

static const char* web_provider_version(void* context) {
    (void)context;
    return "1";
}

static const char* web_cipher_name(void* context) {
    (void)context;
    return "aes-256-cbc";
}

static int web_add_random(void* context, const void* buffer, int length) {
    (void)context, (void)buffer, (void)length;
    return SQLITE_OK;
}

static int web_random(void* context, void* buffer, int length) {
    (void)context;
    return sql_crypto_random(buffer, length) ? SQLITE_OK : SQLITE_ERROR;
}

static int web_hmac(void* context, int algorithm, const unsigned char* key, int key_size, const unsigned char* in,
                    int in_size, const unsigned char* in2, int in2_size, unsigned char* out) {
    (void)context;
    if (algorithm != SQLCIPHER_HMAC_SHA1 && algorithm != SQLCIPHER_HMAC_SHA512) return SQLITE_ERROR;
    return sql_crypto_hmac(algorithm == SQLCIPHER_HMAC_SHA512, key, key_size, in, in_size, in2, in2_size, out)
               ? SQLITE_OK
               : SQLITE_ERROR;
}

static int web_kdf(void* context, int algorithm, const unsigned char* password, int password_size,
                   const unsigned char* salt, int salt_size, int iterations, int key_size, unsigned char* key) {
    (void)context;
    if (algorithm != SQLCIPHER_PBKDF2_HMAC_SHA1 && algorithm != SQLCIPHER_PBKDF2_HMAC_SHA512) return SQLITE_ERROR;
    return sql_crypto_pbkdf2(algorithm == SQLCIPHER_PBKDF2_HMAC_SHA512, password, password_size, salt, salt_size,
                             iterations, key, key_size)
               ? SQLITE_OK
               : SQLITE_ERROR;
}

static int web_cipher(void* context, int mode, const unsigned char* key, int key_size, const unsigned char* iv,
                      const unsigned char* in, int size, unsigned char* out) {
    (void)context;
    return sql_crypto_cbc(mode == SQLCIPHER_ENCRYPT, key, key_size, iv, in, size, out) ? SQLITE_OK : SQLITE_ERROR;
}

static int web_key_size(void* context) {
    (void)context;
    return 32;
}

static int web_block_size(void* context) {
    (void)context;
    return 16;
}

/* SHA-256 is not built: neither the desktop's files nor the newer defaults use it. */
static int web_hmac_size(void* context, int algorithm) {
    (void)context;
    return algorithm == SQLCIPHER_HMAC_SHA512 ? 64 : 20;
}

static int web_context_init(void** context) {
    *context = NULL;
    return SQLITE_OK;
}

static int web_context_free(void** context) {
    (void)context;
    return SQLITE_OK;
}

static int web_fips_status(void* context) {
    (void)context;
    return 0;
}

int sqlcipher_web_setup(sqlcipher_provider* p) {
    p->init = NULL;
    p->shutdown = NULL;
    p->get_provider_name = web_provider_name;
    p->add_random = web_add_random;
    p->random = web_random;
    p->hmac = web_hmac;
    p->kdf = web_kdf;
    p->cipher = web_cipher;
    p->get_cipher = web_cipher_name;
    p->get_key_sz = web_key_size;
    p->get_iv_sz = web_block_size;
    p->get_block_sz = web_block_size;
    p->get_hmac_sz = web_hmac_size;
    p->ctx_init = web_context_init;
    p->ctx_free = web_context_free;
    p->fips_status = web_fips_status;
    p->get_provider_version = web_provider_version;
    return SQLITE_OK;
}
