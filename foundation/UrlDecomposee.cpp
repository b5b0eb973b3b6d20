#include "foundation/UrlDecomposee.h"

#include "foundation/ExceptionWinhttp.h"
#include "platform/Base64.h"
#include "platform/RequetesHttp.h"

void TypeUrlDecomposee::Decomposer(const Chaine& AUrl) {
  if (!TryDecomposer(AUrl)) throw EExceptionWinhttp(DerniereErreurHttp());
}

bool TypeUrlDecomposee::TryDecomposer(const Chaine& AUrl) {
  TComposantsUrlHttp composants;
  if (!DecomposerUrlHttp(AUrl, composants)) return false;
  Https = composants.Https;
  NomServeur = composants.NomServeur;
  PortIp = composants.Port;
  Identifiant = composants.Identifiant;
  MotDePasse = composants.MotDePasse;
  ParamUrl = composants.Chemin;
  ExtraInfo = composants.Extra;
  return true;
}

bool TypeUrlDecomposee::Recomposer(Chaine& AUrl) const {
  TComposantsUrlHttp composants;
  composants.Https = Https;
  composants.NomServeur = NomServeur;
  composants.Port = PortIp;
  composants.Identifiant = Identifiant;
  composants.MotDePasse = MotDePasse;
  composants.Chemin = ParamUrl;
  composants.Extra = ExtraInfo;
  return ComposerUrlHttp(composants, AUrl);
}

Chaine TypeUrlDecomposee::EnteteAutorisation() const {
  if (Identifiant.empty()) return Chaine();
  // One line: a line break inside the value would end the header early.
  return u"Authorization: Basic " + DepuisUtf8(EncoderBase64(VersAnsi(Identifiant + u":" + MotDePasse)));
}
