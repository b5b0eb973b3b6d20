#include "storage/marks/NetTableTrv_ECTSEleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

MK_COPIES_STOCKEES(TypeNetECTSEleve, TypeECTSEleve);

MK_DEFINIR_CLASSE(TNetECTSEleve, TNetXiTrv, nullptr)

void TNetECTSEleve::ConvertirDepuisNet(const TypeNetECTSEleve& ANet, TypeECTSEleve& AArticle, IPtr<IResultat>& AErreur,
                                       uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationPeriodeNotationService =
      IdentVersNumero(base->XiRelationPeriodeNotationService(), ANet.IdentRelationPeriodeNotationService, true, 0,
                      false, AErreur, GetXi());
}

void TNetECTSEleve::ConvertirVersNet(const TypeECTSEleve& AArticle, TypeNetECTSEleve& ANet, IPtr<IResultat>& AErreur,
                                     uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentRelationPeriodeNotationService =
      NumeroVersIdent(base->XiRelationPeriodeNotationService(), AArticle.NumeroRelationPeriodeNotationService, true, 0,
                      false, AErreur, GetXi());
}

TNetXi* TInstanciateurECTSEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  static constexpr uint8_t kVersionExistence[] = {21, 0, 0, 0};
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetECTSEleve>(),
                                     TXiECTSEleve::StaticClass(), u"ECTSELEVE",
                                     TOpenArray<uint8_t>(kVersionExistence, 4));
}
