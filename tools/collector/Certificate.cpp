/*
 * Makes a P-256 key and a certificate signed with it, and loads both into a TLS server context.
 * The certificate is also kept as PEM text for clients to trust. OpenSSL objects are held by
 * owning pointers, so an exception part of the way through releases them.
 */
#include "collector/Certificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace lumetric::collector {
namespace {

constexpr long secondsPerDay = 86'400;

void require(bool succeeded) {
  if (!succeeded) {
    throw std::runtime_error("Could not make a certificate");
  }
}

// Rejects null, so a failed OpenSSL constructor throws here.
template <class T>
auto own(T* object, void (*release)(T*)) {
  require(object != nullptr);
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

std::string pemOf(X509* certificate) {
  const auto memory = own(BIO_new(BIO_s_mem()), BIO_free_all);
  require(PEM_write_bio_X509(memory.get(), certificate) == 1);
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // `text` points into the BIO's own memory and has no terminator, so it is copied by size before
  // `memory` is freed.
  return {text, static_cast<std::size_t>(size)};
}

}  // namespace

Certificate::Certificate(const std::string& ipAddress)
    : context_(own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)) {
  const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = own(X509_new(), X509_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Starting a day back lets a client whose clock is slightly behind accept it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -secondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), secondsPerDay);
  X509_set_pubkey(certificate.get(), key.get());

  X509_NAME* name = X509_get_subject_name(certificate.get());
  const auto* commonName = reinterpret_cast<const unsigned char*>("Loopback collector");
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
  // Issuer and subject are the same because the certificate is its own root.
  X509_set_issuer_name(certificate.get(), name);

  // Clients that connect to an IP address look for it here, not in the common name.
  const std::string address = "IP:" + ipAddress;
  const auto extension =
      own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, address.c_str()),
          X509_EXTENSION_free);
  X509_add_ext(certificate.get(), extension.get(), -1);

  // The signature covers the fields set above, so signing comes last.
  require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0);
  require(SSL_CTX_use_certificate(context_.get(), certificate.get()) == 1);
  // The context takes its own references, so the local owners may let go.
  require(SSL_CTX_use_PrivateKey(context_.get(), key.get()) == 1);
  pem_ = pemOf(certificate.get());
}

}  // namespace lumetric::collector
