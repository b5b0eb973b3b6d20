#include "storage/people/NetTableTrv_FonctionVlmAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/Type_OrigineCreationFonctionPersonnel.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetFonctionVLMAvant11_0_0, TypeFonctionVlmLue);
MK_COPIES_STOCKEES_LECTURE(TypeNetFonctionVLMAvant12_0_0, TypeFonctionVlmLue);

MK_DEFINIR_CLASSE(TNetFonctionVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetTableTrvFonctionVlmTranslateur[] = u"FonctionVlmAvantTarvik";

// The function of one stored record, created by the genre of staff it was
// for; every error is swallowed: agents of a function that could not be
// created get none.
void NetTableTrvFonctionVlmCreer(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ANom, uint8_t AGenrePersonnel,
                                 TypeGenreFonctionAvantTarvik AGenreFonction) {
  try {
    auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
    switch (static_cast<TypeGenrePersonnelAvantTarvik>(AGenrePersonnel)) {
      case TypeGenrePersonnelAvantTarvik::TP_PersonnelEtablissement: {
        TypeFonctionPersonnel fonction;
        base->XiFonctionPersonnel()->InitialiserArticle(fonction);
        fonction.Nom = ANom;
        fonction.GenreFonction = NetTableTrv_FonctionVlmAvantTarvik::GenreFonctionPersonnel(AGenreFonction);
        fonction.OrigineCreation = OCFP_Utilisateur;
        for (uint8_t origine = OCFP_Utilisateur; origine <= OCFP_CPE; ++origine) {
          const auto valeur = static_cast<TypeOrigineCreationFonctionPersonnel>(origine);
          if (LibelleOrigineCreationFonctionPersonnel(valeur) == ANom) {
            fonction.OrigineCreation = valeur;
            break;
          }
        }
        IPtr<IServiceFonctionPersonnel> service;
        ServiceTrv_FonctionPersonnel::ServiceFonctionPersonnel(base->Services(), service);
        uint32_t numero = 0;
        service->CreerSurModele(fonction, numero);
        TypeFonctionPersonnel creee;
        base->XiFonctionPersonnel()->LireArticle(numero, creee);
        ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvFonctionVlmTranslateur, AIdent, creee.Ident);
        break;
      }
      case TypeGenrePersonnelAvantTarvik::TP_IPR:
        ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvFonctionVlmTranslateur, AIdent,
                                                   cFonctionVlmInspecteur);
        break;
      case TypeGenrePersonnelAvantTarvik::TP_Entreprise: {
        IPtr<IServiceFonctionEntreprise> service;
        ServiceTrv_FonctionEntreprise::ServiceFonctionEntreprise(base->Services(), service);
        uint32_t numero = 0;
        service->Creer(ANom, numero);
        TypeFonctionEntreprise creee;
        base->XiFonctionEntreprise()->LireArticle(numero, creee);
        ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvFonctionVlmTranslateur, AIdent, creee.Ident);
        break;
      }
      default:
        break;
    }
  } catch (const Exception&) {
    // No translation: the agents of this function are read without one.
  }
}

}  // namespace

namespace NetTableTrv_FonctionVlmAvantTarvik {

TypeGenreFonctionAvantTarvik GenreFonctionDeNom(const Chaine& ANom, TypeGenrePersonnelAvantTarvik AGenrePersonnel) {
  using G = TypeGenreFonctionAvantTarvik;
  if (AGenrePersonnel != TypeGenrePersonnelAvantTarvik::TP_PersonnelEtablissement) return G::FCT_Aucune;
  const struct {
    TypeOrigineCreationFonctionPersonnel Origine;
    G Genre;
  } kLibelles[] = {{OCFP_Professeur, G::FCT_Encadrement},
                   {OCFP_AssistanteSociale, G::FCT_VieScolaire},
                   {OCFP_Proviseur, G::FCT_Direction},
                   {OCFP_Surveillant, G::FCT_Encadrement},
                   {OCFP_CPE, G::FCT_VieScolaire}};
  for (const auto& libelle : kLibelles)
    if (ANom == LibelleOrigineCreationFonctionPersonnel(libelle.Origine)) return libelle.Genre;
  return G::FCT_Autre;
}

TypeGenreFonctionPersonnel GenreFonctionPersonnel(TypeGenreFonctionAvantTarvik AGenre) {
  switch (AGenre) {
    case TypeGenreFonctionAvantTarvik::FCT_Direction:
      return FP_Direction;
    case TypeGenreFonctionAvantTarvik::FCT_VieScolaire:
      return FP_VieScolaire;
    case TypeGenreFonctionAvantTarvik::FCT_Encadrement:
      return FP_Encadrement;
    case TypeGenreFonctionAvantTarvik::FCT_Autre:
      return FP_Autre;
    case TypeGenreFonctionAvantTarvik::FCT_Aucune:
      break;
  }
  return FP_Aucune;
}

}  // namespace NetTableTrv_FonctionVlmAvantTarvik

void TNetFonctionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetFonctionVLMAvant11_0_0& ANet,
                                                    TypeFonctionVlmLue& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const Chaine nom = TypeChaineCourte30Ansi(ANet.Nom).EnChaine();
  const auto genre = NetTableTrv_FonctionVlmAvantTarvik::GenreFonctionDeNom(
      nom, static_cast<TypeGenrePersonnelAvantTarvik>(ANet.GenrePersonnel));
  NetTableTrvFonctionVlmCreer(this, ANet.Ident, nom, ANet.GenrePersonnel, genre);
}

void TNetFonctionVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetFonctionVLMAvant12_0_0& ANet,
                                                    TypeFonctionVlmLue& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const auto genre = static_cast<TypeGenreFonctionAvantTarvik>(ValeurEnumerationStockee(
      this, AErreur, ANet.GenreFonction, uint8_t(TypeGenreFonctionAvantTarvik::FCT_Autre) + 1, u"GenreFonction"));
  NetTableTrvFonctionVlmCreer(this, ANet.Ident, TypeChaineCourte30(ANet.Nom).EnChaine(), ANet.GenrePersonnel, genre);
}

TNetXi* TInstanciateurFonctionVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetFonctionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetFonctionVLMAvant12_0_0>())});
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = Enregistrer(ANetBase, classe, nullptr, u"FONCTION", u".FCT", {9, 0, 0, 0});
  if (netXi != nullptr) ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvFonctionVlmTranslateur);
  return netXi;
}
