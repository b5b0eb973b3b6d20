#include "http/TraitementRequeteWsdl.h"

#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "platform/AdressesIPv4.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"

namespace {

bool EstChiffreHoteWsdl(Char ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

bool EstHexaHoteWsdl(Char ACaractere) {
  return EstChiffreHoteWsdl(ACaractere) || (ACaractere >= u'a' && ACaractere <= u'f') ||
         (ACaractere >= u'A' && ACaractere <= u'F');
}

// A host name or IPv4 address: letters, digits, "-", "_" and ".".
bool EstNomHoteWsdl(ChaineVue ANom) {
  if (ANom.empty() || ANom.size() > 253) return false;
  for (Char c : ANom)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || EstChiffreHoteWsdl(c) || c == u'-' || c == u'_' ||
          c == u'.'))
      return false;
  return true;
}

// "[" hexadecimal digits, ":" and "." (an IPv4 tail) "]".
bool EstAdresseIPv6HoteWsdl(ChaineVue ANom) {
  if (ANom.size() < 4 || ANom.front() != u'[' || ANom.back() != u']') return false;
  for (Char c : ANom.substr(1, ANom.size() - 2))
    if (!EstHexaHoteWsdl(c) && c != u':' && c != u'.') return false;
  return true;
}

// A host as a Host header may give it: a name or an address, then
// optionally ":" and a port of 1 to 5 digits.
bool EstHoteRequeteWsdl(ChaineVue AHote) {
  const size_t finIPv6 = AHote.rfind(u']');
  size_t deuxPoints = AHote.rfind(u':');
  if (finIPv6 != ChaineVue::npos && deuxPoints != ChaineVue::npos && deuxPoints < finIPv6) deuxPoints = ChaineVue::npos;
  ChaineVue nom = AHote;
  if (deuxPoints != ChaineVue::npos) {
    const ChaineVue port = AHote.substr(deuxPoints + 1);
    if (port.empty() || port.size() > 5) return false;
    for (Char c : port)
      if (!EstChiffreHoteWsdl(c)) return false;
    nom = AHote.substr(0, deuxPoints);
  }
  return EstNomHoteWsdl(nom) || EstAdresseIPv6HoteWsdl(nom);
}

}  // namespace

Chaine HoteDeLaRequeteHttp(ChaineVue AHost, uint32_t AAdresseLocale, uint16_t APortLocal) {
  const Chaine hote = Trim(AHost);
  // The header is the client's to write: only a name or an address with its
  // port may reach the document.
  if (EstHoteRequeteWsdl(hote)) return hote;
  return TexteIPv4(AAdresseLocale) + u":" + IntToStr(APortLocal);
}

MK_DEFINIR_CLASSE(TTraitementRequeteWsdl, TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource, nullptr)

void TTraitementRequeteWsdl::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                             TReponseHttp& AReponse) {
  TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::ComposerReponse(AConnexion, AFlag, AReponse);
  const Chaine hote = HoteDeLaRequeteHttp(AConnexion.Host, AConnexion.AdresseLocale(), AConnexion.PortLocal());
  AReponse.Corps = StringReplace(AReponse.Corps, u"{RequestHost}", hote, true, false);
  AReponse.TypeMime = u"text/xml";
  AReponse.Charset = u"utf-8";
  AReponse.Connexion = u"close";
  AReponse.ConnexionProxy = u"close";
}
