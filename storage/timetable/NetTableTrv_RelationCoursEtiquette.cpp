#include "storage/timetable/NetTableTrv_RelationCoursEtiquette.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"

MK_COPIES_STOCKEES(TypeNetRelationCoursEtiquette, TypeRelationCoursEtiquette);

MK_DEFINIR_CLASSE(TNetRelationCoursEtiquette, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursEtiquetteVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationCoursEtiquetteInterne {

TXiClientServeur_* Cours(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCours()) : nullptr;
}

TXiClientServeur_* EtiquetteCours(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEtiquetteCours()) : nullptr;
}

// Every stored format reads the same way.
void Lire(TNetXiTrv* ANetXi, const TypeNetRelationCoursEtiquette& ANet, TypeRelationCoursEtiquette& AArticle,
          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCours = IdentVersNumero(Cours(ANetXi), ANet.IdentCours, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEtiquetteCours =
      IdentVersNumero(EtiquetteCours(ANetXi), ANet.IdentEtiquetteCours, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Semaine = ANet.Semaine;
}

}  // namespace NetTableTrv_RelationCoursEtiquetteInterne

void TNetRelationCoursEtiquette::ConvertirDepuisNet(const TypeNetRelationCoursEtiquette& ANet,
                                                    TypeRelationCoursEtiquette& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  NetTableTrv_RelationCoursEtiquetteInterne::Lire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetRelationCoursEtiquette::ConvertirVersNet(const TypeRelationCoursEtiquette& AArticle,
                                                  TypeNetRelationCoursEtiquette& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationCoursEtiquetteInterne;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCours = NumeroVersIdent(Cours(this), AArticle.NumeroCours, true, 0, false, AErreur, GetXi());
  ANet.IdentEtiquetteCours =
      NumeroVersIdent(EtiquetteCours(this), AArticle.NumeroEtiquetteCours, true, 0, false, AErreur, GetXi());
}

void TNetRelationCoursEtiquetteVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationCoursEtiquetteVLMAvant11_0_0& ANet, TypeRelationCoursEtiquette& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_RelationCoursEtiquetteInterne::Lire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurRelationCoursEtiquette::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationCoursEtiquette>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationCoursEtiquetteVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationCoursEtiquette::StaticClass(), u"RELATIONCOURSETIQUETTE", u".RCL",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
