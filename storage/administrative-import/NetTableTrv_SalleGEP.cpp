#include "storage/administrative-import/NetTableTrv_SalleGEP.h"


#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetSalleGEP, TNetXiTrv, nullptr)

void TNetSalleGEP::ConvertirDepuisNet(const TypeNetSalleGEP& ANet, TypeSalleGEP& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Traite = ANet.Traite;
}

void TNetSalleGEP::ConvertirVersNet(const TypeSalleGEP& AArticle, TypeNetSalleGEP& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  ANet.Traite = AArticle.Traite;
}

MK_DEFINIR_CLASSE(TNetSalleGEPTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetSalleGEPTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSalleGEPTrvAvant20_0_0& ANet,
                                                    TypeSalleGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte15 nom = ANet.Nom;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = nom.EnChaine();
  AArticle.Traite = ANet.Traite;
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
