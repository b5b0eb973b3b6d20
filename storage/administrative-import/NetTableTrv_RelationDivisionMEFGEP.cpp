#include "storage/administrative-import/NetTableTrv_RelationDivisionMEFGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationDivisionMEFGEP, TypeRelationDivisionMEFGEP);

MK_DEFINIR_CLASSE(TNetRelationDivisionMEFGEP, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationDivisionMEFGEP {

TXiClientServeur_* RelationDivisionMEFGEPTableDivisionGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDivisionGEP()) : nullptr;
}

TXiClientServeur_* RelationDivisionMEFGEPTableMEFGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMEFGEP()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationDivisionMEFGEPLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationDivisionMEFGEP& AArticle,
                                IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDivision = IdentVersNumero(RelationDivisionMEFGEPTableDivisionGEP(ANetXi), ANet.IdentDivision, true, 0,
                                            false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMEF = IdentVersNumero(RelationDivisionMEFGEPTableMEFGEP(ANetXi), ANet.IdentMEF, true, 0, false,
                                       AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationDivisionMEFGEP

void TNetRelationDivisionMEFGEP::ConvertirDepuisNet(const TypeNetRelationDivisionMEFGEP& ANet,
                                                    TypeRelationDivisionMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationDivisionMEFGEP::RelationDivisionMEFGEPLire(this, ANet, AArticle, AErreur);
}

void TNetRelationDivisionMEFGEP::ConvertirVersNet(const TypeRelationDivisionMEFGEP& AArticle,
                                                  TypeNetRelationDivisionMEFGEP& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationDivisionMEFGEP;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDivision = NumeroVersIdent(RelationDivisionMEFGEPTableDivisionGEP(this), AArticle.NumeroDivision, true, 0,
                                       false, AErreur, GetXi());
  ANet.IdentMEF =
      NumeroVersIdent(RelationDivisionMEFGEPTableMEFGEP(this), AArticle.NumeroMEF, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationDivisionMEFGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDivisionMEFGEP>(), {});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationDivisionMEFGEP::StaticClass(), u"RELATIONDIVISIONMEFGEP", existence);
}
