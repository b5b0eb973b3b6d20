#include "storage/timetable/NetTableTrv_RelationProfsIncompatibles.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetRelationProfsIncompatibles, TypeRelationProfsIncompatibles);

MK_DEFINIR_CLASSE(TNetRelationProfsIncompatibles, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfsIncompatibles {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfsIncompatibles& ANet, TypeRelationProfsIncompatibles& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProf1 =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProf1, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroProf2 =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProf2, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationProfsIncompatibles

void TNetRelationProfsIncompatibles::ConvertirDepuisNet(const TypeNetRelationProfsIncompatibles& ANet,
                                                        TypeRelationProfsIncompatibles& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfsIncompatibles::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfsIncompatibles::ConvertirVersNet(const TypeRelationProfsIncompatibles& AArticle,
                                                      TypeNetRelationProfsIncompatibles& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProf1 = NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProf1, true, 0, false, AErreur, GetXi());
  ANet.IdentProf2 = NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProf2, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationProfsIncompatibles::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProfsIncompatibles>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProfsIncompatibles::StaticClass(), u"RELATIONPROFSINCOMPATIBLES",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
