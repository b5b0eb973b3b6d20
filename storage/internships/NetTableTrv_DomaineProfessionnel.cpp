#include "storage/internships/NetTableTrv_DomaineProfessionnel.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetDomaineProfessionnel, TypeDomaineProfessionnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetDomaineProfessionnelTrvAvant2000, TypeDomaineProfessionnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetDomaineProfessionnelVLMAvant11_0_0, TypeDomaineProfessionnel);

MK_DEFINIR_CLASSE(TNetDomaineProfessionnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDomaineProfessionnelTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDomaineProfessionnelVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetDomaineProfessionnelTrvAvant2000::ConvertirDepuisNet(const TypeNetDomaineProfessionnelTrvAvant2000& ANet,
                                                              TypeDomaineProfessionnel& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte45>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetDomaineProfessionnelTrvAvant2000, Libelle))
                         .EnChaine();
}

TNetXi* TInstanciateurDomaineProfessionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetDomaineProfessionnelTrvAvant2000>()
                                                                 : ClasseNetXi<TNetDomaineProfessionnel>();
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, courante, {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDomaineProfessionnelVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiDomaineProfessionnel::StaticClass(), u"DOMAINEPROFESSIONNEL", u".DOP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
