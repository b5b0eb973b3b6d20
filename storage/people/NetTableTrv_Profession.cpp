#include "storage/people/NetTableTrv_Profession.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetProfession, TypeProfession);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfessionTrvAvant2000, TypeProfession);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfessionQELAvant1600, TypeProfession);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfessionVLMAvant11_0_0, TypeProfession);

MK_DEFINIR_CLASSE(TNetProfession, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetProfessionTrvAvant2000::ConvertirDepuisNet(const TypeNetProfessionTrvAvant2000& ANet, TypeProfession& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeSconet = ANet.CodeSconet;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeSconet.EnChaine();
}

void TNetProfessionQELAvant1600::ConvertirDepuisNet(const TypeNetProfessionQELAvant1600& ANet, TypeProfession& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeGEP = ANet.CodeGEP;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeGEP.EnChaine();
}

TNetXi* TInstanciateurProfession::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetProfession>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetProfessionVLMAvant11_0_0>()),
                                      FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetProfessionQELAvant1600>())});
  // Every product kind kept the short-string record below 20.
  if (classe == ClasseNetXi<TNetProfession>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetProfessionTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiProfession::StaticClass(), u"PROFESSION", u".PON",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
