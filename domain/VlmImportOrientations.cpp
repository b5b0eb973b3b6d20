#include "domain/VlmImportOrientations.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/RessourcesCorrections.h"
#include "domain/VlmLiaisonOrientations.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/TraceSimple.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "storage/forecast/ServiceTrv_RelationOrientationNiveau.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace VlmImportOrientations {

namespace {

template <class I>
IPtr<I> Service(TBaseXiTrv* ABaseXi, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)) {
  IPtr<I> service;
  AGetter(ABaseXi->Services(), service);
  return service;
}

uint32_t NumeroNiveau(TBaseXiTrv* ABaseXi, const Chaine& ALibelle) {
  uint32_t numero = ABaseXi->XiNiveau()->NumeroNiveauDeLibelle(ALibelle);
  if (numero == 0) Service(ABaseXi, ServiceTrv_Niveau::ServiceNiveau)->Creer(ALibelle, numero);
  return numero;
}

// The cycle is read only for an orientation to create.
uint32_t NumeroOrientation(TBaseXiTrv* ABaseXi, IXMLORIENTATIONS_NIVEAU_ORIENTATION& AOrientation) {
  const Chaine libelle = AOrientation.GetLibelle();
  uint32_t numero = ABaseXi->XiOrientation()->NumeroDeLibelle(libelle);
  if (numero == 0)
    Service(ABaseXi, ServiceTrv_Orientation::ServiceOrientation)
        ->Creer(libelle, CycleDeTexte(AOrientation.GetCycle()), numero);
  return numero;
}

uint32_t NumeroSpecialite(TBaseXiTrv* ABaseXi, uint32_t ANumeroOrientation, const Chaine& ALibelle) {
  uint32_t numero = ABaseXi->XiSpecialite()->NumeroDeLibelle(ANumeroOrientation, ALibelle);
  if (numero == 0)
    Service(ABaseXi, ServiceTrv_Specialite::ServiceSpecialite)->Creer(ALibelle, ANumeroOrientation, numero);
  return numero;
}

void LierOption(TBaseXiTrv* ABaseXi, uint32_t ANumeroSpecialite,
                IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION& AOption) {
  const Chaine libelle = AOption.GetLibelle();
  const Chaine libelle2 = AOption.GetLibelle2();
  const Chaine libelle3 = AOption.GetLibelle3();
  uint32_t option = ABaseXi->XiOption()->NumeroDOptions(libelle, libelle2, libelle3);
  if (option == 0) Service(ABaseXi, ServiceTrv_Option::ServiceOption)->Creer(libelle, libelle2, libelle3, option);
  if (ABaseXi->XiRelationSpecialiteOption()->NumeroRelation(ANumeroSpecialite, option) != 0) return;
  uint32_t relation = 0;
  Service(ABaseXi, ServiceTrv_RelationSpecialiteOption::ServiceRelationSpecialiteOption)
      ->Creer(option, ANumeroSpecialite, relation);
}

uint32_t NumeroNature(TBaseXiTrv* ABaseXi, const Chaine& ALibelle) {
  uint32_t numero = ABaseXi->XiNature()->NumeroDeLibelle(ALibelle);
  if (numero == 0) Service(ABaseXi, ServiceTrv_Nature::ServiceNature)->Creer(ALibelle, numero);
  return numero;
}

void ChargerOrientation(TBaseXiTrv* ABaseXi, uint32_t ANumeroNiveau,
                        IXMLORIENTATIONS_NIVEAU_ORIENTATION& AOrientation) {
  const uint32_t orientation = NumeroOrientation(ABaseXi, AOrientation);
  for (int32_t s = 0; s < AOrientation.Count(); ++s) {
    const IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> specialite = AOrientation.GetSPECIALITE(s);
    const uint32_t numeroSpecialite = NumeroSpecialite(ABaseXi, orientation, specialite->GetLibelle());
    for (int32_t o = 0; o < specialite->Count(); ++o) LierOption(ABaseXi, numeroSpecialite, *specialite->GetOPTION(o));
  }
  const uint32_t nature = NumeroNature(ABaseXi, AOrientation.GetNature());
  // The level-orientation link is created as the file lists it, without
  // looking for an existing one.
  uint32_t relation = 0;
  Service(ABaseXi, ServiceTrv_RelationOrientationNiveau::ServiceRelationOrientationNiveau)
      ->Creer(orientation, ANumeroNiveau, nature, relation);
}

}  // namespace

TypeCycle CycleDeTexte(const Chaine& ACycle) {
  if (SameText(ACycle, u"C")) return CycleCourt;
  if (SameText(ACycle, u"L")) return CycleLong;
  return CycleIndetermine;
}

void ChargerOrientations(TBaseXiTrv* ABaseXi, IXMLORIENTATIONS* AOrientations) {
  for (int32_t n = 0; n < AOrientations->Count(); ++n) {
    const IPtr<IXMLORIENTATIONS_NIVEAU> niveau = AOrientations->GetNIVEAU(n);
    const uint32_t numeroNiveau = NumeroNiveau(ABaseXi, niveau->GetLibelle());
    for (int32_t o = 0; o < niveau->Count(); ++o) ChargerOrientation(ABaseXi, numeroNiveau, *niveau->GetORIENTATION(o));
  }
}

void ChargerOrientationsParDefaut(TBaseXiTrv* ABaseXi) {
  if (ABaseXi == nullptr) return;
  try {
    const IPtr<IXMLORIENTATIONS> orientations = VlmLiaisonOrientations::LoadORIENTATIONS(
        DisqueVolumeInformations::RepertoireApplication() + cNomFichierOrientations);
    ChargerOrientations(ABaseXi, orientations.get());
  } catch (const Exception& E) {
    // The loading stops at the first failure and keeps what it created; the
    // administrator learns why from the trace.
    TTraceSimple::Tracer(AppelService::cNomTraceAppelsServices,
                         Format(LoadResString(rsOrientationsChargementInterrompu), {E.Message()}), 1);
  }
}

void Declarer() {
  ServiceTrv_RelationOrientationNiveau::DeclarerChargeurOrientationsParDefaut(&ChargerOrientationsParDefaut);
}

}  // namespace VlmImportOrientations
