#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TDevoirsEtCoefficientsEssai::TDevoirsEtCoefficientsEssai()
    : MetaMatieres(new TXiMetaMatiere(nullptr)),
      Devoirs(new TXiDevoir(Services.get())),
      Notes(new TXiNoteDEleve(Devoirs.get(), Eleves.get())),
      RelationsDevoir(new TXiRelationDevoirService(Devoirs.get(), Services.get(), Periodes.get())),
      Jeux(new TXiJeuCoefficient(Classes.get(), Periodes.get())),
      Simulations(new TXiSimulation(Professeurs.get())),
      Coefficients(new TXiCoefficientGeneral(Classes.get(), Simulations.get(), Periodes.get(), Matieres.get(),
                                             Jeux.get())),
      RelationsNiveauMeta(new TXiRelationNiveauMetaMatiere(MetaMatieres.get(), Niveaux.get())),
      RelationsProfMeta(new TXiRelationProfMetaMatiere(MetaMatieres.get(), Professeurs.get(), Niveaux.get())) {
  BrancherTables(Assoc, {Devoirs.get(), Notes.get(), RelationsDevoir.get(), Jeux.get(), Simulations.get(),
                         Coefficients.get(), RelationsNiveauMeta.get(), RelationsProfMeta.get()});
}

TDevoirsEtCoefficientsEssai::~TDevoirsEtCoefficientsEssai() = default;

uint32_t TDevoirsEtCoefficientsEssai::CreerMetaMatiere(const char16_t* ALibelle) {
  TypeMetaMatiere meta{};
  meta.Ident = MetaMatieres->NouvelIdent();
  meta.Libelle = ALibelle;
  meta.LibelleLong = ALibelle;
  return MetaMatieres->CreerArticle(meta);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerServiceSimple(const char16_t* AMatiere) {
  return CreerService(GS_Matiere, CreerMatiere(AMatiere), CreerClasse(AMatiere), 0, CreerProfesseur(AMatiere));
}

uint32_t TDevoirsEtCoefficientsEssai::CreerDevoir(uint32_t AService, TDateTime ADate, TDateTime ADateCreation) {
  TypeDevoir devoir;
  Devoirs->InitialiserArticle(devoir);
  devoir.NumeroService = AService;
  devoir.DateDevoir = ADate;
  devoir.DateCreation = ADateCreation;
  return Devoirs->Creer(devoir);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerNote(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
  TypeNoteDEleve note;
  Notes->InitialiserArticle(note);
  note.NumeroDevoir = ADevoir;
  note.NumeroEleve = AEleve;
  note.Note = ANote;
  return Notes->Creer(note);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerRelationDevoirService(uint32_t ADevoir, uint32_t AService,
                                                                 uint32_t APeriodeSecondaire) {
  TypeRelationDevoirService relation;
  RelationsDevoir->InitialiserArticle(relation);
  relation.NumeroDevoir = ADevoir;
  relation.NumeroService = AService;
  relation.NumeroPeriodeNotationSecondaire = APeriodeSecondaire;
  return RelationsDevoir->Creer(relation);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerJeu(uint32_t AClasse, uint32_t APeriode, const char16_t* ALibelle) {
  TypeJeuCoefficient jeu;
  Jeux->InitialiserArticle(jeu);
  jeu.NumeroClasse = AClasse;
  jeu.NumeroPeriodeNotation = APeriode;
  jeu.Libelle = ALibelle;
  return Jeux->Creer(jeu);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerSimulation(uint32_t AProfesseur, const char16_t* ALibelle) {
  TypeSimulation simulation;
  Simulations->InitialiserArticle(simulation);
  simulation.NumeroProfesseur = AProfesseur;
  simulation.Libelle = ALibelle;
  return Simulations->Creer(simulation);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerCoefficient(uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode,
                                                       uint32_t ASimulation, uint32_t AJeu) {
  TypeCoefficientGeneral coefficient;
  Coefficients->InitialiserArticle(coefficient);
  coefficient.NumeroMatiere = AMatiere;
  coefficient.NumeroClasse = AClasse;
  coefficient.NumeroPeriodeNotation = APeriode;
  coefficient.NumeroSimulation = ASimulation;
  coefficient.NumeroJeuCoefficient = AJeu;
  return Coefficients->Creer(coefficient);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerRelationNiveau(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AOrdre,
                                                          bool AEstAffiche) {
  TypeRelationNiveauMetaMatiere relation;
  RelationsNiveauMeta->InitialiserArticle(relation);
  relation.NumeroMetaMatiere = AMetaMatiere;
  relation.NumeroNiveau = ANiveau;
  relation.Ordre = AOrdre;
  relation.EstAffiche = AEstAffiche;
  return RelationsNiveauMeta->Creer(relation);
}

uint32_t TDevoirsEtCoefficientsEssai::CreerRelationProf(uint32_t AMetaMatiere, uint32_t ANiveau,
                                                        uint32_t AProfesseur) {
  TypeRelationProfMetaMatiere relation;
  RelationsProfMeta->InitialiserArticle(relation);
  relation.NumeroMetaMatiere = AMetaMatiere;
  relation.NumeroNiveau = ANiveau;
  relation.NumeroProfesseur = AProfesseur;
  return RelationsProfMeta->Creer(relation);
}
