#include "storage/structure/NetTableTrv_RelationClasseMEF.h"

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MEF.h"

MK_COPIES_STOCKEES(TypeNetRelationClasseMEF, TypeRelationClasseMEF);

MK_DEFINIR_CLASSE(TNetRelationClasseMEF, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClasseMEFVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClasseMEFVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationClasseMEF {

TXiClientServeur_* RelationClasseMEFTableClasse(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

TXiClientServeur_* RelationClasseMEFTableMEF(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMEF()) : nullptr;
}

// The current format stores idents of TXiMEF itself; the older ones go
// through the translator of the older training-code idents first.
uint32_t RelationClasseMEFIdentMEF(TNetXiTrv* ANetXi, const TypeNetRelationClasseMEF& ANet) {
  if (dynamic_cast<TNetRelationClasseMEF*>(ANetXi) != nullptr) return ANet.IdentMEF;
  return ConvertisseursNetXiTrv::Translater(ANetXi, u"MEFVlmAvant12_GestionClePrimaire", ANet.IdentMEF);
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationClasseMEFLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationClasseMEF& AArticle,
                           IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(RelationClasseMEFTableClasse(ANetXi), ANet.IdentClasse, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMEF = IdentVersNumero(RelationClasseMEFTableMEF(ANetXi), RelationClasseMEFIdentMEF(ANetXi, ANet), true,
                                       0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationClasseMEF

void TNetRelationClasseMEF::ConvertirDepuisNet(const TypeNetRelationClasseMEF& ANet, TypeRelationClasseMEF& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseMEF::RelationClasseMEFLire(this, ANet, AArticle, AErreur);
}

void TNetRelationClasseMEF::ConvertirVersNet(const TypeRelationClasseMEF& AArticle, TypeNetRelationClasseMEF& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationClasseMEF;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse =
      NumeroVersIdent(RelationClasseMEFTableClasse(this), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.IdentMEF =
      NumeroVersIdent(RelationClasseMEFTableMEF(this), AArticle.NumeroMEF, true, 0, false, AErreur, GetXi());
}

void TNetRelationClasseMEFVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationClasseMEFVLMAvant11_0_0& ANet,
                                                             TypeRelationClasseMEF& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationClasseMEF::RelationClasseMEFLire(this, ANet, AArticle, AErreur);
}

void TNetRelationClasseMEFVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetRelationClasseMEFVLMAvant12_0_0& ANet,
                                                             TypeRelationClasseMEF& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationClasseMEF::RelationClasseMEFLire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationClasseMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationClasseMEF>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationClasseMEFVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationClasseMEFVLMAvant12_0_0>())});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {});
  return Enregistrer(ANetBase, classe, TXiRelationClasseMEF::StaticClass(), u"RELATIONCLASSEMEF", u".RCM", existence);
}
