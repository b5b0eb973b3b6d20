#include "http/fichiersinternet/InfosPublicationFichiers.h"

#include <algorithm>

#include "platform/Chaines.h"
#include "shell/OptionsProduits.h"

MK_DEFINIR_CLASSE(TInfosPublicationFichierServeurHttp, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInfosPublicationFichierEspaces, TInfosPublicationFichierServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TListeFichiersServeurHttp, TObject, nullptr)
MK_DEFINIR_CLASSE(TListeFichiersEspaces, TListeFichiersServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TFiltreFichiersServeurHttp, TObject, nullptr)
MK_DEFINIR_CLASSE(TFiltreFichiersServeurHttpPourCssEtScript, TFiltreFichiersServeurHttp, nullptr)

TypeCommandeFichierInternet CommandeDeTexte(ChaineVue ATexte) {
  if (ATexte == u"numeroter") return CFI_Numeroter;
  if (ATexte == u"nepasnumeroter") return CFI_NePasNumeroter;
  if (ATexte == u"regrouper") return CFI_Regrouper;
  return CFI_Ignorer;
}

Chaine UrlDeChemin(ChaineVue AChemin) {
  Chaine url = LowerCase(AChemin);
  std::replace(url.begin(), url.end(), u'\\', u'/');
  return url;
}

TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(ChaineVue AChemin, const Chaine& ACRC,
                                                                         ChaineVue AUrl)
    : TObjetInterfacable(false), FCheminFichier(AChemin), FUrl(UrlDeChemin(AUrl.empty() ? AChemin : AUrl)),
      FCRC(ACRC) {
  std::replace(FCheminFichier.begin(), FCheminFichier.end(), u'/', u'\\');
  const size_t point = FCheminFichier.find_last_of(u".\\");
  if (point != Chaine::npos && FCheminFichier[point] == u'.') FExtension = LowerCase(FCheminFichier.substr(point));
}

TInfosPublicationFichierEspaces::TInfosPublicationFichierEspaces(
    ChaineVue ANom, bool ASansOffuscation, const TypeEnsembleEspaces& AEspaces, const Chaine& AProgression,
    const Chaine& AMedia, int32_t AOrdre, const Chaine& ACRC, const Chaine& ARegroupement,
    TypeCommandeFichierInternet ACommande, ChaineVue AUrl)
    : TInfosPublicationFichierServeurHttp(ANom, ACRC, AUrl), FCommande(ACommande), FRegroupement(ARegroupement),
      FOrdre(AOrdre), FMedia(AMedia), FProgression(AProgression), FEspaces(AEspaces),
      FSansOffuscation(ASansOffuscation) {}

bool TInfosPublicationFichierEspaces::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInfosPublicationFichierEspaces, IEstUnFichierJsCss>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TInfosPublicationFichierEspaces::EstJsOuCss() const { return FExtension == u".css" || FExtension == u".js"; }

bool TInfosPublicationFichierEspaces::EstDansEspace(uint8_t AEspace) {
  return EstJsOuCss() && FEspaces.Contient(AEspace);
}

bool TInfosPublicationFichierEspaces::EstPublie() const {
  if (GOptionsCommunProduitsFichiersInternet.ActiverRegroupement) return FCommande != CFI_Ignorer;
  return FCommande != CFI_Regrouper;
}

void TListeFichiersServeurHttp::Ajouter(TInfosPublicationFichierServeurHttp* AInfos) { FElements.push_back(AInfos); }

namespace {

// A record that is not a declared web file has no declaration order: 0.
int32_t OrdreDeDeclaration(TInfosPublicationFichierServeurHttp* AInfos) {
  const auto* fichier = dynamic_cast<TInfosPublicationFichierEspaces*>(AInfos);
  return fichier ? fichier->FOrdre : 0;
}

}  // namespace

void TListeFichiersEspaces::Ajouter(TInfosPublicationFichierServeurHttp* AInfos) {
  const int32_t ordre = OrdreDeDeclaration(AInfos);
  const auto place = std::find_if(FElements.begin(), FElements.end(), [ordre](TInfosPublicationFichierServeurHttp* e) {
    return OrdreDeDeclaration(e) > ordre;
  });
  FElements.insert(place, AInfos);
}

std::unique_ptr<TListeFichiersServeurHttp> TFiltreFichiersServeurHttp::CreerListe() {
  return std::make_unique<TListeFichiersServeurHttp>();
}

bool TFiltreFichiersServeurHttp::Passe(TInfosPublicationFichierServeurHttp&) { return true; }

std::unique_ptr<TListeFichiersServeurHttp> TFiltreFichiersServeurHttpPourCssEtScript::CreerListe() {
  return std::make_unique<TListeFichiersEspaces>();
}

bool TFiltreFichiersServeurHttpPourCssEtScript::Passe(TInfosPublicationFichierServeurHttp& AInfos) {
  IPtr<IEstUnFichierJsCss> fichier = Supports<IEstUnFichierJsCss>(AInfos.CommeInterface());
  if (!fichier) return false;
  return !FControlerEspace || fichier->EstDansEspace(FEspace);
}
