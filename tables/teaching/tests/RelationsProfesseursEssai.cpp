#include "tables/teaching/tests/RelationsProfesseursEssai.h"

#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

TRelationsProfesseursEssai::TRelationsProfesseursEssai()
    : Annulations(new TXiAnnulationCours(nullptr, nullptr)),
      LettresEnvoyees(new TXiLettreEnvoyee(nullptr, nullptr, nullptr)),
      Incompatibilites(new TXiRelationProfsIncompatibles(P.Professeurs.get())),
      ProfsNiveaux(new TXiRelationProfNiveau(P.Niveaux.get(), P.Professeurs.get())),
      ProfsMatieres(new TXiRelationProfMatiere(P.Matieres.get(), P.Professeurs.get())),
      Poles(new TXiPoleDisciplinaire(P.Professeurs.get())),
      ProfsPoles(new TXiRelationProfPoleDisciplinaire(Poles.get(), P.Professeurs.get())),
      RemplacantsMatieres(new TXiRelationRemplacantMatiere(P.Matieres.get(), P.Professeurs.get())),
      Demandes(new TXiInfosDemandeRemplacement(Annulations.get(), LettresEnvoyees.get(), P.Professeurs.get())),
      AHE(new TXiAHE()),
      ProfsAHE(new TXiRelationProfAHE(AHE.get(), P.Professeurs.get())) {
  TXiClientServeur_* const tables[] = {Incompatibilites.get(), ProfsNiveaux.get(),        ProfsMatieres.get(),
                                       Poles.get(),            ProfsPoles.get(),          RemplacantsMatieres.get(),
                                       Demandes.get(),         AHE.get(),                 ProfsAHE.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  P.CreerArticlesInitiaux();
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

TRelationsProfesseursEssai::~TRelationsProfesseursEssai() {
  // Referring tables go first.
  ProfsAHE.reset();
  AHE.reset();
  Demandes.reset();
  RemplacantsMatieres.reset();
  ProfsPoles.reset();
  Poles.reset();
  ProfsMatieres.reset();
  ProfsNiveaux.reset();
  Incompatibilites.reset();
}

uint32_t TRelationsProfesseursEssai::CreerMatiere(const char16_t* ACode) {
  TypeMatiere matiere;
  P.Matieres->InitialiserArticle(matiere);
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  return P.Matieres->Creer(matiere);
}

uint32_t TRelationsProfesseursEssai::CreerNiveau(const char16_t* ALibelle) {
  return P.CreerNiveau(ALibelle, TypeOrigineCreationNiveau::OCN_Utilisateur);
}

uint32_t TRelationsProfesseursEssai::CreerAnnulation() {
  TypeAnnulationCours annulation;
  Annulations->InitialiserArticle(annulation);
  annulation.Ident = Annulations->NbArticles() + 1;
  annulation.NumeroCours = annulation.Ident;
  return Annulations->CreerArticle(annulation);
}

uint32_t TRelationsProfesseursEssai::CreerLettreEnvoyee() {
  TypeLettreEnvoyeeCP lettre;
  LettresEnvoyees->InitialiserArticle(lettre);
  lettre.Ident = LettresEnvoyees->NbArticles() + 1;
  return LettresEnvoyees->CreerArticle(lettre);
}

uint32_t TRelationsProfesseursEssai::CreerIncompatibilite(uint32_t AProf1, uint32_t AProf2) {
  TypeRelationProfsIncompatibles relation;
  Incompatibilites->InitialiserArticle(relation);
  relation.NumeroProf1 = AProf1;
  relation.NumeroProf2 = AProf2;
  return Incompatibilites->Creer(relation);
}

uint32_t TRelationsProfesseursEssai::CreerProfNiveau(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre) {
  TypeRelationProfNiveau relation;
  ProfsNiveaux->InitialiserArticle(relation);
  relation.NumeroProf = AProf;
  relation.NumeroNiveau = ANiveau;
  relation.Ordre = AOrdre;
  return ProfsNiveaux->Creer(relation);
}

uint32_t TRelationsProfesseursEssai::CreerProfMatiere(uint32_t AProf, uint32_t AMatiere, bool APrincipale) {
  TypeRelationProfMatiere relation;
  ProfsMatieres->InitialiserArticle(relation);
  relation.NumeroProf = AProf;
  relation.NumeroMatiere = AMatiere;
  relation.MatierePrincipale = APrincipale;
  return ProfsMatieres->Creer(relation);
}

uint32_t TRelationsProfesseursEssai::CreerPole(const char16_t* ALibelle, uint32_t ACoordinateur,
                                               TypeOrigineCreationPoleDisciplinaire AOrigine) {
  TypePoleDisciplinaire pole;
  Poles->InitialiserArticle(pole);
  pole.Libelle = ALibelle;
  pole.NumeroCoordinateur = ACoordinateur;
  pole.OrigineCreation = AOrigine;
  return Poles->Creer(pole);
}

uint32_t TRelationsProfesseursEssai::CreerProfPole(uint32_t AProf, uint32_t APole) {
  TypeRelationProfPoleDisciplinaire relation;
  ProfsPoles->InitialiserArticle(relation);
  relation.NumeroProf = AProf;
  relation.NumeroPole = APole;
  return ProfsPoles->Creer(relation);
}

uint32_t TRelationsProfesseursEssai::CreerRemplacantMatiere(uint32_t ARemplacant, uint32_t AMatiere) {
  TypeRelationRemplacantMatiere relation;
  RemplacantsMatieres->InitialiserArticle(relation);
  relation.NumeroRemplacant = ARemplacant;
  relation.NumeroMatiere = AMatiere;
  return RemplacantsMatieres->Creer(relation);
}

uint32_t TRelationsProfesseursEssai::CreerDemande(uint32_t AAnnulation, uint32_t ASemaine, uint32_t AProfesseur,
                                                  uint32_t ALettre) {
  TypeInfosDemandeRemplacement demande;
  Demandes->InitialiserArticle(demande);
  demande.NumeroAnnulation = AAnnulation;
  demande.SemaineRemplacement = ASemaine;
  demande.NumeroProfesseur = AProfesseur;
  demande.NumeroLettreEnvoyee = ALettre;
  return Demandes->Creer(demande);
}

uint32_t TRelationsProfesseursEssai::CreerAHE(const char16_t* ACode, const char16_t* ALibelle, TypeGenreAHE AGenre) {
  TypeAHE ahe;
  AHE->InitialiserArticle(ahe);
  ahe.Code = ACode;
  ahe.Libelle = ALibelle;
  ahe.Genre = AGenre;
  return AHE->Creer(ahe);
}

uint32_t TRelationsProfesseursEssai::CreerProfAHE(uint32_t AProfesseur, uint32_t AAHE) {
  TypeRelationProfAHE relation;
  ProfsAHE->InitialiserArticle(relation);
  relation.NumeroProfesseur = AProfesseur;
  relation.NumeroAHE = AAHE;
  return ProfsAHE->Creer(relation);
}

std::string TexteTableauProfs(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (int32_t i = 0; i < ANumeros.Length(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(ANumeros[i]);
  }
  return texte + "]";
}

std::string TexteTableauProfs(std::initializer_list<uint32_t> ANumeros) {
  TypeListeCardinal liste;
  for (uint32_t numero : ANumeros) liste.Ajouter(numero);
  return TexteTableauProfs(liste.VersTableau());
}
