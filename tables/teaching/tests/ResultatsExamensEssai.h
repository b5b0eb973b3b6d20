#pragma once
// Test stand-in for the exam marks, exam papers, credits and period
// results: the appreciations fixture (pupils, grading periods, services,
// subjects of the report, mentions) and school exams and service-period
// links (plain rows made without their tables' defaults), then the four
// tables with their references declared.
#include <cstdint>
#include <memory>

#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_NoteExamen.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

struct TResultatsExamensEssai {
  TResultatsExamensEssai();
  ~TResultatsExamensEssai();

  // Plain rows of the tables of others.
  uint32_t CreerExamen(const char16_t* AAbreviation);
  uint32_t CreerLienPeriodeService(uint32_t APeriode, uint32_t AService);

  // Through the client/server creation, with the tables' defaults.
  uint32_t CreerNote(uint32_t AEleve, uint32_t AMetaMatiere, uint32_t APeriode, TypeNote ANote = 0);
  uint32_t CreerEpreuve(uint32_t AExamen, uint32_t AMetaMatiere, uint32_t AOrdre);
  uint32_t CreerECTS(uint32_t AEleve, uint32_t ALien, int32_t ANbECTS);
  uint32_t CreerResultat(uint32_t AEleve, uint32_t APeriode, uint32_t AMention, const char16_t* ACommentaire = u"");

  TAppreciationsEssai A;
  std::unique_ptr<TXiExamenScolaire> Examens;
  std::unique_ptr<TXiNoteExamen> NotesExamen;
  std::unique_ptr<TXiRelationExamenScolaireMetaMatiere> Epreuves;
  std::unique_ptr<TXiECTSEleve> ECTS;
  std::unique_ptr<TXiRelationPeriodeNotationEleve> Resultats;
};
