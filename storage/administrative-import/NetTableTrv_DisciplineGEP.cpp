#include "storage/administrative-import/NetTableTrv_DisciplineGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetDisciplineGEP, TypeDisciplineGEP);

MK_DEFINIR_CLASSE(TNetDisciplineGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDisciplineGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDisciplineGEPQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_DisciplineGEP {

// Both older records begin alike: the ident, then the two texts.
void LireAncien(const uint8_t* AStocke, TypeDisciplineGEP& AArticle) {
  AArticle.Ident = LireNonAligne<uint32_t>(AStocke + offsetof(TypeNetDisciplineGEPTrvAvant2000, Ident));
  AArticle.Nom = LireNonAligne<TypeChaineCourte5>(AStocke + offsetof(TypeNetDisciplineGEPTrvAvant2000, Nom)).EnChaine();
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte10>(AStocke + offsetof(TypeNetDisciplineGEPTrvAvant2000, Libelle)).EnChaine();
}

}  // namespace NetTableTrv_DisciplineGEP

void TNetDisciplineGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetDisciplineGEPTrvAvant2000& ANet,
                                                       TypeDisciplineGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_DisciplineGEP::LireAncien(reinterpret_cast<const uint8_t*>(&ANet), AArticle);
}

void TNetDisciplineGEPQELAvant1600::ConvertirDepuisNet(const TypeNetDisciplineGEPQELAvant1600& ANet,
                                                       TypeDisciplineGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_DisciplineGEP::LireAncien(reinterpret_cast<const uint8_t*>(&ANet), AArticle);
}

TNetXi* TInstanciateurDisciplineGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetDisciplineGEPTrvAvant2000>()
                                                                 : ClasseNetXi<TNetDisciplineGEP>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetDisciplineGEPQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiDisciplineGEP::StaticClass(), u"DISCIPLINEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
