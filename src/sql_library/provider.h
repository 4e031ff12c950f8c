/* What the SQL library's C source calls of our ciphers. Each returns 1 on success and 0 on failure. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int sql_crypto_random(void* buffer, int size);
int sql_crypto_hmac(int sha512, const unsigned char* key, int key_size, const unsigned char* in, int in_size,
                    const unsigned char* in2, int in2_size, unsigned char* out);
int sql_crypto_pbkdf2(int sha512, const unsigned char* password, int password_size, const unsigned char* salt,
                      int salt_size, int iterations, unsigned char* key, int key_size);
int sql_crypto_cbc(int encrypt, const unsigned char* key, int key_size, const unsigned char* iv,
                   const unsigned char* in, int size, unsigned char* out);

#ifdef __cplusplus
}
#endif
