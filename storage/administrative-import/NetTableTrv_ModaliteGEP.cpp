#include "storage/administrative-import/NetTableTrv_ModaliteGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetModaliteGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteGEPTrvAvant2000, TNetXiTrv, nullptr)

void TNetModaliteGEP::ConvertirDepuisNet(const TypeNetModaliteGEP& ANet, TypeModaliteGEP& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.CoEns = ANet.CoEns;
  AArticle.Traite = ANet.Traite;
}

void TNetModaliteGEP::ConvertirVersNet(const TypeModaliteGEP& AArticle, TypeNetModaliteGEP& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Code = AArticle.Code;
  ANet.Traite = AArticle.Traite;
  ANet.CoEns = AArticle.CoEns;
}

void TNetModaliteGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetModaliteGEPTrvAvant2000& ANet,
                                                     TypeModaliteGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = LireNonAligne<TypeChaineCourte2>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetModaliteGEPTrvAvant2000, Code))
                      .EnChaine();
  AArticle.CoEns = ANet.CoEns;
  AArticle.Traite = ANet.Traite;
}

TNetXi* TInstanciateurModaliteGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetModaliteGEPTrvAvant2000>()
                                                               : ClasseNetXi<TNetModaliteGEP>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiModaliteGEP::StaticClass(), u"MODALITEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
