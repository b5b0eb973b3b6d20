#include "storage/internships/NetTableTrv_FonctionEntreprise.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetFonctionEntreprise, TypeFonctionEntreprise);
MK_COPIES_STOCKEES_LECTURE(TypeNetFonctionEntrepriseTrvAvant20_0_0, TypeFonctionEntreprise);

MK_DEFINIR_CLASSE(TNetFonctionEntreprise, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionEntrepriseTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetFonctionEntrepriseTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetFonctionEntrepriseTrvAvant20_0_0& ANet,
                                                              TypeFonctionEntreprise& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = LireNonAligne<TypeChaineCourte30>(&ANet.Nom).EnChaine();
}

TNetXi* TInstanciateurFonctionEntreprise::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetFonctionEntrepriseTrvAvant20_0_0>()
                                                               : ClasseNetXi<TNetFonctionEntreprise>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiFonctionEntreprise::StaticClass(), u"FONCTIONENTREPRISE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
