#include "platform/ContexteTls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/ssl/context.hpp>

#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(ETlsError, Exception, nullptr)

namespace {

// A key protected by a password is refused rather than asked for one.
int SansMotDePasse(char*, int, int, void*) { return 0; }

// OpenSSL's reason for the last failure (its library and reason texts, no
// data), the queue emptied.
Chaine RaisonOpenSsl() {
  unsigned long code = 0;
  unsigned long derniere = 0;
  while ((code = ERR_get_error()) != 0) derniere = code;
  if (derniere == 0) return Chaine();
  const char* raison = ERR_reason_error_string(derniere);
  return DepuisUtf8(raison != nullptr ? raison : "?");
}

}  // namespace

TContexteServeurTls::TContexteServeurTls(const Chaine& AFichierCertificat, const Chaine& AFichierCle)
    : FContexte(std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server)) {
  SSL_CTX* contexte = FContexte->native_handle();
  SSL_CTX_set_min_proto_version(contexte, TLS1_2_VERSION);
  SSL_CTX_set_options(contexte, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
  SSL_CTX_set_default_passwd_cb(contexte, SansMotDePasse);
  ERR_clear_error();
  if (SSL_CTX_use_certificate_chain_file(contexte, VersUtf8(AFichierCertificat).c_str()) != 1)
    throw ETlsError(Format(LoadResString(rsTlsCertificatIllisible), {AFichierCertificat, RaisonOpenSsl()}));
  if (SSL_CTX_use_PrivateKey_file(contexte, VersUtf8(AFichierCle).c_str(), SSL_FILETYPE_PEM) != 1)
    throw ETlsError(Format(LoadResString(rsTlsCleIllisible), {AFichierCle, RaisonOpenSsl()}));
  if (SSL_CTX_check_private_key(contexte) != 1)
    throw ETlsError(Format(LoadResString(rsTlsCleIllisible), {AFichierCle, RaisonOpenSsl()}));
}

TContexteServeurTls::~TContexteServeurTls() = default;
