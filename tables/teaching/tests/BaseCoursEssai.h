#pragma once
// Test stand-ins for the timetable: a base object that creates the subject
// tables (as the subjects' test base does), then the administrative-import
// modalities, the calendars, the course reference tables, the courses, the
// calendar periods, the alternation-period links and the holidays; the
// built-in rows that the initial-row managers of the storage layer make;
// and helpers that create rows through the client/server creation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/TableauDynamique.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/reference/tests/BaseMatieresEssai.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_Site.h"

class TBaseXiCoursEssai : public TBaseXiMatieresEssai {
  MK_CLASSE(TBaseXiCoursEssai);

 public:
  explicit TBaseXiCoursEssai(int32_t ANumeroBase) : TBaseXiMatieresEssai(ANumeroBase) {}

  // Owned by the base.
  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiLibelleCours* LibellesCours = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiSite* Sites = nullptr;
  TXiCours* Cours = nullptr;
  TXiPeriodeCalendrier* PeriodesCalendrier = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = nullptr;
  TXiJourFerie* JoursFeries = nullptr;

 protected:
  void CreerTables() override;
};

struct TBaseCoursEssai {
  TBaseCoursEssai();

  // The built-in rows, found or made and registered with their tables, as
  // the initial-row managers do when a base is opened: the blank subject,
  // the empty alternation (code "") and the every-week one ("H"), the empty
  // modality ("") and "CG", the weighting 1/1 as default, the principal site
  // "Principal", the full-year period (weeks 1 to 52, "Année") and the empty
  // link (empty alternation, full-year period, no calendar).
  void CreerLignesInitiales();

  uint32_t CreerAlternance(const char16_t* ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur);
  uint32_t CreerCalendrier(const char16_t* ALibelle, uint32_t ARang);
  uint32_t CreerPeriode(const char16_t* ALibelle, const TypeDomaine& ADomaine,
                        TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur);
  uint32_t CreerRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                         TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur);
  // A new course with the table's defaults, then AModifier's changes.
  uint32_t CreerCours(const std::function<void(TypeCours&)>& AModifier = {});

  std::unique_ptr<TBaseXiCoursEssai> Base;
  TXiMatiere* Matieres;
  TXiModaliteGEP* ModalitesGEP;
  TXiCalendrier* Calendriers;
  TXiAlternance* Alternances;
  TXiLibelleCours* LibellesCours;
  TXiModalite* Modalites;
  TXiPonderation* Ponderations;
  TXiSite* Sites;
  TXiCours* Cours;
  TXiPeriodeCalendrier* PeriodesCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations;
  TXiJourFerie* JoursFeries;
};

// The weeks AAPremiere to ADerniere.
TypeDomaine DomaineCoursEssai(uint8_t APremiere, uint8_t ADerniere);
// The numbers as "[1, 2]".
std::string NumerosCoursEssai(const TDynArray<uint32_t>& ANumeros);
