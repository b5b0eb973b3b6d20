#include "http/ReponseHttp.h"

#include "http/FiltreFailleXSS.h"
#include "platform/Format.h"

TReponseHttp::TReponseHttp(bool AKeepAlive) {
  Connexion = AKeepAlive ? u"Keep-Alive" : u"Close";
  Ok();
  // After the status operation, which clears the charset.
  TypeMime = u"text/html";
  Charset = u"UTF-8";
  NonCachable();
}

void TReponseHttp::SetCorpsOctets(TOctetsPartages AOctets, const Chaine& ACle, std::string AValidateur) {
  FCorpsStream = std::make_unique<TFluxOctetsPartages>(AOctets);
  FOctetsCorps = std::move(AOctets);
  FCleCorps = ACle;
  FValidateurCorps = std::move(AValidateur);
}

TReponseHttp& TReponseHttp::StreamCompresse(bool ACompresse, const Chaine& AFormat) {
  FCompresse = ACompresse;
  FFormatCompression = AFormat;
  return *this;
}

TReponseHttp& TReponseHttp::NonCachable() {
  Pragma = u"no-cache";
  CacheControl = u"no-cache";
  return *this;
}

TReponseHttp& TReponseHttp::NonCachableEtendu() {
  Pragma = u"no-cache";
  CacheControl = u"no-store, no-cache, must-revalidate";
  Date = Now();
  Expires = EncodeDate(2001, 1, 1) + EncodeTime(11, 11, 11, 11);
  return *this;
}

TReponseHttp& TReponseHttp::Cachable() {
  Pragma.clear();
  CacheControl.clear();
  return *this;
}

TReponseHttp& TReponseHttp::Cachable(TDateTime AExpiration) {
  Cachable();
  Expires = AExpiration;
  return *this;
}

Chaine TReponseHttp::PageStatut(const Chaine& ADescription, const Chaine& ADetail) {
  return Format(u"<HTML><HEAD><TITLE>%0:s</TITLE></HEAD><BODY><H1>%0:s</H1>%1:s<P></BODY></HTML>",
                {ADescription, ADetail});
}

TReponseHttp& TReponseHttp::DefinirStatut(int32_t AStatut, const Chaine& ADescription, const Chaine& ADetail) {
  Statut = AStatut;
  Description = ADescription;
  SetCorpsStream(nullptr);
  if (!ADetail.empty()) Corps = PageStatut(ADescription, ADetail);
  Charset.clear();
  return *this;
}

TReponseHttp& TReponseHttp::StatutInformation(int32_t ADecalage, const Chaine& ADescription) {
  DefinirStatut(100 + ADecalage, ADescription, Chaine());
  Corps.clear();
  return *this;
}

TReponseHttp& TReponseHttp::StatutSucces(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail) {
  return DefinirStatut(200 + ADecalage, ADescription, ADetail);
}

TReponseHttp& TReponseHttp::StatutRedirection(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail) {
  return DefinirStatut(300 + ADecalage, ADescription, ADetail);
}

TReponseHttp& TReponseHttp::StatutErreurClient(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail) {
  return DefinirStatut(400 + ADecalage, ADescription, ADetail);
}

TReponseHttp& TReponseHttp::StatutErreurServeur(int32_t ADecalage, const Chaine& ADescription, const Chaine& ADetail) {
  return DefinirStatut(500 + ADecalage, ADescription, ADetail);
}

TReponseHttp& TReponseHttp::Continue() { return StatutInformation(0, u"Continue"); }

TReponseHttp& TReponseHttp::SwitchingProtocols() { return StatutInformation(1, u"Switching Protocols"); }

TReponseHttp& TReponseHttp::Ok() { return StatutSucces(0, u"OK", Chaine()); }

TReponseHttp& TReponseHttp::Created() { return StatutSucces(1, u"Created", Chaine()); }

TReponseHttp& TReponseHttp::Accepted() { return StatutSucces(2, u"Accepted", Chaine()); }

TReponseHttp& TReponseHttp::NonAuthoritative() { return StatutSucces(3, u"Non-Authoritative Information", Chaine()); }

TReponseHttp& TReponseHttp::NoContent() {
  StatutSucces(4, u"No Content", Chaine());
  Corps.clear();
  return *this;
}

TReponseHttp& TReponseHttp::ResetContent() { return StatutSucces(5, u"Reset Content", Chaine()); }

TReponseHttp& TReponseHttp::PartialContent() { return StatutSucces(6, u"Partial Content", Chaine()); }

TReponseHttp& TReponseHttp::MultipleChoices() {
  return StatutRedirection(0, u"Multiple Choices", u"The requested URI refers to more than one resource.");
}

TReponseHttp& TReponseHttp::MovedPermanently() {
  return StatutRedirection(1, u"Moved Permanently",
                           u"The requested resource has been assigned a new permanent address (URI).");
}

TReponseHttp& TReponseHttp::MovedTemporarily() {
  return StatutRedirection(2, u"Moved Temporarily", u"The requested resource resides temporarily under a different URI.");
}

TReponseHttp& TReponseHttp::SeeOther() {
  return StatutRedirection(3, u"See Other",
                           u"The requested URI can be found at a different URI (specified in the Location header) and "
                           u"should be retrieved by a GET on that resource.");
}

TReponseHttp& TReponseHttp::NotModified() {
  StatutRedirection(4, u"Not Modified", Chaine());
  Corps.clear();
  return *this;
}

TReponseHttp& TReponseHttp::UseProxy() {
  return StatutRedirection(5, u"Use Proxy", u"The requested URI must be accessed through the proxy in the Location header.");
}

TReponseHttp& TReponseHttp::SwitchProxy() { return StatutRedirection(6, u"Switch Proxy", u"Switch Proxy"); }

TReponseHttp& TReponseHttp::TemporaryRedirect() { return StatutRedirection(7, u"Temporary Redirect", u"Temporary Redirect"); }

TReponseHttp& TReponseHttp::BadRequest() {
  return StatutErreurClient(0, u"Bad Request",
                            u"The HTTP request could not be understood by the server due to malformed syntax.");
}

TReponseHttp& TReponseHttp::Unauthorized(const Chaine& AMethodeAuthentification) {
  StatutErreurClient(1, u"Unauthorized", u"The request requires user authentication.");
  Authentification = AMethodeAuthentification;
  return *this;
}

TReponseHttp& TReponseHttp::Forbidden() {
  return StatutErreurClient(3, u"Forbidden", u"The HTTP server understood the request, but is refusing to fulfill it.");
}

TReponseHttp& TReponseHttp::NotFound() {
  return StatutErreurClient(4, u"Not Found",
                            u"The server has not found anything matching the requested address (URI) ( not found ).");
}

TReponseHttp& TReponseHttp::MethodNotAllowed() {
  return StatutErreurClient(5, u"Method Not Allowed",
                            u"This code is given with the Allow header and indicates that the method used by the client "
                            u"is not supported for this URI.");
}

TReponseHttp& TReponseHttp::NotAcceptable() {
  return StatutErreurClient(6, u"Not Acceptable",
                            u"The URI specified by the client exists, but not in a format preferred by the client.");
}

TReponseHttp& TReponseHttp::ProxyAuthenticationRequired() {
  return StatutErreurClient(7, u"Proxy Authentication Required",
                            u"The proxy server needs to authorize the request before forwarding it.");
}

TReponseHttp& TReponseHttp::Conflict() {
  return StatutErreurClient(9, u"Conflict",
                            u"This code indicates that the request conflicts with another request or with the server's "
                            u"configuration.");
}

TReponseHttp& TReponseHttp::LengthRequired() {
  return StatutErreurClient(11, u"Length Required",
                            u"The server will not accept the request without a Content-Length header supplied in the "
                            u"request.");
}

TReponseHttp& TReponseHttp::PreconditionFailed() {
  return StatutErreurClient(12, u"Precondition Failed",
                            u"The condition specified by one or more If... headers in the request evaluated to false.");
}

TReponseHttp& TReponseHttp::RequestEntityTooLarge() {
  return StatutErreurClient(13, u"Request Entity Too Large",
                            u"The server will not process the request because its entity body is too large.");
}

TReponseHttp& TReponseHttp::RequestUriTooLong() {
  return StatutErreurClient(14, u"Request-URI Too Long",
                            u"The server will not process the request because its request URI is too large.");
}

TReponseHttp& TReponseHttp::UnsupportedMediaType() {
  return StatutErreurClient(15, u"Unsupported Media Type",
                            u"The server will not process the request because its entity body is in an unsupported "
                            u"format.");
}

TReponseHttp& TReponseHttp::RequestedRangeUnsatisfiable() {
  return StatutErreurClient(16, u"Requested range unsatifiable",
                            u"The server will not process the request because the requested range is invalid.");
}

TReponseHttp& TReponseHttp::ExpectationFailed() {
  return StatutErreurClient(17, u"Expectation failed", u"The behavior expected for the server is not supported.");
}

TReponseHttp& TReponseHttp::InternalServerError(const Chaine& AMessage) {
  return StatutErreurServeur(0, u"Internal Server Error",
                             u"The HTTP server encountered an unexpected condition which prevented it from fulfilling "
                             u"the request.<BR>" +
                                 TFiltreFailleXSS::HTMLEncode(AMessage));
}

TReponseHttp& TReponseHttp::NotImplemented() {
  return StatutErreurServeur(1, u"Not Implemented",
                             u"The HTTP server does not support the functionality required to fulfill the request.");
}

TReponseHttp& TReponseHttp::ServiceUnavailable() {
  return StatutErreurServeur(3, u"Service Unavailable",
                             u"The HTTP server is currently unable to handle the request due to a temporary overloading "
                             u"or maintenance of the server.");
}

TReponseHttp& TReponseHttp::HttpVersionNotSupported() {
  return StatutErreurServeur(5, u"HTTP Version not supported",
                             u"The server will not support the HTTP protocol version used in the request.");
}
