#include "tables/teaching/tests/ProgressionsEssai.h"

#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

TProgressionsEssai::TProgressionsEssai()
    : Progressions(new TXiProgression(Pr.Matieres.get(), Pr.Niveaux.get())),
      Dossiers(new TXiDossierProgression(Progressions.get())),
      RelationsDossier(new TXiRelationDossierProgression(Dossiers.get())),
      ElementsDossier(new TXiRelationDossierProgressionElement(Contenus.get(), Dossiers.get(), Travaux.get())),
      ProfesseursProgression(new TXiRelationProgressionProfesseur(Pr.Professeurs.get(), Progressions.get())),
      ElementsCahier(
          new TXiRelationCahierDeTexteElement(Cahiers.get(), Contenus.get(), ElementsDossier.get(), Travaux.get())),
      DocumentsElement(new TXiRelationDocumentJointTAF(Contenus.get(), Documents.get(), Travaux.get())),
      Modeles(new TXiModeleTravailAFaire(Pr.Professeurs.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreElementCDT, tGECDT_ContenuDeCours, Contenus.get());
  Assoc.Declarer(&TypeInfo_TypeGenreElementCDT, tGECDT_TravailAFaire, Travaux.get());
  BrancherTables(Assoc, {Progressions.get(), Dossiers.get(), RelationsDossier.get(), ElementsDossier.get(),
                         ProfesseursProgression.get(), ElementsCahier.get(), DocumentsElement.get(), Modeles.get()});
}

// Referring tables go first.
TProgressionsEssai::~TProgressionsEssai() {
  Modeles.reset();
  DocumentsElement.reset();
  ElementsCahier.reset();
  ProfesseursProgression.reset();
  ElementsDossier.reset();
  RelationsDossier.reset();
  Dossiers.reset();
  Progressions.reset();
}

void TProgressionsEssai::DeclarerValeursInterdites() {
  TXiClientServeur_* const tables[] = {
      Progressions.get(),           Dossiers.get(),       RelationsDossier.get(), ElementsDossier.get(),
      ProfesseursProgression.get(), ElementsCahier.get(), DocumentsElement.get(), Modeles.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TProgressionsEssai::CreerMatiere(const char16_t* ACode) {
  TypeMatiere matiere;
  Pr.Matieres->InitialiserArticle(matiere);
  matiere.Code = ACode;
  matiere.Libelle = ACode;
  matiere.Ident = Pr.Matieres->NouvelIdent();
  return Pr.Matieres->CreerArticle(matiere);
}

uint32_t TProgressionsEssai::CreerNiveau(const char16_t* ALibelle) {
  return Pr.CreerNiveau(ALibelle, TypeOrigineCreationNiveau::OCN_Utilisateur);
}

uint32_t TProgressionsEssai::CreerProgression(const char16_t* ATitre, uint32_t ANiveau, uint32_t AMatiere) {
  TypeProgression progression;
  Progressions->InitialiserArticle(progression);
  progression.Titre = ATitre;
  progression.NumeroNiveau = ANiveau;
  progression.NumeroMatiere = AMatiere;
  return Progressions->Creer(progression);
}

uint32_t TProgressionsEssai::CreerDossier(uint32_t AProgression, int32_t AOrdre, const char16_t* ATitre) {
  TypeDossierProgression dossier;
  Dossiers->InitialiserArticle(dossier);
  dossier.NumeroProgression = AProgression;
  dossier.Ordre = AOrdre;
  dossier.Titre = ATitre;
  return Dossiers->Creer(dossier);
}

uint32_t TProgressionsEssai::CreerRelationDossier(uint32_t APere, uint32_t AFils, int32_t AOrdre) {
  TypeRelationDossierProgression relation;
  RelationsDossier->InitialiserArticle(relation);
  relation.NumeroPere = APere;
  relation.NumeroFils = AFils;
  relation.Ordre = AOrdre;
  return RelationsDossier->Creer(relation);
}

uint32_t TProgressionsEssai::CreerElementDossier(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement,
                                                 int32_t AOrdre) {
  TypeRelationDossierProgressionElement relation;
  ElementsDossier->InitialiserArticle(relation);
  relation.NumeroDossierProgression = ADossier;
  relation.GenreElementCDT = AGenre;
  relation.NumeroElementCDT = AElement;
  relation.Ordre = AOrdre;
  return ElementsDossier->Creer(relation);
}

uint32_t TProgressionsEssai::CreerRelationProfesseur(uint32_t AProgression, uint32_t AProfesseur) {
  TypeRelationProgressionProfesseur relation;
  ProfesseursProgression->InitialiserArticle(relation);
  relation.NumeroProgression = AProgression;
  relation.NumeroProfesseur = AProfesseur;
  return ProfesseursProgression->Creer(relation);
}

uint32_t TProgressionsEssai::CreerElementCahier(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement,
                                                int32_t AOrdre, uint32_t ARelationDossier) {
  TypeRelationCahierDeTexteElement relation;
  ElementsCahier->InitialiserArticle(relation);
  relation.NumeroCahierDeTexte = ACahier;
  relation.GenreElementCDT = AGenre;
  relation.NumeroElementCDT = AElement;
  relation.Ordre = AOrdre;
  relation.NumeroRelationDossierProgressionElement = ARelationDossier;
  return ElementsCahier->Creer(relation);
}

uint32_t TProgressionsEssai::CreerDocumentElement(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
  TypeRelationDocumentJointTAF relation;
  DocumentsElement->InitialiserArticle(relation);
  relation.NumeroDocumentJoint = ADocument;
  relation.GenreElementCDT = AGenre;
  relation.NumeroElementCDT = AElement;
  return DocumentsElement->Creer(relation);
}

uint32_t TProgressionsEssai::CreerModele(uint32_t AProfesseur, const char16_t* ALibelle,
                                         TypeOrigineCreationModeleTravailAFaire AOrigine) {
  TypeModeleTravailAFaire modele;
  Modeles->InitialiserArticle(modele);
  modele.NumeroProfesseur = AProfesseur;
  modele.Libelle = ALibelle;
  modele.OrigineCreation = AOrigine;
  return Modeles->Creer(modele);
}
