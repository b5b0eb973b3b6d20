#include "storage/forecast/NetTableTrv_RelationOrientationNiveau.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Orientation.h"

MK_COPIES_STOCKEES(TypeNetRelationOrientationNiveau, TypeRelationOrientationNiveau);

MK_DEFINIR_CLASSE(TNetRelationOrientationNiveau, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationOrientationNiveauVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationOrientationNiveau {

// Every stored format reads through here, with the idents of the current
// record.
void RelationOrientationNiveauLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentNiveau,
                                   uint32_t AIdentOrientation, uint32_t AIdentNature,
                                   TypeRelationOrientationNiveau& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroOrientation =
      IdentVersNumero(base->XiOrientation(), AIdentOrientation, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroNature = IdentVersNumero(base->XiNature(), AIdentNature, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationOrientationNiveau

void TNetRelationOrientationNiveau::ConvertirDepuisNet(const TypeNetRelationOrientationNiveau& ANet,
                                                       TypeRelationOrientationNiveau& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationOrientationNiveau::RelationOrientationNiveauLire(
      this, ANet.Ident, ANet.IdentNiveau, ANet.IdentOrientation, ANet.IdentNature, AArticle, AErreur);
}

void TNetRelationOrientationNiveau::ConvertirVersNet(const TypeRelationOrientationNiveau& AArticle,
                                                     TypeNetRelationOrientationNiveau& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, true, 0, false, AErreur, GetXi());
  ANet.IdentOrientation =
      NumeroVersIdent(base->XiOrientation(), AArticle.NumeroOrientation, true, 0, false, AErreur, GetXi());
  ANet.IdentNature = NumeroVersIdent(base->XiNature(), AArticle.NumeroNature, false, 0, false, AErreur, GetXi());
}

void TNetRelationOrientationNiveauVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationOrientationNiveauVLMAvant11_0_0& ANet, TypeRelationOrientationNiveau& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationOrientationNiveau::RelationOrientationNiveauLire(
      this, ANet.Ident, ANet.IdentNiveau, ANet.IdentOrientation, ANet.IdentNature, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationOrientationNiveau::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationOrientationNiveau>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationOrientationNiveauVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationOrientationNiveau::StaticClass(), u"RELATIONORIENTATIONNIVEAU",
                     u".RON", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
