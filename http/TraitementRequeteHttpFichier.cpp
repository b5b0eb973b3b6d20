#include "http/TraitementRequeteHttpFichier.h"

#include <cstdint>
#include <memory>

#include "http/CheminsRequeteHttp.h"
#include "http/CompresseurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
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
  const Chaine cle = u"fichier:" + nom;
  // The file's bytes kept by the server are sent again while the name leads
  // to the very file they were read from, unchanged (same device, inode,
  // size and times to the nanosecond): one look at its state instead of
  // opening it. Those bytes were read from a file opened under the root
  // (the validator names that root too); a name that now leads elsewhere,
  // by a link or a file put in its place, finds another state and goes the
  // whole way below.
  TGestionnaireCompresseursHttp* compresseurs =
      AConnexion.Serveur() != nullptr ? AConnexion.Serveur()->GestionnaireCompresseurs() : nullptr;
  TEtatFichierServi etat;
  if (compresseurs != nullptr && TFluxFichierSousRacine::LireEtat(nom, etat)) {
    std::string validateur = ValidateurSousRacine(nom, etat.Validateur);
    if (TOctetsPartages garde = compresseurs->CorpsGarde(cle, validateur)) {
      if (!EstModifieDepuis(AConnexion, etat.DerniereEcritureSeconde)) {
        AReponse.NotModified();
        return;
      }
      DecrireFichier(AConnexion, nom, etat.DerniereEcritureSeconde, AReponse);
      AReponse.SetCorpsOctets(std::move(garde), cle, std::move(validateur));
      return;
    }
  }
  std::unique_ptr<TFluxFichierSousRacine> fichier = OuvrirFichier(nom);
  if (!fichier) {
    AReponse.NotFound();
    return;
  }
  if (!EstModifieDepuis(AConnexion, fichier->DerniereEcritureSeconde())) {
    AReponse.NotModified();
    return;
  }
  DecrireFichier(AConnexion, nom, fichier->DerniereEcritureSeconde(), AReponse);
  // The bytes and the compressed form are kept while the file stays as it
  // was opened.
  std::string validateur = ValidateurSousRacine(nom, fichier->Validateur());
  AReponse.SetCorpsStream(std::move(fichier), cle, std::move(validateur));
}

void TTraitementRequeteHttpFichier::DecrireFichier(TMkConnexionHttp& AConnexion, const Chaine& ANomFichier,
                                                   TDateTime ADerniereEcriture, TReponseHttp& AReponse) {
  AReponse.TypeMime = TypeMimeDeLExtension(ExtensionFichierServi(ANomFichier));
  AReponse.LastModified = ADerniereEcriture;
  ReponseCachable(AConnexion, ANomFichier, AReponse);
}

std::string TTraitementRequeteHttpFichier::ValidateurSousRacine(const Chaine& ANomFichier, const std::string& AEtat) {
  return VersUtf8(RacineDuFichier(ANomFichier)) + "\n" + AEtat;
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

bool TTraitementRequeteHttpFichier::EstModifieDepuis(TMkConnexionHttp& AConnexion, TDateTime ADerniereEcriture) {
  return ModifieDepuisHttp(ADerniereEcriture, Trim(AConnexion.ValeurEntete(u"If-Modified-Since")));
}

Chaine TTraitementRequeteHttpFichier::TypeMimeDeLExtension(const Chaine& AExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(AExtension);
}

void TTraitementRequeteHttpFichier::ReponseCachable(TMkConnexionHttp&, const Chaine&, TReponseHttp& AReponse) {
  AReponse.NonCachable();
}
