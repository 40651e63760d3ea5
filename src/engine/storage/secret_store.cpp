/*
 * Keeps string secrets in memory and saves them as one sealed file. Construction loads or makes
 * the key, then opens the file with it; Flush turns the whole map into JSON, seals it and replaces
 * the file. Seal and Open must agree byte for byte on the layout. Buffers that held secret values
 * or the key are wiped at many points before their memory is given back.
 */
#include "engine/storage/secret_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// File layout: magic, nonce, ciphertext, tag. The magic is authenticated too, so a file of another version
// can't pass as this one.
constexpr std::string_view kMagic = "PFS1";
// Twelve bytes is the default nonce length for GCM in OpenSSL, so neither Seal nor Open sets one.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Wipes what it holds when it goes, for plaintext that carries secrets.
struct SecretBytes {
  std::string bytes;
  ~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// For 10 bytes of plaintext the result has 4 + 12 + 10 + 16 = 42: the nonce starts at 4, the
// ciphertext at 16 and the tag at 26.
std::string Seal(const std::array<unsigned char, 32>& key, std::string_view plain) {
  std::string out(kMagic);
  out.resize(kMagic.size() + kNonceSize + plain.size() + kTagSize);
  unsigned char* nonce = Bytes(out) + kMagic.size();
  unsigned char* cipherText = nonce + kNonceSize;
  // Every call draws a new nonce, because GCM loses its protection when one is used twice under
  // the same key.
  if (RAND_bytes(nonce, kNonceSize) != 1) throw std::runtime_error("no random bytes for the nonce");
  Cipher context(EVP_CIPHER_CTX_new());
  int length = 0, final = 0;
  // The order is fixed by GCM: the magic goes in first, with a null output so that it is
  // authenticated but not encrypted, then the plaintext, and the tag exists only after the final
  // step. Ciphertext is as long as the plaintext, so the final step adds no bytes.
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(kMagic), static_cast<int>(kMagic.size())) !=
          1 ||
      EVP_EncryptUpdate(context.get(), cipherText, &length, Bytes(plain), static_cast<int>(plain.size())) !=
          1 ||
      EVP_EncryptFinal_ex(context.get(), cipherText + length, &final) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipherText + plain.size()) != 1)
    throw std::runtime_error("encryption failed");
  return out;
}

// Empty when the bytes are not a sealed store under this key.
bool Open(const std::array<unsigned char, 32>& key, std::string_view sealed, std::string& plain) {
  // The smallest sealed store is 32 bytes, with empty plaintext. Checking that first keeps the
  // size subtractions below from wrapping around.
  if (sealed.size() < kMagic.size() + kNonceSize + kTagSize || !sealed.starts_with(kMagic)) return false;
  const unsigned char* nonce = Bytes(sealed) + kMagic.size();
  std::string_view cipherText =
      sealed.substr(kMagic.size() + kNonceSize, sealed.size() - kMagic.size() - kNonceSize - kTagSize);
  // A copy, because the call that sets the tag takes a pointer to non-const bytes.
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  // This is filled before the tag has been checked, so its content means something only when the
  // result is true.
  plain.resize(cipherText.size());
  Cipher context(EVP_CIPHER_CTX_new());
  int length = 0, final = 0;
  // Each step runs only if the one before it succeeded. The tag must be set before the final call,
  // which is the one that compares it.
  return context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
         EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(kMagic), static_cast<int>(kMagic.size())) ==
             1 &&
         EVP_DecryptUpdate(context.get(), Bytes(plain), &length, Bytes(cipherText),
                           static_cast<int>(cipherText.size())) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Bytes(tag)) == 1 &&
         EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &final) == 1;
}

}  // namespace

SecretStore::SecretStore(const std::filesystem::path& folder)
    : file_(folder / kFileName), keyFile_(folder / kKeyFileName) {
  RemoveStaleTemporaries(file_);
  RemoveStaleTemporaries(keyFile_);
  // The key comes first: LoadValues decrypts with it, and LoadKey may move the store aside, in
  // which case LoadValues finds no file.
  LoadKey();
  LoadValues();
}

SecretStore::~SecretStore() {
  // Must come before the wiping, since sealing needs both the key and the values.
  Flush();
  OPENSSL_cleanse(key_.data(), key_.size());
  for (auto& [key, value] : values_) OPENSSL_cleanse(value.data(), value.size());
}

void SecretStore::LoadKey() {
  std::optional<std::string> stored = ReadWholeFile(keyFile_);
  // Any other length than 32 bytes is treated as no key: that file is set aside and a new key is
  // made.
  if (stored && stored->size() == key_.size()) {
    std::copy(stored->begin(), stored->end(), key_.begin());
    OPENSSL_cleanse(stored->data(), stored->size());
    return;
  }
  if (stored) SetAsideDamagedFile(keyFile_, "not a key");
  // Secrets sealed under a lost key can't be read again.
  if (std::filesystem::exists(file_)) SetAsideDamagedFile(file_, "its key is missing");
  if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1)
    throw std::runtime_error("no random bytes for the secret store's key");
  // Written before any value can be sealed under it. A failure leaves the constructor as an
  // exception, so no store goes on with a key that was not saved.
  WriteFileAtomically(keyFile_, std::string_view(reinterpret_cast<const char*>(key_.data()), key_.size()));
}

void SecretStore::LoadValues() {
  std::optional<std::string> sealed;
  try {
    sealed = ReadWholeFile(file_);
  } catch (const std::exception& error) {
    log::Error("can't read the secret store: {}", error.what());
    // Unlike a key file that can't be read, this doesn't stop construction; the store starts empty
    // and the file stays in place.
    return;
  }
  if (!sealed) return;
  SecretBytes plain;
  // A wrong key, a changed byte, a short file and a different magic all end here alike.
  if (!Open(key_, *sealed, plain.bytes)) {
    SetAsideDamagedFile(file_, "it fails authentication");
    return;
  }
  try {
    // Assigned only once parsing has finished, so a parse error leaves values_ empty.
    values_ = json::FromJson<decltype(values_)>(plain.bytes);
  } catch (const json::JsonError&) {
    // The message may quote the content, so it stays out of the log.
    SetAsideDamagedFile(file_, "its content is not a store");
  }
}

std::string SecretStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

void SecretStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else {
    if (it->second == value) return;
    // Wiped before the assignment, which may free the old buffer or overwrite just part of it.
    OPENSSL_cleanse(it->second.data(), it->second.size());
    it->second = std::string(value);
  }
  dirty_ = true;
}

bool SecretStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SecretStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Erasing frees the memory without clearing it, so the value is wiped first. The key's name is
  // not.
  OPENSSL_cleanse(it->second.data(), it->second.size());
  values_.erase(it);
  dirty_ = true;
}

void SecretStore::DeleteAll() {
  if (values_.empty()) return;
  for (auto& [key, value] : values_) OPENSSL_cleanse(value.data(), value.size());
  values_.clear();
  dirty_ = true;
}

bool SecretStore::Flush() {
  if (!dirty_) return true;
  try {
    SecretBytes plain;
    plain.bytes = json::ToJson(values_);
    // The whole map is sealed anew each time, so changing one value rewrites the entire file under
    // a fresh nonce. Errors from sealing and from writing land in the same handler, with dirty_
    // still set for the next try.
    WriteFileAtomically(file_, Seal(key_, plain.bytes));
  } catch (const std::exception& error) {
    if (!failing_) log::Error("can't save the secret store: {}", error.what());
    failing_ = true;
    return false;
  }
  if (failing_) log::Info("secret store saved again");
  failing_ = false;
  dirty_ = false;
  ++writes_;
  return true;
}

}  // namespace engine
