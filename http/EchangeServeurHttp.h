#pragma once
// TEchangeServeurHttp: one request of the sign-on callback listener
// (ServeurHttp.h) and the response prepared for it. The listener fills the
// request (its head, then its body chunk by chunk); the server's two
// main-thread steps read it and prepare the response, which the listener
// then sends as built by ConstruireBufferReponse.
//
// Response header values are held as ASCII bytes: a character outside ASCII
// becomes "?". Owned by the listener that created it through its server's
// factory (CreerEchange / LibererEchange). Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Texte.h"

// The response headers the listener knows by number, in their numbering.
enum TypeEnteteReponseHttp : uint8_t {
  HttpHeaderCacheControl = 0,
  HttpHeaderConnection = 1,
  HttpHeaderDate = 2,
  HttpHeaderKeepAlive = 3,
  HttpHeaderPragma = 4,
  HttpHeaderTrailer = 5,
  HttpHeaderTransferEncoding = 6,
  HttpHeaderUpgrade = 7,
  HttpHeaderVia = 8,
  HttpHeaderWarning = 9,
  HttpHeaderAllow = 10,
  HttpHeaderContentLength = 11,
  HttpHeaderContentType = 12,
  HttpHeaderContentEncoding = 13,
  HttpHeaderContentLanguage = 14,
  HttpHeaderContentLocation = 15,
  HttpHeaderContentMd5 = 16,
  HttpHeaderContentRange = 17,
  HttpHeaderExpires = 18,
  HttpHeaderLastModified = 19,
  HttpHeaderAcceptRanges = 20,
  HttpHeaderAge = 21,
  HttpHeaderEtag = 22,
  HttpHeaderLocation = 23,
  HttpHeaderProxyAuthenticate = 24,
  HttpHeaderRetryAfter = 25,
  HttpHeaderServer = 26,
  HttpHeaderSetCookie = 27,
  HttpHeaderVary = 28,
  HttpHeaderWwwAuthenticate = 29,
};
inline constexpr int32_t cNombreEntetesReponseHttp = 30;

// The header's name as it is written ("Content-Length" for 11).
const char* NomEnteteReponseHttp(TypeEnteteReponseHttp ANumero);

// The request as the listener read it. Head texts keep their bytes (each
// byte the character of that code).
struct TypeRequeteHttpV1 {
  // Never 0 once a head was received.
  uint64_t RequestId = 0;
  Chaine Verbe;
  // The target as sent ("/cas/retour?ticket=ST-1").
  Chaine UrlBrute;
  Chaine Version;
  // The cooked URL: scheme, host and port, the path with its %XX decoded,
  // and the query as sent (with its "?", empty when none).
  Chaine UrlComplete;
  Chaine Hote;
  Chaine CheminAbsolu;
  Chaine ChaineRequete;
  // The header lines as received, each cut at its first colon (the value
  // without its leading blanks).
  std::vector<std::pair<Chaine, Chaine>> Entetes;
  int64_t LongueurContenu = 0;
  bool Securise = false;
  // Addresses in network order, ports in host order.
  uint32_t AdresseLocale = 0;
  uint16_t PortLocal = 0;
  uint32_t AdresseDistante = 0;
  uint16_t PortDistant = 0;

  // The value of the first header of that name (without case); empty when
  // none.
  Chaine Entete(ChaineVue ANom) const;
};

class TEchangeServeurHttp {
 public:
  TEchangeServeurHttp();
  virtual ~TEchangeServeurHttp();
  TEchangeServeurHttp(const TEchangeServeurHttp&) = delete;
  TEchangeServeurHttp& operator=(const TEchangeServeurHttp&) = delete;

  // Resize the buffer to n bytes, zeroing what is added.
  void SetTailleBufferEntetes(int32_t ATaille);
  void SetTailleBufferCorps(int32_t ATaille);

  const TypeRequeteHttpV1* GetPtrHttpRequestV1() const { return &FRequete; }
  // 0 before the first head was received.
  uint64_t GetRequestId() const { return FRequete.RequestId; }
  // The request's Accept header names "application/xhtml+xml".
  bool GetAccepteTypeMimeXhtml() const;

  Chaine GetEnteteReponse(TypeEnteteReponseHttp ANumero) const;
  void SetEnteteReponse(TypeEnteteReponseHttp ANumero, const Chaine& AValeur);
  Chaine GetEnteteReponseProxyConnection() const;
  void SetEnteteReponseProxyConnection(const Chaine& AValeur);

  // Appends the first n bytes of the body buffer to the request's body
  // (nothing for n <= 0).
  void CopierPartieDuCorpsRecue(int32_t ANombre);
  const std::vector<uint8_t>& CorpsRequete() const { return FCorpsRequete; }

  void SetStatutReponse(uint16_t AStatut, const Chaine& ADescription);
  // 0 while no response is prepared.
  uint16_t GetStatutReponse() const { return FStatutReponse; }
  // The body; Content-Length := its size, Content-Type := ATypeContenu.
  void SetCorpsReponse(std::string_view ACorps, const Chaine& ATypeContenu);
  const std::vector<uint8_t>& CorpsReponse() const { return FCorpsReponse; }
  // Status 500 and an XHTML page holding AMessage (escaped). What the
  // handler set before it failed goes away (but the Server header and the
  // closing request).
  void RepondreErreur500(const Chaine& AMessage);

  // Raises EInvalidOperation when the reason or a header value holds CR,
  // LF or NUL, which would let whoever wrote it add headers or a whole
  // answer of its own.
  void VerifierReponse() const;
  // The response's bytes: the status line for AVersion, the known headers
  // in their numbering, "Proxy-Connection" when it has a value, a blank
  // line and, unless ASansCorps, the body. A missing Content-Length is
  // written 0 and a missing Date the current one; AConnexion, when not
  // empty, is the Connection value written when the handler set none.
  std::string ConstruireBufferReponse(ChaineVue AVersion, bool ASansCorps, ChaineVue AConnexion) const;

  // Close the client connection after the response.
  bool FDemanderDeconnexion = false;

  // What the listener writes.
  std::vector<uint8_t>& BufferEntetes() { return FBufferEntetes; }
  std::vector<uint8_t>& BufferCorps() { return FBufferCorps; }
  TypeRequeteHttpV1& Requete() { return FRequete; }

 private:
  std::vector<uint8_t> FBufferEntetes;
  int32_t FTailleBufferEntetes = 0;
  std::vector<uint8_t> FBufferCorps;
  int32_t FTailleBufferCorps = 0;
  std::vector<uint8_t> FCorpsRequete;
  std::vector<uint8_t> FCorpsReponse;
  uint16_t FStatutReponse = 0;
  std::string FDescReponse;
  std::array<std::string, cNombreEntetesReponseHttp> FEntetesConnusReponse;
  std::string FAutresEntetesReponse;
  TypeRequeteHttpV1 FRequete;
};

// A text as ASCII bytes: any other character (a surrogate pair counting as
// one) becomes "?".
std::string VersAsciiHttp(ChaineVue ATexte);
