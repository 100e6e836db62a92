// A signing key pair made for one test: while the object lives, its public
// key is the one the program trusts, and Sign makes the maker's signature of
// a package with its private key (which never leaves the test).
#pragma once

#include <sodium.h>

#include <string>
#include <string_view>

#include "foundation/package_signature.h"

namespace hlxk::testing_support {

class TestSigningKey {
 public:
  TestSigningKey() {
    if (sodium_init() < 0) return;
    crypto_sign_keypair(public_.data(), secret_);
    SetTrustedSigningKeyForTest(&public_);
  }
  ~TestSigningKey() {
    SetTrustedSigningKeyForTest(nullptr);
    sodium_memzero(secret_, sizeof secret_);
  }
  TestSigningKey(const TestSigningKey&) = delete;
  TestSigningKey& operator=(const TestSigningKey&) = delete;

  // The detached signature (64 bytes) of the bytes as served.
  std::string Sign(std::string_view bytes) const {
    crypto_sign_state state;
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_final_create(&state, sig, nullptr, secret_);
    return std::string(reinterpret_cast<const char*>(sig), sizeof sig);
  }

 private:
  SigningPublicKey public_{};
  unsigned char secret_[crypto_sign_SECRETKEYBYTES] = {};
};

}  // namespace hlxk::testing_support
