#pragma once
// TReponseHttp: the answer an HTTP server prepares for one request before it
// writes it. The server creates it with its keep-alive decision, the request
// handler fills it (status, headers, a text body or a stream), the server's
// send path encodes and compresses the body, writes the status line and the
// headers, journals the exchange and frees it.
//
// Every status is set through the status operations, so that a code always
// goes with its reason phrase and, for most errors, a small HTML page as the
// body. Status operations clear Charset: the send path puts "UTF-8" back
// only when it encodes a text body.
//
// Date-times are local; 0 means "no such header". A plain object owned by
// the server; every operation but the constructor answers the response, so
// that calls chain. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/DateHeure.h"
#include "platform/Flux.h"
#include "platform/FluxOctetsPartages.h"
#include "platform/Texte.h"

class TReponseHttp {
 public:
  explicit TReponseHttp(bool AKeepAlive);
  TReponseHttp(const TReponseHttp&) = delete;
  TReponseHttp& operator=(const TReponseHttp&) = delete;

  TReponseHttp& StreamCompresse(bool ACompresse, const Chaine& AFormat);
  bool Compresse() const { return FCompresse; }
  const Chaine& FormatCompression() const { return FFormatCompression; }

  TReponseHttp& NonCachable();
  // Also Date := now and Expires := a fixed date in the past (1 January
  // 2001, 11:11:11.011), for proxies that ignore Cache-Control.
  TReponseHttp& NonCachableEtendu();
  TReponseHttp& Cachable();
  TReponseHttp& Cachable(TDateTime AExpiration);

  // Code, reason phrase; the body stream is freed; a non-empty detail makes
  // the status page the text body; Charset is cleared.
  TReponseHttp& DefinirStatut(int32_t AStatut, const Chaine& ADescription, const Chaine& ADetail);
  TReponseHttp& StatutInformation(int32_t ADecalage, const Chaine& ADescription);
  TReponseHttp& StatutSucces(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail);
  TReponseHttp& StatutRedirection(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail);
  TReponseHttp& StatutErreurClient(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail);
  TReponseHttp& StatutErreurServeur(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail);
  // "<HTML><HEAD><TITLE>phrase</TITLE></HEAD><BODY><H1>phrase</H1>detail<P></BODY></HTML>"
  static Chaine PageStatut(const Chaine& ADescription, const Chaine& ADetail);

  TReponseHttp& Continue();
  TReponseHttp& SwitchingProtocols();
  TReponseHttp& Ok();
  TReponseHttp& Created();
  TReponseHttp& Accepted();
  TReponseHttp& NonAuthoritative();
  TReponseHttp& NoContent();
  TReponseHttp& ResetContent();
  TReponseHttp& PartialContent();
  TReponseHttp& MultipleChoices();
  TReponseHttp& MovedPermanently();
  TReponseHttp& MovedTemporarily();
  TReponseHttp& SeeOther();
  TReponseHttp& NotModified();
  TReponseHttp& UseProxy();
  TReponseHttp& SwitchProxy();
  TReponseHttp& TemporaryRedirect();
  TReponseHttp& BadRequest();
  TReponseHttp& Unauthorized(const Chaine& AMethodeAuthentification);
  TReponseHttp& Forbidden();
  TReponseHttp& NotFound();
  TReponseHttp& MethodNotAllowed();
  TReponseHttp& NotAcceptable();
  TReponseHttp& ProxyAuthenticationRequired();
  TReponseHttp& Conflict();
  TReponseHttp& LengthRequired();
  TReponseHttp& PreconditionFailed();
  TReponseHttp& RequestEntityTooLarge();
  TReponseHttp& RequestUriTooLong();
  TReponseHttp& UnsupportedMediaType();
  TReponseHttp& RequestedRangeUnsatisfiable();
  TReponseHttp& ExpectationFailed();
  // The message is HTML-encoded into the page: what an exception says (a
  // path, a value from the request) is never markup.
  TReponseHttp& InternalServerError(const Chaine& AMessage);
  TReponseHttp& NotImplemented();
  TReponseHttp& ServiceUnavailable();
  TReponseHttp& HttpVersionNotSupported();

  // The body stream, owned; set it to send bytes instead of Corps.
  TStream* GetCorpsStream() const { return FCorpsStream.get(); }
  void SetCorpsStream(std::unique_ptr<TStream> AStream) {
    FCorpsStream = std::move(AStream);
    FOctetsCorps.reset();
    FCleCorps.clear();
    FValidateurCorps.clear();
  }
  // A body that stays the same bytes for as long as ACle (a file's path,
  // a resource's name) and AValidateur (its size and date, its digest) do:
  // the server may keep its compressed form.
  void SetCorpsStream(std::unique_ptr<TStream> AStream, const Chaine& ACle, std::string AValidateur) {
    FCorpsStream = std::move(AStream);
    FOctetsCorps.reset();
    FCleCorps = ACle;
    FValidateurCorps = std::move(AValidateur);
  }
  // A body whose bytes are at hand, shared (a kept copy, an encoded text):
  // the body stream reads them, and the send path takes them without
  // reading it. A key and a validator as above, or none.
  void SetCorpsOctets(TOctetsPartages AOctets, const Chaine& ACle = Chaine(), std::string AValidateur = {});
  // Nil unless the body was given by SetCorpsOctets.
  const TOctetsPartages& OctetsCorps() const { return FOctetsCorps; }
  // Empty for a body of its own.
  const Chaine& CleCorps() const { return FCleCorps; }
  const std::string& ValidateurCorps() const { return FValidateurCorps; }
  // The bytes to send, after compression (the server's send path); nil
  // for none.
  const TOctetsPartages& OctetsAEnvoyer() const { return FOctetsAEnvoyer; }
  int64_t TailleAEnvoyer() const { return FOctetsAEnvoyer ? static_cast<int64_t>(FOctetsAEnvoyer->size()) : 0; }
  void SetOctetsAEnvoyer(TOctetsPartages AOctets) { FOctetsAEnvoyer = std::move(AOctets); }

  int32_t Statut = 200;
  Chaine Description = u"OK";
  Chaine Location;
  Chaine Corps;
  Chaine TypeMime = u"text/html";
  Chaine Charset = u"UTF-8";
  Chaine Boundary;
  Chaine Pragma = u"no-cache";
  Chaine CacheControl = u"no-cache";
  Chaine Connexion;
  Chaine ConnexionProxy;
  Chaine Authentification;
  TDateTime LastModified = 0;
  TDateTime Date = 0;
  TDateTime Expires = 0;
  // Seconds after which a client may try again (Retry-After); 0 = none.
  int32_t RetryAfter = 0;

 private:
  bool FCompresse = false;
  Chaine FFormatCompression;
  std::unique_ptr<TStream> FCorpsStream;
  TOctetsPartages FOctetsCorps;
  Chaine FCleCorps;
  std::string FValidateurCorps;
  TOctetsPartages FOctetsAEnvoyer;
};
