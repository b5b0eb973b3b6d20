#include "storage/communication/NetTableTrv_InternetRelationActualitePublic.h"

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_COPIES_STOCKEES(TypeNetInternetRelationActualitePublic, TypeInternetRelationActualitePublic);

MK_DEFINIR_CLASSE(TNetInternetRelationActualitePublic, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationActualitePublicVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_InternetRelationActualitePublic {

TXiClientServeur_* Actualites(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetInfosDiverses()) : nullptr;
}

// The table of the addressees of AGenre; nil for a genre that has none
// (its addressee is then 0, without error).
TXiClientServeur_* TableDuPublic(TNetXiTrv* ANetXi, uint8_t AGenre) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr) return nullptr;
  switch (AGenre) {
    case InternetPublic_Classe: return base->XiClasse();
    case InternetPublic_Groupe: return base->XiGroupe();
    case InternetPublic_Professeur: return base->XiProfesseur();
    case InternetPublic_Parent: return base->XiResponsable();
    case InternetPublic_Eleve: return base->XiEleve();
    case InternetPublic_MaitreDeStage: return base->XiMaitreDeStage();
    case InternetPublic_Inspecteur: return base->XiInspecteurPedagogique();
    case InternetPublic_Personnel: return base->XiPersonnel();
    default: return nullptr;
  }
}

bool AUnPublic(uint8_t AGenre) { return AGenre <= InternetPublic_Personnel; }

// Both formats read the same way once the addressee's ident is known.
void Lire(TNetXiTrv* ANetXi, const TypeNetInternetRelationActualitePublic& ANet, uint32_t AIdentPublic,
          TypeInternetRelationActualitePublic& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroInternetActualite =
      IdentVersNumero(Actualites(ANetXi), ANet.IdentInternetActualite, true, 0, false, AErreur, ANetXi->GetXi());
  const uint8_t genre = static_cast<uint8_t>(ANet.GenrePublic);
  AArticle.GenrePublic = ANet.GenrePublic;
  AArticle.NumeroPublic = AUnPublic(genre) ? IdentVersNumero(TableDuPublic(ANetXi, genre), AIdentPublic, true, 0, false,
                                                             AErreur, ANetXi->GetXi())
                                           : 0;
  AArticle.ActualiteLu = ANet.ActualiteLu;
}

}  // namespace NetTableTrv_InternetRelationActualitePublic

void TNetInternetRelationActualitePublic::ConvertirDepuisNet(const TypeNetInternetRelationActualitePublic& ANet,
                                                             TypeInternetRelationActualitePublic& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_InternetRelationActualitePublic::Lire(this, ANet, ANet.IdentPublic, AArticle, AErreur);
}

void TNetInternetRelationActualitePublic::ConvertirVersNet(const TypeInternetRelationActualitePublic& AArticle,
                                                           TypeNetInternetRelationActualitePublic& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_InternetRelationActualitePublic;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentInternetActualite =
      NumeroVersIdent(Actualites(this), AArticle.NumeroInternetActualite, true, 0, false, AErreur, GetXi());
  const uint8_t genre = static_cast<uint8_t>(AArticle.GenrePublic);
  ANet.IdentPublic = AUnPublic(genre) ? NumeroVersIdent(TableDuPublic(this, genre), AArticle.NumeroPublic, true, 0,
                                                        false, AErreur, GetXi())
                                      : 0;
}

void TNetInternetRelationActualitePublicVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationActualitePublicVLMAvant12_0_0& ANet, TypeInternetRelationActualitePublic& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  // The old staff table AGENT held both inspectors and staff members.
  uint32_t identPublic = ANet.IdentPublic;
  if (ANet.GenrePublic == InternetPublic_Inspecteur)
    identPublic = ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnInspecteurPedagogique", identPublic);
  else if (ANet.GenrePublic == InternetPublic_Personnel)
    identPublic = ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnPersonnel", identPublic);
  NetTableTrv_InternetRelationActualitePublic::Lire(this, ANet, identPublic, AArticle, AErreur);
}

TNetXi* TInstanciateurInternetRelationActualitePublic::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetInternetRelationActualitePublic>(),
      {FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInternetRelationActualitePublicVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiInternetRelationActualitePublic::StaticClass(),
                     u"INTERNETRELATIONACTUALITEPUBLIC", u".IPA",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}
