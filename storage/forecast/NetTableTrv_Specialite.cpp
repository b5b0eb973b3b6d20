#include "storage/forecast/NetTableTrv_Specialite.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"

MK_COPIES_STOCKEES(TypeNetSpecialite, TypeSpecialite);
MK_COPIES_STOCKEES_LECTURE(TypeNetSpecialiteVlmAvantTarvik, TypeSpecialite);
MK_COPIES_STOCKEES_LECTURE(TypeNetSpecialiteVLMAvant11_0_0, TypeSpecialite);

MK_DEFINIR_CLASSE(TNetSpecialite, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSpecialiteVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSpecialiteVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_SpecialiteOrientations(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiOrientation()) : nullptr;
}

TXiClientServeur_* NetTableTrv_SpecialiteSecteurs(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSecteurDActivite()) : nullptr;
}

// The two references of a stored speciality, read in every format.
void NetTableTrv_SpecialiteReferences(TNetXiTrv* ANetXi, uint32_t AIdentOrientation, uint32_t AIdentSecteur,
                                      TypeSpecialite& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.NumeroOrientation = IdentVersNumero(NetTableTrv_SpecialiteOrientations(ANetXi), AIdentOrientation, true, 0,
                                               false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSecteurDActivite =
      IdentVersNumero(NetTableTrv_SpecialiteSecteurs(ANetXi), AIdentSecteur, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetSpecialite::ConvertirDepuisNet(const TypeNetSpecialite& ANet, TypeSpecialite& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_SpecialiteReferences(this, ANet.IdentOrientation, ANet.IdentSecteurDActivite, AArticle, AErreur);
}

void TNetSpecialite::ConvertirVersNet(const TypeSpecialite& AArticle, TypeNetSpecialite& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentOrientation = NumeroVersIdent(NetTableTrv_SpecialiteOrientations(this), AArticle.NumeroOrientation, true, 0,
                                          false, AErreur, GetXi());
  ANet.IdentSecteurDActivite = NumeroVersIdent(NetTableTrv_SpecialiteSecteurs(this), AArticle.NumeroSecteurDActivite,
                                               false, 0, false, AErreur, GetXi());
}

void TNetSpecialiteVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSpecialiteVlmAvantTarvik& ANet,
                                                      TypeSpecialite& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte40>(octets + offsetof(TypeNetSpecialiteVlmAvantTarvik, Libelle)).EnChaine();
  NetTableTrv_SpecialiteReferences(this, ANet.IdentOrientation, ANet.IdentSecteurDActivite, AArticle, AErreur);
  AArticle.CodeSpecialite =
      LireNonAligne<TypeChaineCourte5>(octets + offsetof(TypeNetSpecialiteVlmAvantTarvik, CodeSpecialite)).EnChaine();
}

void TNetSpecialiteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSpecialiteVLMAvant11_0_0& ANet,
                                                      TypeSpecialite& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_SpecialiteReferences(this, ANet.IdentOrientation, ANet.IdentSecteurDActivite, AArticle, AErreur);
  AArticle.CodeSpecialite = ANet.CodeSpecialite.EnChaine();
}

TNetXi* TInstanciateurSpecialite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSpecialite>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSpecialiteVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSpecialiteVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSpecialite::StaticClass(), u"SPECIALITE", u".SPE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
