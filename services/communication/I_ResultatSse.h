#pragma once
// The parameters of the anti-virus scan of contents before they are stored
// (an ICAP server, one RESPMOD exchange per content), and the interface of
// its outcome. The parameters are supplied by whoever configures the scan;
// the outcome is a result (ResultatSse.h) that can be kept, sent over the
// link and raised like any other.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

struct TypeParametresSse {
  // False: every content passes unscanned.
  bool FInterrogerServeur = false;
  // The server's display name; may be empty.
  Chaine FNomServeur;
  // IPv4 address in network order, as the sockets API holds it.
  uint32_t FAdresseIpServeur = 0;
  uint16_t FPortIpServeur = 1344;
  // Sent as the User-Agent header.
  Chaine FTypeDeClient;
  // How long the connection, the sending and the answer may each take, in
  // milliseconds: a content the server takes longer to scan is not
  // scanned. The scan holds the calling thread meanwhile.
  int32_t FDelaiMs = 3000;

  // The address in dotted decimal form.
  Chaine GetAdresse() const;
  // The port in decimal.
  Chaine GetPort() const;
  // The address, followed by ":" and the port unless it is the ICAP port
  // (1344).
  Chaine GetHote() const;
  // How messages name the server: the host alone without a display name,
  // the name alone when it already holds the host's text, else
  // "name (host)".
  Chaine GetLibelleServeur() const;
};

// No scan, empty name, 0.0.0.0, port 1344, client type
// "C_ParametresSseParDefaut", 3 s for each step of the exchange.
extern const TypeParametresSse C_ParametresSseParDefaut;

enum TypeNatureResultatSse : uint8_t {
  sseInfecte,
  sseEchecConnexion,
  sseEchecEnvoi,
  sseEchecReception,
  sseEchecAnalyseReponse,
};
MK_TYPEINFO_ENUMERATION(TypeNatureResultatSse, u"sseInfecte", u"sseEchecConnexion", u"sseEchecEnvoi",
                        u"sseEchecReception", u"sseEchecAnalyseReponse");

class IResultatSse : public virtual IResultat {
 public:
  static constexpr TGUID IID = "{6157EDBA-7F39-4539-9391-EAF61A9EA230}"_guid;
  virtual Chaine GetServeur() = 0;
  virtual void SetServeur(const Chaine& AValeur) = 0;
  virtual Chaine GetNomFichier() = 0;
  virtual void SetNomFichier(const Chaine& AValeur) = 0;
  virtual TypeNatureResultatSse GetNature() = 0;
  virtual void SetNature(TypeNatureResultatSse AValeur) = 0;
  virtual int32_t GetCodeErreur() = 0;
  virtual void SetCodeErreur(int32_t AValeur) = 0;
  virtual Chaine GetVirus() = 0;
  virtual void SetVirus(const Chaine& AValeur) = 0;
  virtual Chaine GetReponse() = 0;
  virtual void SetReponse(const Chaine& AValeur) = 0;

 protected:
  ~IResultatSse() = default;
};
