#include "storage/structure/NetTableTrv_SousFamille.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Famille.h"

MK_COPIES_STOCKEES(TypeNetSousFamille, TypeSousFamille);

namespace {

void NetTableTrvSousFamilleCopier(TNetXiTrv* ANetXi, TypeSousFamille& AArticle, uint32_t AIdent, const Chaine& ANom,
                                  uint32_t AIdentFamille, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.NumeroFamille = IdentVersNumero(base->XiFamille(), AIdentFamille, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSousFamille, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSousFamilleQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSousFamilleVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSousFamilleVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSousFamille::ConvertirDepuisNet(const TypeNetSousFamille& ANet, TypeSousFamille& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSousFamilleCopier(this, AArticle, ANet.Ident, ANet.Nom, ANet.IdentFamille, AErreur);
}

void TNetSousFamille::ConvertirVersNet(const TypeSousFamille& AArticle, TypeNetSousFamille& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFamille = NumeroVersIdent(base->XiFamille(), AArticle.NumeroFamille, true, 0, false, AErreur, GetXi());
}

void TNetSousFamilleQELAvantTarvik::ConvertirDepuisNet(const TypeNetSousFamilleQELAvantTarvik& ANet,
                                                       TypeSousFamille& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 nom = ANet.Nom;
  NetTableTrvSousFamilleCopier(this, AArticle, ANet.Ident, nom.EnChaine(), ANet.IdentFamille, AErreur);
}

void TNetSousFamilleVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSousFamilleVLMAvantTarvik& ANet,
                                                       TypeSousFamille& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  const TypeChaineCourte16 nom = ANet.Nom;
  NetTableTrvSousFamilleCopier(this, AArticle, ANet.Ident, nom.EnChaine(), ANet.IdentFamille, AErreur);
}

void TNetSousFamilleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSousFamilleVLMAvant11_0_0& ANet,
                                                       TypeSousFamille& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  NetTableTrvSousFamilleCopier(this, AArticle, ANet.Ident, ANet.Nom.EnChaine(), ANet.IdentFamille, AErreur);
}

TNetXi* TInstanciateurSousFamille::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSousFamille>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetSousFamilleQELAvantTarvik>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSousFamilleVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSousFamilleVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSousFamille::StaticClass(), u"SOUSFAMILLE", u".SFM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}
