#include "tables/teaching/tests/ContraintesEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TContraintesEssai::TContraintesEssai()
    : Classes(Base.GroupesEtParties.Classes.get()),
      Matieres(Base.Cours.Matieres),
      Etiquettes(new TXiEtiquetteCours()),
      Simulations(new TXiSimulation(Base.Professeurs.Professeurs.get())),
      Contraintes(new TXiContrainteMatiereClasse(Classes, Matieres)),
      Assouplissements(new TXiRelationAssouplissementMatiereRessource(Classes, Matieres)),
      Prefs(new TXiPrefsOptim(Classes, Base.Professeurs.Professeurs.get())),
      Priorites(new TXiPrioriteRessourceGroupeDeSalles(Classes, Base.GroupesEtParties.Groupes.get(),
                                                       Base.GroupesEtParties.Parties.get(),
                                                       Base.Professeurs.Professeurs.get(), Base.Salles.get())),
      Violations(new TXiViolation(Classes, Contraintes.get(), Base.GroupesEtParties.Parties.get(),
                                  Base.Professeurs.Professeurs.get(), Base.Salles.get())),
      RelationsViolation(new TXiRelationViolationCours(Base.Cours.Cours, Violations.get())),
      RelationsCours(new TXiRelationCours(Base.Cours.Cours)),
      RelationsEtiquette(new TXiRelationCoursEtiquette(Base.Cours.Cours, Etiquettes.get())),
      Precisions(new TXiSaisiePrecision(Base.Cours.Alternances, Matieres, Base.GroupesEtParties.Partitions.get(),
                                        Base.Cours.Ponderations, Base.Liens.get())),
      RelationsSimulation(new TXiRelationClasseSimulation(Classes, Simulations.get())),
      Trajets(new TXiTrajetSite(Base.Cours.Sites)) {
  TXiClientServeur_* const tables[] = {Simulations.get(),        Contraintes.get(),        Assouplissements.get(),
                                       Prefs.get(),              Priorites.get(),          Violations.get(),
                                       RelationsViolation.get(), RelationsCours.get(),     RelationsEtiquette.get(),
                                       Precisions.get(),         RelationsSimulation.get(), Trajets.get()};
  for (TXiClientServeur_* table : tables) {
    table->SetAssocParGenreValeurEtTable(&Base.Assoc);
    table->DeclarerReferences();
  }
}

TContraintesEssai::~TContraintesEssai() = default;

void TContraintesEssai::DeclarerValeursInterdites() {
  Base.CreerSalleVide();
  TXiClientServeur_* const tables[] = {Contraintes.get(), Assouplissements.get(), Prefs.get(),
                                       Priorites.get(),   Violations.get(),       RelationsViolation.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TContraintesEssai::ClasseVide() const { return Classes->GetNumeroClasseVide(); }

uint32_t TContraintesEssai::MatiereVide() const { return Matieres->GetNumeroMatiereVide(); }

uint32_t TContraintesEssai::CreerMatiere(const char16_t* ACode) {
  TypeMatiere matiere;
  Matieres->InitialiserArticle(matiere);
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  return Matieres->Creer(matiere);
}

uint32_t TContraintesEssai::CreerContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                            TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures) {
  TypeContrainteMatiereClasse contrainte;
  Contraintes->InitialiserArticle(contrainte);
  contrainte.NumeroClasse = AClasse;
  contrainte.NumeroMatiere1 = AMatiere1;
  contrainte.NumeroMatiere2 = AMatiere2;
  contrainte.Incompatibilite = AIncompatibilite;
  contrainte.MaxHeures = AMaxHeures;
  return Contraintes->Creer(contrainte);
}

uint32_t TContraintesEssai::CreerAssouplissement(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                                                 uint32_t ARessource, uint32_t AMatiere,
                                                 TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
  TypeRelationAssouplissementMatiereRessource relation;
  Assouplissements->InitialiserArticle(relation);
  relation.OrigineCreation = AOrigine;
  relation.Diagnostic = ADiagnostic;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.NumeroMatiere = AMatiere;
  return Assouplissements->Creer(relation);
}

uint32_t TContraintesEssai::CreerPref(TypeGenreRessource AGenre, uint32_t ARessource,
                                      TypePrefAmenagementOptim APreference) {
  TypePrefsOptim pref;
  Prefs->InitialiserArticle(pref);
  pref.GenreRessource = AGenre;
  pref.NumeroRessource = ARessource;
  pref.Preference = APreference;
  return Prefs->Creer(pref);
}

uint32_t TContraintesEssai::CreerPriorite(uint32_t AGroupeDeSalles, TypeGenreRessource AGenre, uint32_t ARessource,
                                          uint32_t APriorite) {
  TypePrioriteRessourceGroupeDeSalles priorite;
  Priorites->InitialiserArticle(priorite);
  priorite.NumeroGroupeDeSalles = AGroupeDeSalles;
  priorite.GenreRessource = AGenre;
  priorite.NumeroRessource = ARessource;
  priorite.PrioriteRessource = APriorite;
  return Priorites->Creer(priorite);
}

uint32_t TContraintesEssai::CreerViolation(TypeGenreRessource AGenre, uint32_t ARessource, TypeDiagnostic ADiagnostic,
                                           uint32_t AContrainte, const std::function<void(TypeViolation&)>& AModifier) {
  TypeViolation violation;
  Violations->InitialiserArticle(violation);
  violation.FIdentite.FGenreRessource = AGenre;
  violation.FIdentite.FNumeroRessource = ARessource;
  violation.FIdentite.FDiagnostic = ADiagnostic;
  violation.FIdentite.FNumeroContrainteMatiere = AContrainte;
  if (AModifier) AModifier(violation);
  return Violations->Creer(violation);
}

uint32_t TContraintesEssai::CreerRelationViolation(uint32_t AViolation, uint32_t ACours, uint32_t AComplice) {
  TypeRelationViolationCours relation;
  RelationsViolation->InitialiserArticle(relation);
  relation.FNumeroViolation = AViolation;
  relation.FNumeroCours = ACours;
  relation.FNumeroCoursPere = RelationsCours->NumeroCoursPere(ACours);
  relation.FContribution.FNumeroCompliceEsclave = AComplice;
  relation.FContribution.FNumeroPereDeCompliceEsclave = AComplice != 0 ? RelationsCours->NumeroCoursPere(AComplice) : 0;
  return RelationsViolation->Creer(relation);
}

uint32_t TContraintesEssai::CreerRelationCours(uint32_t APere, uint32_t AFils) {
  TypeRelationCours relation;
  RelationsCours->InitialiserArticle(relation);
  relation.NumeroCoursPere = APere;
  relation.NumeroCoursFils = AFils;
  return RelationsCours->Creer(relation);
}

uint32_t TContraintesEssai::CreerEtiquette(const char16_t* ARaison) {
  return CreerArticleAvec(*Etiquettes, &TypeEtiquetteCours::Raison, ARaison);
}

uint32_t TContraintesEssai::CreerRelationEtiquette(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
  TypeRelationCoursEtiquette relation;
  RelationsEtiquette->InitialiserArticle(relation);
  relation.NumeroCours = ACours;
  relation.NumeroEtiquetteCours = AEtiquette;
  relation.Semaine = ASemaine;
  return RelationsEtiquette->Creer(relation);
}

uint32_t TContraintesEssai::CreerPrecision(uint32_t ARelationCoursRessource, int32_t AIndice) {
  TypeSaisiePrecision precision;
  Precisions->InitialiserArticle(precision);
  precision.NumeroRelationCoursRessource = ARelationCoursRessource;
  precision.IndiceGroupePrecision = AIndice;
  return Precisions->Creer(precision);
}

uint32_t TContraintesEssai::CreerSimulation(const char16_t* ALibelle) {
  return CreerArticleAvec(*Simulations, &TypeSimulation::Libelle, ALibelle);
}

uint32_t TContraintesEssai::CreerRelationSimulation(uint32_t AClasse, uint32_t ASimulation) {
  TypeRelationClasseSimulation relation;
  RelationsSimulation->InitialiserArticle(relation);
  relation.NumeroClasse = AClasse;
  relation.NumeroSimulation = ASimulation;
  return RelationsSimulation->Creer(relation);
}

uint32_t TContraintesEssai::CreerSite(const char16_t* ANom) {
  return CreerArticleAvec(*Base.Cours.Sites, &TypeSite::Nom, ANom);
}

uint32_t TContraintesEssai::CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, double ADureeJours) {
  TypeTrajetSite trajet;
  Trajets->InitialiserArticle(trajet);
  trajet.NumeroSiteA = ASiteA;
  trajet.NumeroSiteB = ASiteB;
  trajet.DureeTrajet = TypeDuree::DepuisReel(ADureeJours);
  return Trajets->Creer(trajet);
}
