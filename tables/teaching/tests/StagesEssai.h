#pragma once
// Test stand-ins for the internships: the companies, masters and pupils
// (TMessagesEssai), the teachers (TBaseProfesseursEssai), the classes and
// groups with their empty rows (TGroupesEtPartiesEssai), then the internship
// tables in the school base's order, with the kinds of resource associated
// with their tables and every reference declared. The forbidden values are
// declared only when a test asks (as after a base is read). Helpers create
// rows through the client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"
#include "tables/teaching/tests/MessagesEssai.h"

struct TStagesEssai {
  TStagesEssai();
  ~TStagesEssai();

  // What the storage layer does once a base is read: the forbidden values
  // of the internship tables.
  void DeclarerValeursInterdites();

  uint32_t CreerType(const char16_t* ALibelle, TypeOrigineCreationTypeDeStage AOrigine = OCTDS_Utilisateur);
  uint32_t CreerSujet(const char16_t* ALibelle);
  uint32_t CreerOffre(uint32_t AEntreprise, uint32_t AType, uint32_t ASujet);
  uint32_t CreerSession(const char16_t* ALibelle, uint32_t AType);
  uint32_t CreerDatesSession(uint32_t ASession, TDateTime ADebut, TDateTime AFin);
  uint32_t CreerRelationSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource);
  uint32_t CreerStage(uint32_t AEleve, uint32_t ASession, uint32_t AEntreprise, uint32_t ASujet, uint32_t AOffre = 0);
  uint32_t CreerDatesStage(uint32_t AStage, TDateTime ADebut, TDateTime AFin);
  uint32_t CreerRelationMaitre(uint32_t AStage, uint32_t AMaitre, int32_t AOrdre);
  uint32_t CreerRelationProfesseur(uint32_t AStage, uint32_t AProfesseur, int32_t AOrdre,
                                   const char16_t* AAppreciation = u"");

  // A pupil, a company, a subject, a type and a session of that type, for
  // the tests of internships.
  void CreerContexte();
  uint32_t Eleve = 0;
  uint32_t Entreprise = 0;
  uint32_t Sujet = 0;
  uint32_t Type = 0;
  uint32_t Session = 0;

  TMessagesEssai M;
  TBaseProfesseursEssai Pr;
  TGroupesEtPartiesEssai G;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiTypeDeStage> Types;
  std::unique_ptr<TXiSujetDeStage> Sujets;
  std::unique_ptr<TXiOffreDeStage> Offres;
  std::unique_ptr<TXiSessionDeStage> Sessions;
  std::unique_ptr<TXiRelationSessionDeStageRessource> RelationsSession;
  std::unique_ptr<TXiDatesSession> DatesSession;
  std::unique_ptr<TXiStage> Stages;
  std::unique_ptr<TXiDatesStage> DatesStage;
  std::unique_ptr<TXiRelationStageMaitreDeStage> RelationsMaitre;
  std::unique_ptr<TXiRelationStageProfesseur> RelationsProfesseur;
};
