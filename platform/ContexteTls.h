#pragma once
// The TLS settings of a server socket (SocketsTcp.h): its certificate chain
// and private key, read from PEM files, TLS 1.2 at least. Shared by the
// listening socket and the connections it accepts, which keep it alive.
//
// A file that cannot be read, a key that is not the certificate's, or a key
// protected by a password raise ETlsError with OpenSSL's reason: never the
// key's bytes, and the program is never asked for a password.
#include <memory>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace boost::asio::ssl {
class context;
}

MK_EXCEPTION(ETlsError, Exception);

class TContexteServeurTls {
 public:
  TContexteServeurTls(const Chaine& AFichierCertificat, const Chaine& AFichierCle);
  ~TContexteServeurTls();
  TContexteServeurTls(const TContexteServeurTls&) = delete;
  TContexteServeurTls& operator=(const TContexteServeurTls&) = delete;

  boost::asio::ssl::context& Contexte() { return *FContexte; }

 private:
  std::unique_ptr<boost::asio::ssl::context> FContexte;
};
