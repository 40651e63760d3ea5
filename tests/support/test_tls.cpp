/*
 * Makes throwaway certificates for TLS tests with OpenSSL. A TestCa creates its own key and
 * self-signed certificate and writes the certificate to a temporary PEM file that clients can be
 * told to trust. Issue then signs server certificates with that key, which stays in memory.
 * Certificates are built in a fixed order: fields, extensions, signature.
 */
#include "support/test_tls.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pf::test {
namespace {

// The free function is a template argument, so the deleter has no state. It must return void,
// which is why BIOs use BIO_free_all and not BIO_free.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

KeyPtr NewKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  return key;
}

bool IsIp(const std::string& name) { return name.find_first_not_of("0123456789.:") == std::string::npos; }

// For a self-signed certificate the caller passes the same object as cert and issuer.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  Check(extension != nullptr, "extension");
  // X509_add_ext stores a copy, at the end because of the -1, so the original is freed here.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// Signed by `issuerKey`; self-signed when `issuer` is null.
CertPtr MakeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey) {
  // Gives certificates of one process different serial numbers, even when several threads make
  // them.
  static std::atomic<long> serial{1};
  CertPtr cert(X509_new());
  Check(cert != nullptr, "X509_new");
  // Versions count from zero, so 2 means X.509 v3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  // Valid from an hour ago, which tolerates small clock differences, until seven days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  // Returned without a signature: callers add extensions first, and the signature has to cover
  // them.
  return cert;
}

std::string ToPem(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  Check(PEM_write_bio_X509(bio.get(), cert) == 1, "PEM certificate");
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  // The bytes belong to the BIO, so they are copied before it is freed on return.
  return std::string(data, static_cast<size_t>(size));
}

std::string ToPem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // No cipher and no password, so the key is written unencrypted.
  Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM key");
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

}  // namespace

struct TestCa::Impl {
  KeyPtr key;
  CertPtr cert;
  std::string file;
};

TestCa::TestCa() : impl_(std::make_unique<Impl>()) {
  impl_->key = NewKey();
  impl_->cert = MakeCert(impl_->key.get(), "Loopback Test CA", nullptr, nullptr);
  X509* cert = impl_->cert.get();
  AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Issue needs this identifier on the CA, because the keyid in a server certificate is taken from
  // it.
  AddExtension(cert, cert, NID_subject_key_identifier, "hash");
  // X509_sign returns the signature's length, and 0 on failure.
  Check(X509_sign(cert, impl_->key.get(), EVP_sha256()) > 0, "signing the CA");

  std::string pattern = (std::filesystem::temp_directory_path() / "loopback-ca-XXXXXX.pem").string();
  // Replaces the X characters in place, so pattern then holds the real path. The 4 is the length
  // of ".pem".
  int fd = mkstemps(pattern.data(), 4);
  Check(fd >= 0, "CA file");
  std::string pem = ToPem(cert);
  bool written = write(fd, pem.data(), pem.size()) == static_cast<ssize_t>(pem.size());
  // Closed before the check, so a failed write does not leak the descriptor.
  close(fd);
  Check(written, "writing the CA file");
  impl_->file = pattern;
}

TestCa::~TestCa() { std::remove(impl_->file.c_str()); }

const std::string& TestCa::CaFile() const { return impl_->file; }

Certificate TestCa::Issue(const std::vector<std::string>& names) const {
  Check(!names.empty(), "a server certificate needs a name");
  KeyPtr key = NewKey();
  CertPtr cert = MakeCert(key.get(), names.front(), impl_->cert.get(), impl_->key.get());
  std::string altNames;
  for (const auto& name : names) {
    if (!altNames.empty()) altNames += ",";
    altNames += (IsIp(name) ? "IP:" : "DNS:") + name;
  }
  AddExtension(cert.get(), impl_->cert.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert.get(), impl_->cert.get(), NID_key_usage, "critical,digitalSignature");
  AddExtension(cert.get(), impl_->cert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), impl_->cert.get(), NID_subject_alt_name, altNames);
  AddExtension(cert.get(), impl_->cert.get(), NID_authority_key_identifier, "keyid");
  Check(X509_sign(cert.get(), impl_->key.get(), EVP_sha256()) > 0, "signing the server certificate");
  return Certificate{ToPem(cert.get()), ToPem(key.get())};
}

}  // namespace pf::test
