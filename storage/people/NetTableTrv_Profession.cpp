#include "storage/people/NetTableTrv_Profession.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetProfession, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfessionVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetProfession::ConvertirDepuisNet(const TypeNetProfession& ANet, TypeProfession& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetProfession::ConvertirVersNet(const TypeProfession& AArticle, TypeNetProfession& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.CodeSconet = AArticle.CodeSconet;
}

void TNetProfessionTrvAvant2000::ConvertirDepuisNet(const TypeNetProfessionTrvAvant2000& ANet, TypeProfession& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte40 libelleLong = ANet.LibelleLong;
  const TypeChaineCourte10 libelleCourt = ANet.LibelleCourt;
  const TypeChaineCourte2 codeSconet = ANet.CodeSconet;
  AArticle.Ident = ANet.Ident;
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
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = libelleLong.EnChaine();
  AArticle.LibelleCourt = libelleCourt.EnChaine();
  AArticle.CodeSconet = codeGEP.EnChaine();
}

void TNetProfessionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetProfessionVLMAvant11_0_0& ANet,
                                                      TypeProfession& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.CodeSconet = ANet.CodeSconet.EnChaine();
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
