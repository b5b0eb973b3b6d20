#include "storage/administrative-import/NetTableTrv_ModaliteGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetModaliteGEP, TypeModaliteGEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteGEPTrvAvant2000, TypeModaliteGEP);

MK_DEFINIR_CLASSE(TNetModaliteGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteGEPTrvAvant2000, TNetXiTrv, nullptr)

void TNetModaliteGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetModaliteGEPTrvAvant2000& ANet,
                                                     TypeModaliteGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = LireNonAligne<TypeChaineCourte2>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetModaliteGEPTrvAvant2000, Code))
                      .EnChaine();
}

TNetXi* TInstanciateurModaliteGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetModaliteGEPTrvAvant2000>()
                                                               : ClasseNetXi<TNetModaliteGEP>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiModaliteGEP::StaticClass(), u"MODALITEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
