// Ed25519 signatures of downloaded packages through libsodium.
#include "foundation/package_signature.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>

namespace hlxk {

namespace {

// The maker's update-signing public key.
constexpr SigningPublicKey kBuiltInKey = {
    0x9a, 0x1b, 0x0a, 0x5d, 0xa3, 0x07, 0x4c, 0xac, 0x98, 0x83, 0x27, 0x04, 0xe0, 0xf1, 0x60, 0xaa,
    0x8e, 0xa2, 0xfc, 0x2c, 0xa8, 0xf1, 0xb5, 0xa9, 0x80, 0x01, 0x20, 0xbd, 0x58, 0xef, 0xe6, 0xcb,
};

// Holds the caller's pointer, not a copy, so a key set here must outlive its use. Null selects the
// built-in key.
std::atomic<const SigningPublicKey*> g_testKey{nullptr};

// The static runs sodium_init once, even with several threads. It returns 1 when the library was
// already initialised, hence the test for >= 0.
bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

const SigningPublicKey& TrustedSigningKey() {
  const SigningPublicKey* key = g_testKey.load();
  return key != nullptr ? *key : kBuiltInKey;
}

void SetTrustedSigningKeyForTest(const SigningPublicKey* key) { g_testKey.store(key); }

// For example "/a/b.wzp?v=2" becomes "/a/b.wzp.sig?v=2".
AnsiString SignatureAddressOf(std::string_view address) {
  const size_t cut = address.find_first_of("?#");
  if (cut == std::string_view::npos) return AnsiString(address) + AnsiString(kSignatureSuffix);
  return AnsiString(address.substr(0, cut)) + AnsiString(kSignatureSuffix) +
         AnsiString(address.substr(cut));
}

struct PackageSignatureCheck::State {
  crypto_sign_state sign;
  bool open = true;
};

PackageSignatureCheck::PackageSignatureCheck() : state_(std::make_unique<State>()) {
  // If the library or the hash fails to start, the check begins closed: Add ignores its bytes and
  // Verify answers false.
  state_->open = SodiumReady() && crypto_sign_init(&state_->sign) == 0;
}

// Defined here because State is complete only in this file; the wipe runs before state_ frees the
// memory.
PackageSignatureCheck::~PackageSignatureCheck() { sodium_memzero(state_.get(), sizeof(State)); }

void PackageSignatureCheck::Add(std::string_view bytes) {
  if (!state_->open || bytes.empty()) return;
  crypto_sign_update(&state_->sign, reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size());
}

bool PackageSignatureCheck::Verify(std::string_view signature) {
  if (!state_->open) return false;
  // Closed before the length test, so even a signature of the wrong size uses the check up, and a
  // second Verify gives false.
  state_->open = false;
  // Must precede the copy, which would otherwise overrun or only partly fill `sig`.
  if (signature.size() != kSignatureBytes) return false;
  // crypto_sign_final_verify takes the signature as a non-const pointer.
  unsigned char sig[kSignatureBytes];
  std::copy(signature.begin(), signature.end(), sig);
  return crypto_sign_final_verify(&state_->sign, sig, TrustedSigningKey().data()) == 0;
}

bool VerifyPackageSignature(std::string_view bytes, std::string_view signature) {
  PackageSignatureCheck check;
  check.Add(bytes);
  return check.Verify(signature);
}

}  // namespace hlxk
