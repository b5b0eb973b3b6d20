#include "storage/administrative-import/NetTableTrv_SalleGEP.h"


#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetSalleGEP, TypeSalleGEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetSalleGEPTrvAvant20_0_0, TypeSalleGEP);

MK_DEFINIR_CLASSE(TNetSalleGEP, TNetXiTrv, nullptr)

MK_DEFINIR_CLASSE(TNetSalleGEPTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetSalleGEPTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSalleGEPTrvAvant20_0_0& ANet,
                                                    TypeSalleGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte15 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
}

TNetXi* TInstanciateurSalleGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 20 the older record is read whatever the product.
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetSalleGEPTrvAvant20_0_0>()
                                                               : ClasseNetXi<TNetSalleGEP>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiSalleGEP::StaticClass(), u"SALLEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
