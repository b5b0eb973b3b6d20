#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DatesHttp.h"
#include "platform/Environnement.h"
#include "platform/Flux.h"
#include "platform/InfosFichiers.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/OptionsProduits.h"

MK_DEFINIR_CLASSE(TTraitementRequeteFichierHttp, TTraitementRequeteHttpFichier, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteFichierHttpPublie, TTraitementRequeteFichierHttp, nullptr)
MK_DEFINIR_CLASSE(TFiltreRequeteFichierTraduction, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteFichierTraduction, TTraitementRequeteFichierHttp, nullptr)

namespace {

// Two years.
constexpr double kJoursExpirationFichiersWeb = 730;

int64_t SecondesDeDateVersionnee(TDateTime ADate) { return std::llround(ADate * 86400.0); }

// Without its dot, at most 20 characters; empty when the last name has none.
Chaine ExtensionCheminVersionne(ChaineVue AChemin) {
  const size_t point = AChemin.find_last_of(u".\\/");
  if (point == ChaineVue::npos || AChemin[point] != u'.') return Chaine();
  return Chaine(AChemin.substr(point + 1, 20));
}

}  // namespace

TypeUrlFichierVersionne DecomposerUrl(ChaineVue AChemin) {
  TypeUrlFichierVersionne url;
  Chaine texte(AChemin);
  std::replace(texte.begin(), texte.end(), u'/', u'\\');
  url.Fichier = texte;
  const size_t premiere = texte.find(u'\\');
  Chaine segment;
  Chaine reste;
  if (premiere != Chaine::npos) {
    const size_t seconde = texte.find(u'\\', premiere + 1);
    segment = texte.substr(premiere + 1, seconde == Chaine::npos ? Chaine::npos : seconde - premiere - 1);
    if (seconde != Chaine::npos) reste = texte.substr(seconde + 1);
  }
  if (segment.rfind(u"E_", 0) == 0) {
    const size_t version = segment.find(u"_C_");
    if (version != Chaine::npos) {
      url.Version = segment.substr(version + 3);
      segment.resize(version);
    }
    int32_t espace = -1;
    if (!TryStrToInt(segment.substr(2), espace)) espace = -1;
    if (espace >= 0) {
      url.Espace = static_cast<uint8_t>(espace & 0xFF);
      url.Fichier = reste;
    }
  } else if (!texte.empty() && texte[0] == u'\\') {
    url.Fichier = texte.substr(1);
  }
  return url;
}

TTraitementRequeteFichierHttp::TTraitementRequeteFichierHttp() : TTraitementRequeteHttpFichier(Chaine()) {
  TInfosEntree infos;
  if (LireInfosEntree(CheminExecutable(), infos))
    FDateApplication = std::floor(infos.DerniereEcriture * 86400.0 + 1e-6) / 86400.0;
}

bool TTraitementRequeteFichierHttp::EstModifieDepuis(TMkConnexionHttp& AConnexion) {
  if (!GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource) return true;
  const Chaine valeur = Trim(AConnexion.ValeurEntete(u"If-Modified-Since"));
  if (valeur.empty()) return true;
  TDateTime date = 0;
  if (!LireDateConditionHttp(valeur, date)) return true;
  return SecondesDeDateVersionnee(date) < SecondesDeDateVersionnee(FDateApplication);
}

void TTraitementRequeteFichierHttp::ReponseCachable(TMkConnexionHttp&, const Chaine& ANomFichier,
                                                    TReponseHttp& AReponse) {
  const Chaine extension = LowerCase(ExtensionCheminVersionne(ANomFichier));
  if (GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource && (extension == u"css" || extension == u"js"))
    AReponse.Cachable(FDateApplication + kJoursExpirationFichiersWeb);
  else
    AReponse.NonCachable();
}

bool TTraitementRequeteFichierHttpPublie::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                   TReponseHttp& AReponse) {
  if (!TTraitementRequeteFichierHttp::Verifier(AConnexion, AFlag, AReponse)) return false;
  TInfosPublicationFichierEspaces* infos = nullptr;
  if (FDeclarationFichiers && FDeclarationFichiers->GetFichier(LowerCase(DecomposerUrl(AConnexion.Chemin).Fichier), infos))
    return true;
  AReponse.NotFound();
  return false;
}

void TTraitementRequeteFichierHttpPublie::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                          TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  AReponse.Charset.clear();
  const TypeUrlFichierVersionne url = DecomposerUrl(AConnexion.Chemin);
  if (!EstModifieDepuis(AConnexion)) {
    AReponse.NotModified();
    return;
  }
  std::unique_ptr<TStream> flux =
      FDeclarationFichiers ? FDeclarationFichiers->GetStreamFichier(url.Fichier, url.Espace) : nullptr;
  if (!flux) {
    AReponse.NotFound();
    return;
  }
  AReponse.TypeMime = TypeMimeDeLExtension(ExtensionCheminVersionne(AConnexion.Chemin));
  AReponse.LastModified = FDateApplication;
  ReponseCachable(AConnexion, url.Fichier, AReponse);
  // A resource is the same bytes for the program's whole run (its digest
  // is checked against its declaration): its compressed form is made once.
  // A file read from disk may be edited meanwhile, and goes compressed
  // anew.
  TInfosPublicationFichierEspaces* infos = nullptr;
  const Chaine nom = LowerCase(url.Fichier);
  if (GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource && FDeclarationFichiers->GetFichier(nom, infos)) {
    std::string validateur =
        VersUtf8(FDeclarationFichiers->GetCRC32Fichier(infos, url.Espace)) + ":" + std::to_string(flux->GetSize());
    AReponse.SetCorpsStream(std::move(flux), u"ressource:" + IntToStr(url.Espace) + u":" + nom, std::move(validateur));
  } else {
    AReponse.SetCorpsStream(std::move(flux));
  }
}

bool TFiltreRequeteFichierTraduction::EstConcernePar(const Chaine& AUrl) {
  if (std::count(AUrl.begin(), AUrl.end(), u'/') != 2) return false;
  const size_t premiere = AUrl.find(u'/');
  const size_t seconde = AUrl.find(u'/', premiere + 1);
  const Chaine segment = AUrl.substr(premiere + 1, seconde - premiere - 1);
  return AUrl.substr(seconde + 1) == u"traductions.js" && segment.rfind(u"E_", 0) == 0 &&
         segment.find(u"_C_") != Chaine::npos;
}

void TTraitementRequeteFichierTraduction::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                          TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  const TypeUrlFichierVersionne url = DecomposerUrl(AConnexion.Chemin);
  if (!EstModifieDepuis(AConnexion)) {
    AReponse.NotModified();
    return;
  }
  const auto espace = static_cast<TypeGenreEspace>(url.Espace);
  Chaine page;
  if (FGestionnaireTraductionHttp && FGestionnaireTraductionHttp->GetCRC32(espace) == url.Version)
    page = FGestionnaireTraductionHttp->GetPage(espace);
  if (page.empty()) {
    AReponse.NotFound();
    return;
  }
  AReponse.Corps = page;
  AReponse.TypeMime = TypeMimeDeLExtension(u"js");
  AReponse.LastModified = FDateApplication;
  ReponseCachable(AConnexion, url.Fichier, AReponse);
}
