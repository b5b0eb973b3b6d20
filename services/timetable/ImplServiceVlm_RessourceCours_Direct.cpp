#include "services/timetable/ImplServiceVlm_RessourceCours_Direct.h"

#include "base/BaseXiTrv.h"
#include "services/framework/ServiceVlm.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect, nullptr)

TServiceRessourceCoursDirect::TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                           TNetBase* ANetBase)
    : TServiceAccesCoursDirect(AListe, ABase, ANetBase) {}

void TServiceRessourceCoursDirect::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceRessourceCoursDirect, cMasqueClientsVlm);
}

bool TServiceRessourceCoursDirect::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRessourceCoursDirect, IServiceRessourceCoursDirect>(this, AIID, AObj) ||
         TServiceAccesCoursDirect::ChercherInterface(AIID, AObj);
}

void TServiceRessourceCoursDirect::CreerSurModele(TypeRelationCoursRessource& AContenuRelation,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = DoCreerRelationCoursRessource(AContenuRelation);
}

void TServiceRessourceCoursDirect::ModifierSurModele(uint32_t ANumeroRelation,
                                                     TypeRelationCoursRessource& AContenuRelation) {
  DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
}

IPtr<IResultat> TServiceRessourceCoursDirect::SupprimerRelations(TOpenArray<uint32_t> AListeRelations,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiRelationCoursRessource(),
                          AListeRelations, AOption,
                          [this](uint32_t ARelation) { DoSupprimerRelationCoursRessource(ARelation); });
}

void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(uint32_t, TypePrecisionsRelation, uint32_t, uint32_t,
                                                               uint32_t, const Chaine&) {
  ServiceVlm::MethodeNonImplementee();
}

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(TOpenArray<uint32_t>, TypeGenreRessource,
                                                                   const TCardinalDynArray&, const TCardinalDynArray&,
                                                                   const TypeDomaineHebdomadaire&,
                                                                   TypeOptionsModifRessource) {
  ServiceVlm::MethodeNonImplementee();
}

void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(TObject*) { ServiceVlm::MethodeNonImplementee(); }

TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(uint32_t, const TypeDomaineHebdomadaire&,
                                                                         TypeGenreRessource, TOpenArray<uint32_t>,
                                                                         TypeOptionsModifRessource) {
  ServiceVlm::MethodeNonImplementee();
}

void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) {
  ServiceVlm::MethodeNonImplementee();
}
