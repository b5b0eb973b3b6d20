#include "http/EchangeServeurHttp.h"

#include <algorithm>

#include "http/RessourcesServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DatesHttp.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace {

const char* const kNomsEntetesReponse[cNombreEntetesReponseHttp] = {
    "Cache-Control",    "Connection",    "Date",           "Keep-Alive",         "Pragma",
    "Trailer",          "Transfer-Encoding", "Upgrade",    "Via",                "Warning",
    "Allow",            "Content-Length", "Content-Type",  "Content-Encoding",   "Content-Language",
    "Content-Location", "Content-MD5",   "Content-Range",  "Expires",            "Last-Modified",
    "Accept-Ranges",    "Age",           "ETag",           "Location",           "Proxy-Authenticate",
    "Retry-After",      "Server",        "Set-Cookie",     "Vary",               "WWW-Authenticate"};

Chaine AsciiEnChaine(const std::string& AOctets) {
  Chaine texte(AOctets.size(), u'\0');
  for (size_t i = 0; i < AOctets.size(); ++i) texte[i] = static_cast<unsigned char>(AOctets[i]);
  return texte;
}

bool PeutFinirLigne(const std::string& AValeur) { return AValeur.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos; }

// "&", "<" and ">" as entities.
Chaine EchapperHtml(ChaineVue ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (const Char c : ATexte) {
    if (c == u'&')
      resultat += u"&amp;";
    else if (c == u'<')
      resultat += u"&lt;";
    else if (c == u'>')
      resultat += u"&gt;";
    else
      resultat += c;
  }
  return resultat;
}

}  // namespace

const char* NomEnteteReponseHttp(TypeEnteteReponseHttp ANumero) { return kNomsEntetesReponse[ANumero]; }

std::string VersAsciiHttp(ChaineVue ATexte) {
  std::string octets;
  octets.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (c < 0x80) {
      octets += static_cast<char>(c);
      continue;
    }
    octets += '?';
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF) ++i;
  }
  return octets;
}

Chaine TypeRequeteHttpV1::Entete(ChaineVue ANom) const {
  for (const auto& [nom, valeur] : Entetes)
    if (SameText(nom, ANom)) return valeur;
  return Chaine();
}

TEchangeServeurHttp::TEchangeServeurHttp() = default;

TEchangeServeurHttp::~TEchangeServeurHttp() = default;

void TEchangeServeurHttp::SetTailleBufferEntetes(int32_t ATaille) {
  FTailleBufferEntetes = std::max(ATaille, 0);
  FBufferEntetes.resize(static_cast<size_t>(FTailleBufferEntetes), 0);
}

void TEchangeServeurHttp::SetTailleBufferCorps(int32_t ATaille) {
  FTailleBufferCorps = std::max(ATaille, 0);
  FBufferCorps.resize(static_cast<size_t>(FTailleBufferCorps), 0);
}

bool TEchangeServeurHttp::GetAccepteTypeMimeXhtml() const {
  return FRequete.Entete(u"Accept").find(u"application/xhtml+xml") != Chaine::npos;
}

Chaine TEchangeServeurHttp::GetEnteteReponse(TypeEnteteReponseHttp ANumero) const {
  return AsciiEnChaine(FEntetesConnusReponse[ANumero]);
}

void TEchangeServeurHttp::SetEnteteReponse(TypeEnteteReponseHttp ANumero, const Chaine& AValeur) {
  FEntetesConnusReponse[ANumero] = VersAsciiHttp(AValeur);
}

Chaine TEchangeServeurHttp::GetEnteteReponseProxyConnection() const { return AsciiEnChaine(FAutresEntetesReponse); }

void TEchangeServeurHttp::SetEnteteReponseProxyConnection(const Chaine& AValeur) {
  FAutresEntetesReponse = VersAsciiHttp(AValeur);
}

void TEchangeServeurHttp::CopierPartieDuCorpsRecue(int32_t ANombre) {
  if (ANombre <= 0) return;
  const size_t nombre = std::min(static_cast<size_t>(ANombre), FBufferCorps.size());
  FCorpsRequete.insert(FCorpsRequete.end(), FBufferCorps.begin(), FBufferCorps.begin() + static_cast<std::ptrdiff_t>(nombre));
}

void TEchangeServeurHttp::SetStatutReponse(uint16_t AStatut, const Chaine& ADescription) {
  FStatutReponse = AStatut;
  FDescReponse = VersAsciiHttp(ADescription);
}

void TEchangeServeurHttp::SetCorpsReponse(std::string_view ACorps, const Chaine& ATypeContenu) {
  FCorpsReponse.assign(ACorps.begin(), ACorps.end());
  SetEnteteReponse(HttpHeaderContentLength, IntToStr(static_cast<int64_t>(ACorps.size())));
  SetEnteteReponse(HttpHeaderContentType, ATypeContenu);
}

void TEchangeServeurHttp::RepondreErreur500(const Chaine& AMessage) {
  const std::string serveur = FEntetesConnusReponse[HttpHeaderServer];
  for (std::string& valeur : FEntetesConnusReponse) valeur.clear();
  FEntetesConnusReponse[HttpHeaderServer] = serveur;
  FAutresEntetesReponse.clear();
  SetStatutReponse(500, u"Internal Server Error");
  const Chaine page =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      u"<head>\r\n"
      u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
      u"<title>Internal Server Error</title>\r\n"
      u"</head>\r\n"
      u"<body>\r\n"
      u"<p>" +
      EchapperHtml(AMessage) +
      u"</p>\r\n"
      u"</body>\r\n"
      u"</html>\r\n";
  SetCorpsReponse(VersUtf8(page), u"text/html; charset=utf-8");
}

void TEchangeServeurHttp::VerifierReponse() const {
  if (PeutFinirLigne(FDescReponse)) throw EInvalidOperation(Format(LoadResString(rsHttpEnteteInterdit), {Chaine(u"Status")}));
  for (int32_t i = 0; i < cNombreEntetesReponseHttp; ++i)
    if (PeutFinirLigne(FEntetesConnusReponse[i]))
      throw EInvalidOperation(Format(LoadResString(rsHttpEnteteInterdit), {DepuisUtf8(kNomsEntetesReponse[i])}));
  if (PeutFinirLigne(FAutresEntetesReponse))
    throw EInvalidOperation(Format(LoadResString(rsHttpEnteteInterdit), {Chaine(u"Proxy-Connection")}));
}

std::string TEchangeServeurHttp::ConstruireBufferReponse(ChaineVue AVersion, bool ASansCorps, ChaineVue AConnexion) const {
  std::string octets = VersAsciiHttp(AVersion) + " " + std::to_string(FStatutReponse) + " " + FDescReponse + "\r\n";
  for (int32_t i = 0; i < cNombreEntetesReponseHttp; ++i) {
    std::string valeur = FEntetesConnusReponse[i];
    if (valeur.empty()) {
      // The framing and the date are never left out: the client could not
      // tell where the answer ends on a kept connection.
      if (i == HttpHeaderContentLength)
        valeur = std::to_string(FCorpsReponse.size());
      else if (i == HttpHeaderDate)
        valeur = VersAsciiHttp(DateHttp(Now()));
      else if (i == HttpHeaderConnection)
        valeur = VersAsciiHttp(AConnexion);
    }
    if (valeur.empty()) continue;
    octets += kNomsEntetesReponse[i];
    octets += ": " + valeur + "\r\n";
  }
  if (!FAutresEntetesReponse.empty()) octets += "Proxy-Connection: " + FAutresEntetesReponse + "\r\n";
  octets += "\r\n";
  if (!ASansCorps) octets.append(FCorpsReponse.begin(), FCorpsReponse.end());
  return octets;
}
