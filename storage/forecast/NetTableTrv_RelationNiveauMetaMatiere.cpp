#include "storage/forecast/NetTableTrv_RelationNiveauMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetRelationNiveauMetaMatiere, TypeRelationNiveauMetaMatiere);

MK_DEFINIR_CLASSE(TNetRelationNiveauMetaMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationNiveauMetaMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The rank and the shown flag cleared (these forms do not keep them; a row
// read is not shown until set, unlike a row created by a user), then the
// two references.
void NetTableTrvRelationNiveauMetaMatiereDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentNiveau,
                                                   uint32_t AIdentMetaMatiere, TypeRelationNiveauMetaMatiere& AArticle,
                                                   IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Ordre = 0;
  AArticle.EstAffiche = false;
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), AIdentMetaMatiere, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationNiveauMetaMatiere::ConvertirDepuisNet(const TypeNetRelationNiveauMetaMatiere& ANet,
                                                       TypeRelationNiveauMetaMatiere& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationNiveauMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentNiveau, ANet.IdentMetaMatiere, AArticle,
                                                AErreur);
}

void TNetRelationNiveauMetaMatiere::ConvertirVersNet(const TypeRelationNiveauMetaMatiere& AArticle,
                                                     TypeNetRelationNiveauMetaMatiere& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, true, 0, false, AErreur, GetXi());
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, true, 0, false, AErreur, GetXi());
}

void TNetRelationNiveauMetaMatiereVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationNiveauMetaMatiereVLMAvant11_0_0& ANet, TypeRelationNiveauMetaMatiere& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationNiveauMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentNiveau, ANet.IdentMetaMatiere, AArticle,
                                                AErreur);
}

void TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0& ANet, TypeRelationNiveauMetaMatiere& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (AGenre == 2) return;
  NetTableTrvRelationNiveauMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentNiveau, ANet.IdentMetaMatiere, AArticle,
                                                AErreur);
  AArticle.Ordre = ANet.Ordre;
  AArticle.EstAffiche = ANet.EstAffiche;
}

TNetXi* TInstanciateurRelationNiveauMetaMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationNiveauMetaMatiere>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationNiveauMetaMatiereVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationNiveauMetaMatiere::StaticClass(), u"RELATIONNIVEAUMETAMATIERE",
                     u".RNM", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
