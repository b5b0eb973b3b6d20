#include "tables/teaching/tests/ResultatsExamensEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TResultatsExamensEssai::TResultatsExamensEssai()
    : Examens(new TXiExamenScolaire()),
      NotesExamen(new TXiNoteExamen(A.SP.Eleves.get(), A.MetaMatieres.get(), A.SP.Periodes.get())),
      Epreuves(new TXiRelationExamenScolaireMetaMatiere(Examens.get(), A.MetaMatieres.get())),
      ECTS(new TXiECTSEleve(A.SP.Eleves.get(), A.SP.RelationsService.get())),
      Resultats(new TXiRelationPeriodeNotationEleve(A.SP.Eleves.get(), A.Mentions.get(), A.SP.Periodes.get())) {
  TXiClientServeur_* const tables[] = {NotesExamen.get(), Epreuves.get(), ECTS.get(), Resultats.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
}

TResultatsExamensEssai::~TResultatsExamensEssai() = default;

uint32_t TResultatsExamensEssai::CreerExamen(const char16_t* AAbreviation) {
  TypeExamenScolaire examen{};
  examen.Abreviation = AAbreviation;
  examen.LibelleLong = AAbreviation;
  return CreerLigne(*Examens, examen);
}

uint32_t TResultatsExamensEssai::CreerLienPeriodeService(uint32_t APeriode, uint32_t AService) {
  TypeRelationPeriodeNotationService lien{};
  lien.NumeroPeriodeNotation = APeriode;
  lien.NumeroService = AService;
  return CreerLigne(*A.SP.RelationsService, lien);
}

uint32_t TResultatsExamensEssai::CreerNote(uint32_t AEleve, uint32_t AMetaMatiere, uint32_t APeriode,
                                           TypeNote ANote) {
  TypeNoteExamen note;
  NotesExamen->InitialiserArticle(note);
  note.NumeroEleve = AEleve;
  note.NumeroMetaMatiere = AMetaMatiere;
  note.NumeroPeriodeNotation = APeriode;
  note.Note = ANote;
  return NotesExamen->Creer(note);
}

uint32_t TResultatsExamensEssai::CreerEpreuve(uint32_t AExamen, uint32_t AMetaMatiere, uint32_t AOrdre) {
  TypeRelationExamenScolaireMetaMatiere epreuve;
  Epreuves->InitialiserArticle(epreuve);
  epreuve.NumeroExamenScolaire = AExamen;
  epreuve.NumeroMetaMatiere = AMetaMatiere;
  epreuve.Ordre = AOrdre;
  return Epreuves->Creer(epreuve);
}

uint32_t TResultatsExamensEssai::CreerECTS(uint32_t AEleve, uint32_t ALien, int32_t ANbECTS) {
  TypeECTSEleve ects;
  ECTS->InitialiserArticle(ects);
  ects.NumeroEleve = AEleve;
  ects.NumeroRelationPeriodeNotationService = ALien;
  ects.NbECTS = ANbECTS;
  return ECTS->Creer(ects);
}

uint32_t TResultatsExamensEssai::CreerResultat(uint32_t AEleve, uint32_t APeriode, uint32_t AMention,
                                               const char16_t* ACommentaire) {
  TypeRelationPeriodeNotationEleve resultat;
  Resultats->InitialiserArticle(resultat);
  resultat.NumeroEleve = AEleve;
  resultat.NumeroPeriodeNotation = APeriode;
  resultat.NumeroMention = AMention;
  resultat.Commentaire = ACommentaire;
  return Resultats->Creer(resultat);
}
