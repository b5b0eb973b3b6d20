#include "http/TraitementRequeteHttpFichier.h"

#include <cstdint>
#include <memory>

#include "http/CheminsRequeteHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Chaines.h"
#include "platform/DatesHttp.h"
#include "platform/FluxFichierSousRacine.h"

namespace {

// The extension of a file name without its dot, at most 20 characters;
// empty when the last name has no dot.
Chaine ExtensionFichierServi(const Chaine& ANomFichier) {
  const size_t point = ANomFichier.find_last_of(u".\\/");
  if (point == Chaine::npos || ANomFichier[point] != u'.') return Chaine();
  return ANomFichier.substr(point + 1, 20);
}

}  // namespace

MK_DEFINIR_CLASSE(TTraitementRequeteHttpFichier, TTraitementRequeteHttp, nullptr)

TTraitementRequeteHttpFichier::TTraitementRequeteHttpFichier(Chaine ARacine) : FRacine(std::move(ARacine)) {}

void TTraitementRequeteHttpFichier::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                    TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  AReponse.Charset.clear();
  const Chaine nom = GetNomFichier(AConnexion);
  std::unique_ptr<TFluxFichierSousRacine> fichier = OuvrirFichier(nom);
  if (!fichier) {
    AReponse.NotFound();
    return;
  }
  if (!EstModifieDepuis(AConnexion, *fichier)) {
    AReponse.NotModified();
    return;
  }
  AReponse.TypeMime = TypeMimeDeLExtension(ExtensionFichierServi(nom));
  AReponse.LastModified = fichier->DerniereEcritureSeconde();
  ReponseCachable(AConnexion, nom, AReponse);
  // The compressed form is kept while the file stays as it was opened.
  std::string validateur = fichier->Validateur();
  AReponse.SetCorpsStream(std::move(fichier), u"fichier:" + nom, std::move(validateur));
}

Chaine TTraitementRequeteHttpFichier::GetNomFichier(TMkConnexionHttp& AConnexion) {
  Chaine nom;
  CheminSousRacine(FRacine, AConnexion.Chemin, nom);
  return nom;
}

Chaine TTraitementRequeteHttpFichier::RacineDuFichier(const Chaine&) { return FRacine; }

std::unique_ptr<TFluxFichierSousRacine> TTraitementRequeteHttpFichier::OuvrirFichier(const Chaine& ANomFichier) {
  return TFluxFichierSousRacine::Ouvrir(RacineDuFichier(ANomFichier), ANomFichier);
}

bool TTraitementRequeteHttpFichier::EstModifieDepuis(TMkConnexionHttp& AConnexion, TFluxFichierSousRacine& AFichier) {
  return ModifieDepuisHttp(AFichier.DerniereEcritureSeconde(), Trim(AConnexion.ValeurEntete(u"If-Modified-Since")));
}

Chaine TTraitementRequeteHttpFichier::TypeMimeDeLExtension(const Chaine& AExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(AExtension);
}

void TTraitementRequeteHttpFichier::ReponseCachable(TMkConnexionHttp&, const Chaine&, TReponseHttp& AReponse) {
  AReponse.NonCachable();
}
