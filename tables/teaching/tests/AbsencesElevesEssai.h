#pragma once
// Test stand-ins for the pupils' absences and lateness and their reasons:
// the messages' stand-ins (pupils, letter and SMS templates), the teachers'
// base (built-in rows created), then the four tables linked as a school
// base links them, references declared; helpers that create rows through
// the client/server creation.
#include <cstdint>
#include <memory>

#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/teaching/tests/MessagesEssai.h"

struct TAbsencesElevesEssai {
  TAbsencesElevesEssai();
  ~TAbsencesElevesEssai();

  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerLettreType(const char16_t* ALibelle);
  uint32_t CreerSMSType(const char16_t* ALibelle);
  uint32_t CreerMotifAbsence(const char16_t* ALibelle,
                             TypeOrigineCreationMotifAbsenceEleve AOrigine = OCMAE_Utilisateur);
  uint32_t CreerMotifRetard(const char16_t* ALibelle, TypeOrigineCreationMotifRetard AOrigine = OCMR_Utilisateur,
                            bool ADispense = false);
  // An absence with the table's defaults and these fields.
  uint32_t CreerAbsence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0);
  uint32_t CreerRetard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0);

  TMessagesEssai M;
  TBaseProfesseursEssai Profs;
  std::unique_ptr<TXiMotifAbsenceEleve> MotifsAbsence;
  std::unique_ptr<TXiAbsenceEleve> Absences;
  std::unique_ptr<TXiMotifRetard> MotifsRetard;
  std::unique_ptr<TXiRetard> Retards;
};
