#pragma once
// TRequetesElementDossier: what the school-life file pages need of an
// element of a file (an absence, a lateness, an exemption, a punishment, a
// sanction or a communication): its date, its teacher, its staff member and
// its medium. Each operation takes an element number or an element record
// already read; an element, or its target, that does not exist gives 0.
//
// The tables and the places query are the base object's (not owned).
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"

class TXiElementDossier;
class TXiAbsenceEleve;
class TXiCommunication;
class TXiDispense;
class TXiPunition;
class TXiRetard;
class TXiSanction;
class TRequetesPlaces;
struct TypeElementDossier;

class TRequetesElementDossier : public TRequetesXi {
  MK_CLASSE(TRequetesElementDossier);

 public:
  TRequetesElementDossier(TXiElementDossier* AElementsDossier, TXiAbsenceEleve* AAbsencesEleve,
                          TXiCommunication* ACommunications, TXiDispense* ADispenses, TXiPunition* APunitions,
                          TXiRetard* ARetards, TXiSanction* ASanctions, TRequetesPlaces* ARequetesPlaces);

  // The whole date of the element.
  TDateTime DateElement(uint32_t AElement);
  TDateTime DateElement(const TypeElementDossier& AElement);
  // The teacher of an absence or a lateness, the asking teacher of a
  // punishment.
  uint32_t ProfesseurElement(uint32_t AElement);
  uint32_t ProfesseurElement(const TypeElementDossier& AElement);
  // The asking staff member of a punishment, the staff member of a sanction
  // or a communication.
  uint32_t PersonnelElement(uint32_t AElement);
  uint32_t PersonnelElement(const TypeElementDossier& AElement);
  // The medium of a communication.
  uint32_t MediaElement(uint32_t AElement);
  uint32_t MediaElement(const TypeElementDossier& AElement);

 private:
  TXiElementDossier* FElementsDossier;
  TXiAbsenceEleve* FAbsencesEleve;
  TXiCommunication* FCommunications;
  TXiDispense* FDispenses;
  TXiPunition* FPunitions;
  TXiRetard* FRetards;
  TXiSanction* FSanctions;
  TRequetesPlaces* FRequetesPlaces;
};
