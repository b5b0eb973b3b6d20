#pragma once
// Test stand-ins for the follow-ups of absences: the absences' stand-ins
// (pupils, absences, lateness, letter and SMS templates, media, staff), then
// meal and boarding absences, the four kinds of followed elements associated
// with their tables as the school base does, and the follow-ups with every
// reference declared; helpers that create rows through the client/server
// creation.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "platform/DateHeure.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

struct TSuivisEssai {
  TSuivisEssai();
  ~TSuivisEssai();

  uint32_t CreerEleve(const char16_t* ANom) { return A.CreerEleve(ANom); }
  uint32_t CreerAbsence(uint32_t AEleve) { return A.CreerAbsence(AEleve, 1, 2); }
  uint32_t CreerRetard(uint32_t AEleve) { return A.CreerRetard(AEleve, 3); }
  uint32_t CreerAbsenceRepas(uint32_t AEleve, TDateTime ADate);
  uint32_t CreerAbsenceInternat(uint32_t AEleve, TDateTime ADebut);
  uint32_t CreerMedia(const char16_t* ALibelle, bool AEnvoi) { return A.M.CreerMedia(ALibelle, AEnvoi); }
  uint32_t CreerPersonnel(const char16_t* ANom) { return A.M.P.CreerPersonnel(ANom, u"Prénom"); }
  uint32_t CreerLettreType(const char16_t* ALibelle) { return A.CreerLettreType(ALibelle); }
  uint32_t CreerSMSType(const char16_t* ALibelle) { return A.CreerSMSType(ALibelle); }

  // A follow-up of the element with the table's defaults and this sending
  // medium (0: the parent row).
  TypeSuiviAbsenceRetard NouveauSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMediaEnvoi = 0);
  uint32_t CreerSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMediaEnvoi = 0);

  TAbsencesElevesEssai A;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiAbsenceRepas> AbsencesRepas;
  std::unique_ptr<TXiAbsenceInternat> AbsencesInternat;
  std::unique_ptr<TXiSuiviAbsenceRetard> Suivis;
};
