#include "queries/Requetes_ElementDossier.h"

#include <cmath>

#include "queries/Requetes_Places.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CLASSE(TRequetesElementDossier, TRequetesXi, nullptr)

TRequetesElementDossier::TRequetesElementDossier(TXiElementDossier* AElementsDossier, TXiAbsenceEleve* AAbsencesEleve,
                                                 TXiCommunication* ACommunications, TXiDispense* ADispenses,
                                                 TXiPunition* APunitions, TXiRetard* ARetards,
                                                 TXiSanction* ASanctions, TRequetesPlaces* ARequetesPlaces)
    : FElementsDossier(AElementsDossier),
      FAbsencesEleve(AAbsencesEleve),
      FCommunications(ACommunications),
      FDispenses(ADispenses),
      FPunitions(APunitions),
      FRetards(ARetards),
      FSanctions(ASanctions),
      FRequetesPlaces(ARequetesPlaces) {}

TDateTime TRequetesElementDossier::DateElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr ? DateElement(*element) : 0;
}

TDateTime TRequetesElementDossier::DateElement(const TypeElementDossier& AElement) {
  TDateTime date = 0;
  const uint32_t numero = AElement.NumeroElement;
  switch (AElement.GenreElement) {
    case GE_Absence:
      if (const auto* absence = RecordSiExiste(*FAbsencesEleve, numero))
        date = FRequetesPlaces->DateHeureDePlace(absence->PlaceDebut, false);
      break;
    case GE_Retard:
      if (const auto* retard = RecordSiExiste(*FRetards, numero))
        date = FRequetesPlaces->DateHeureDePlace(retard->Place, false);
      break;
    case GE_Dispense:
      if (const auto* dispense = RecordSiExiste(*FDispenses, numero)) date = dispense->DateDebut;
      break;
    case GE_Punition:
      if (const auto* punition = RecordSiExiste(*FPunitions, numero)) date = punition->DateDemande;
      break;
    case GE_Sanction:
      if (const auto* sanction = RecordSiExiste(*FSanctions, numero)) date = sanction->DateDemande;
      break;
    case GE_Communication:
      if (const auto* communication = RecordSiExiste(*FCommunications, numero)) date = communication->Date;
      break;
  }
  return std::trunc(date);
}

uint32_t TRequetesElementDossier::ProfesseurElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr ? ProfesseurElement(*element) : 0;
}

uint32_t TRequetesElementDossier::ProfesseurElement(const TypeElementDossier& AElement) {
  const uint32_t numero = AElement.NumeroElement;
  switch (AElement.GenreElement) {
    case GE_Absence:
      if (const auto* absence = RecordSiExiste(*FAbsencesEleve, numero)) return absence->NumeroProfesseur;
      break;
    case GE_Retard:
      if (const auto* retard = RecordSiExiste(*FRetards, numero)) return retard->NumeroProfesseur;
      break;
    case GE_Punition:
      if (const auto* punition = RecordSiExiste(*FPunitions, numero)) return punition->NumeroProfesseurDemandeur;
      break;
    default:
      break;
  }
  return 0;
}

uint32_t TRequetesElementDossier::PersonnelElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr ? PersonnelElement(*element) : 0;
}

uint32_t TRequetesElementDossier::PersonnelElement(const TypeElementDossier& AElement) {
  const uint32_t numero = AElement.NumeroElement;
  switch (AElement.GenreElement) {
    case GE_Punition:
      if (const auto* punition = RecordSiExiste(*FPunitions, numero)) return punition->NumeroPersonnelDemandeur;
      break;
    case GE_Sanction:
      if (const auto* sanction = RecordSiExiste(*FSanctions, numero)) return sanction->NumeroPersonnel;
      break;
    case GE_Communication:
      if (const auto* communication = RecordSiExiste(*FCommunications, numero)) return communication->NumeroPersonnel;
      break;
    default:
      break;
  }
  return 0;
}

uint32_t TRequetesElementDossier::MediaElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr ? MediaElement(*element) : 0;
}

uint32_t TRequetesElementDossier::MediaElement(const TypeElementDossier& AElement) {
  if (AElement.GenreElement != GE_Communication) return 0;
  const auto* communication = RecordSiExiste(*FCommunications, AElement.NumeroElement);
  return communication != nullptr ? communication->NumeroMedia : 0;
}
