#include "storage/timetable/NetTableTrv_RelationCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_COPIES_STOCKEES(TypeNetRelationCours, TypeRelationCours);

MK_DEFINIR_CLASSE(TNetRelationCours, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationCoursInterne {

TXiCours* Cours(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? base->XiCours() : nullptr;
}

TXiClientServeur_* TableCours(TNetXiTrv* ANetXi) { return Cours(ANetXi); }

}  // namespace NetTableTrv_RelationCoursInterne

void TNetRelationCours::ConvertirDepuisNet(const TypeNetRelationCours& ANet, TypeRelationCours& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationCoursInterne;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCoursPere = IdentVersNumero(TableCours(this), ANet.IdentCoursPere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroCoursFils = IdentVersNumero(TableCours(this), ANet.IdentCoursFils, true, 0, false, AErreur, GetXi());
}

void TNetRelationCours::ConvertirVersNet(const TypeRelationCours& AArticle, TypeNetRelationCours& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationCoursInterne;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoursPere = NumeroVersIdent(TableCours(this), AArticle.NumeroCoursPere, true, 0, false, AErreur, GetXi());
  ANet.IdentCoursFils = NumeroVersIdent(TableCours(this), AArticle.NumeroCoursFils, true, 0, false, AErreur, GetXi());
}

void TNetRelationCours::MettreAJourCoursFils(const TypeRelationCours& ARelation) {
  TXiCours* cours = NetTableTrv_RelationCoursInterne::Cours(this);
  TypeCours fils;
  if (cours == nullptr || ARelation.NumeroCoursFils == 0 || !cours->TryLireArticle(ARelation.NumeroCoursFils, fils))
    return;
  fils.NumeroCoursPere = ARelation.NumeroCoursPere;
  // Straight into the table: no reference check, and a refusal by the
  // table's hooks leaves the course as it was.
  cours->ModifierArticle(ARelation.NumeroCoursFils, fils);
}

void TNetRelationCours::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  auto* relations = dynamic_cast<TXiRelationCours*>(GetXi());
  TypeRelationCours relation;
  if (relations == nullptr || !relations->TryLireArticle(ANumero, relation)) return;
  MettreAJourCoursFils(relation);
}

void TNetRelationCours::SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) {
  auto* relations = dynamic_cast<TXiRelationCours*>(GetXi());
  TypeRelationCours relation;
  if (AGenre != GMA_Suppression && relations != nullptr && ANumero != 0 &&
      relations->TryLireArticle(ANumero, relation))
    MettreAJourCoursFils(relation);
  TNetXiTrvType::SignalerChangementArticle(AGenre, ANumero, AArticle);
}

TNetXi* TInstanciateurRelationCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetRelationCours>(),
                                     TXiRelationCours::StaticClass(), u"RELATIONCOURS", {});
}
