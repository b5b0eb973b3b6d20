#include "storage/administrative-import/NetTableTrv_MEFStat4GEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetMEFStat4GEP, TypeMEFStat4GEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetMEFStat4GEPTrvAvant2000, TypeMEFStat4GEP);

MK_DEFINIR_CLASSE(TNetMEFStat4GEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFStat4GEPTrvAvant2000, TNetXiTrv, nullptr)

void TNetMEFStat4GEPTrvAvant2000::ConvertirDepuisNet(const TypeNetMEFStat4GEPTrvAvant2000& ANet,
                                                     TypeMEFStat4GEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = LireNonAligne<TypeChaineCourte4>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetMEFStat4GEPTrvAvant2000, Code))
                      .EnChaine();
}

TNetXi* TInstanciateurMEFStat4GEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetMEFStat4GEPTrvAvant2000>()
                                                               : ClasseNetXi<TNetMEFStat4GEP>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiMEFStat4GEP::StaticClass(), u"MEFSTAT4GEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
