#include "storage/forecast/NetTableTrv_RelationSpecialiteOption.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_COPIES_STOCKEES(TypeNetRelationSpecialiteOption, TypeRelationSpecialiteOption);

MK_DEFINIR_CLASSE(TNetRelationSpecialiteOption, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationSpecialiteOptionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationSpecialiteOption {

// Every stored format reads through here, with the idents of the current
// record.
void RelationSpecialiteOptionLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentSpecialite, uint32_t AIdentOption,
                                  TypeRelationSpecialiteOption& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroSpecialite =
      IdentVersNumero(base->XiSpecialite(), AIdentSpecialite, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroOption = IdentVersNumero(base->XiOption(), AIdentOption, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationSpecialiteOption

void TNetRelationSpecialiteOption::ConvertirDepuisNet(const TypeNetRelationSpecialiteOption& ANet,
                                                      TypeRelationSpecialiteOption& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationSpecialiteOption::RelationSpecialiteOptionLire(this, ANet.Ident, ANet.IdentSpecialite,
                                                                     ANet.IdentOption, AArticle, AErreur);
}

void TNetRelationSpecialiteOption::ConvertirVersNet(const TypeRelationSpecialiteOption& AArticle,
                                                    TypeNetRelationSpecialiteOption& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSpecialite =
      NumeroVersIdent(base->XiSpecialite(), AArticle.NumeroSpecialite, true, 0, false, AErreur, GetXi());
  ANet.IdentOption = NumeroVersIdent(base->XiOption(), AArticle.NumeroOption, true, 0, false, AErreur, GetXi());
}

void TNetRelationSpecialiteOptionVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationSpecialiteOptionVLMAvant11_0_0& ANet, TypeRelationSpecialiteOption& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationSpecialiteOption::RelationSpecialiteOptionLire(this, ANet.Ident, ANet.IdentSpecialite,
                                                                     ANet.IdentOption, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationSpecialiteOption::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationSpecialiteOption>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationSpecialiteOptionVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationSpecialiteOption::StaticClass(), u"RELATIONSPECIALITEOPTION", u".RSO",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
