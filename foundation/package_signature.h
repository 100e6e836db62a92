// Signatures of downloaded packages: the program update and the demo
// documents are installed only when an Ed25519 signature of the maker over
// the file as served verifies against the public key built into the program.
//
// The signature is Ed25519 over the SHA-512 of the file (libsodium's
// multi-part form, crypto_sign_init / update / final), so a package is
// checked as it streams in without being held in memory.  It is published
// beside the package as 64 raw bytes under the package's address plus
// ".sig" ("…/hl/download/hlxk.wzp.sig").
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr size_t kSignatureBytes = 64;
inline constexpr std::string_view kSignatureSuffix = ".sig";

using SigningPublicKey = std::array<unsigned char, 32>;

// The key signatures are checked against: the built-in one, unless a test
// has put another in place.
const SigningPublicKey& TrustedSigningKey();
// For tests only (they sign with a key pair of their own); nullptr puts the
// built-in key back.  Nothing in the program calls it, and no setting or
// file can change the key.
void SetTrustedSigningKeyForTest(const SigningPublicKey* key);

// The signature's address for a package address: ".sig" added to the path,
// before any query or fragment.
AnsiString SignatureAddressOf(std::string_view address);

// Checks one package as its bytes arrive.
class PackageSignatureCheck {
 public:
  PackageSignatureCheck();
  ~PackageSignatureCheck();
  PackageSignatureCheck(const PackageSignatureCheck&) = delete;
  PackageSignatureCheck& operator=(const PackageSignatureCheck&) = delete;

  void Add(std::string_view bytes);
  // True when the signature (exactly kSignatureBytes) verifies against the
  // trusted key over everything added.  Ends the check.
  bool Verify(std::string_view signature);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole check over bytes in memory.
bool VerifyPackageSignature(std::string_view bytes, std::string_view signature);

}  // namespace hlxk
