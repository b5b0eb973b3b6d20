#pragma once
// Test stand-ins for the resource absences, their reasons, the accompanying
// teachers, the course cancellations and substitutions: the teachers
// (with their built-in rows), the classes, groups and class parts (with the
// empty rows), the courses, and the five tables, linked as a school base
// links them (each kind of resource and the absence cause associated with
// its table, references declared, forbidden values declared once the
// built-in rows exist); helpers that create rows through the client/server
// creation.
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/Referencement.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

struct TAbsencesRessourcesEssai {
  TAbsencesRessourcesEssai();
  ~TAbsencesRessourcesEssai();

  // A reason whose status for teachers is AStatutProfesseur.
  uint32_t CreerMotif(const char16_t* ALibelle, TypeStatutMotif AStatutProfesseur = TypeStatutMotif::SMAucun,
                      TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur);
  uint32_t CreerAbsence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t ADebut,
                        uint32_t AFin);
  uint32_t CreerAccompagnateur(uint32_t AAbsence, uint32_t AProfesseur);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerCours(TypeStatutCours AStatut = EnseignementNormal);
  uint32_t CreerAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                           const TypeDomaine& ADomaine);
  uint32_t CreerSubstitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine);

  TBaseProfesseursEssai Professeurs;
  TGroupesEtPartiesEssai GroupesEtParties;
  TBaseCoursEssai BaseCours;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiMotifAbsenceRessource> Motifs;
  std::unique_ptr<TXiAbsenceRessource> Absences;
  std::unique_ptr<TXiRelationAbsenceRessourceProf> Accompagnateurs;
  std::unique_ptr<TXiAnnulationCours> Annulations;
  std::unique_ptr<TXiRelationCoursSubstitut> Substitutions;
};

// The numbers of a list, as "[1, 2]".
std::string TexteListeAbsences(const TypeListeCardinal& AListe);
