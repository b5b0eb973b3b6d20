#include "storage/marks/NetTableTrv_RelationProfMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetRelationProfMetaMatiere, TypeRelationProfMetaMatiere);

MK_DEFINIR_CLASSE(TNetRelationProfMetaMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationProfMetaMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfMetaMatiere {

// Every format reads the same way.
void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfMetaMatiere& ANet, TypeRelationProfMetaMatiere& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), ANet.IdentMetaMatiere, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Moyennes = ANet.Moyennes;
  AArticle.EcartsSup = ANet.EcartsSup;
  AArticle.EcartsInf = ANet.EcartsInf;
  AArticle.Coefficients = ANet.Coefficients;
}

}  // namespace NetTableTrv_RelationProfMetaMatiere

void TNetRelationProfMetaMatiere::ConvertirDepuisNet(const TypeNetRelationProfMetaMatiere& ANet,
                                                     TypeRelationProfMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  NetTableTrv_RelationProfMetaMatiere::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfMetaMatiere::ConvertirVersNet(const TypeRelationProfMetaMatiere& AArticle,
                                                   TypeNetRelationProfMetaMatiere& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, true, 0, false, AErreur, GetXi());
}

void TNetRelationProfMetaMatiereVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationProfMetaMatiereVLMAvant11_0_0& ANet, TypeRelationProfMetaMatiere& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfMetaMatiere::Lire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationProfMetaMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationProfMetaMatiere>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationProfMetaMatiereVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationProfMetaMatiere::StaticClass(), u"RELATIONPROFMETAMATIERE", u".RPM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
