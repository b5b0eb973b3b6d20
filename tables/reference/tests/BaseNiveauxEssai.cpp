#include "tables/reference/tests/BaseNiveauxEssai.h"

#include "tables/common/RessourcesTablesReference.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

MK_DEFINIR_CLASSE(TBaseXiNiveauxEssai, TBaseXi, nullptr)

void TBaseXiNiveauxEssai::CreerParametres() {
  Grille = new TParametresGrille();
  AjouterParametres(Grille);
}

void TBaseXiNiveauxEssai::CreerTables() {
  Civilites = new TXiCivilite();
  AjouterTable(Civilites);
  ContraintesProfesseur = new TXiContraintesProfesseur(Grille);
  AjouterTable(ContraintesProfesseur);
  DisciplinesGEP = new TXiDisciplineGEP();
  AjouterTable(DisciplinesGEP);
  Disciplines = new TXiDiscipline(DisciplinesGEP);
  AjouterTable(Disciplines);
  Entetes = new TXiEntete();
  AjouterTable(Entetes);
  Filieres = new TXiFiliere();
  AjouterTable(Filieres);
  FonctionsProf = new TXiFonctionProf();
  AjouterTable(FonctionsProf);
  Grades = new TXiGrade();
  AjouterTable(Grades);
  MaquettesReleve = new TXiMaquetteReleve(Entetes);
  AjouterTable(MaquettesReleve);
  Niveaux = new TXiNiveau();
  AjouterTable(Niveaux);
}

TBaseNiveauxEssai::TBaseNiveauxEssai() : Base(TBaseXi::Creer<TBaseXiNiveauxEssai>(0)) {
  Grille = Base->Grille;
  Civilites = Base->Civilites;
  ContraintesProfesseur = Base->ContraintesProfesseur;
  DisciplinesGEP = Base->DisciplinesGEP;
  Disciplines = Base->Disciplines;
  Entetes = Base->Entetes;
  Filieres = Base->Filieres;
  FonctionsProf = Base->FonctionsProf;
  Grades = Base->Grades;
  MaquettesReleve = Base->MaquettesReleve;
  Niveaux = Base->Niveaux;
  Grille->Initialiser();
}

void TBaseNiveauxEssai::CreerNiveauxPredefinis(std::initializer_list<TypeOrigineCreationNiveau> AOrdre) {
  const TResourceString* libelles[] = {&rsNiveau6EME, &rsNiveau5EME, &rsNiveau4EME,     &rsNiveau3EME,
                                       &rsNiveau2NDE, &rsNiveau1ERE, &rsNiveauTERMINALE};
  for (TypeOrigineCreationNiveau origine : AOrdre) {
    const int32_t position = static_cast<int32_t>(origine);
    const Chaine libelle = LoadResString(*libelles[position - 1]);
    Niveaux->SetNumeroNiveauPredefini(position, CreerNiveau(libelle.c_str(), origine));
  }
}

uint32_t TBaseNiveauxEssai::CreerNiveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine) {
  TypeNiveau niveau;
  Niveaux->InitialiserArticle(niveau);
  niveau.Libelle = ALibelle;
  niveau.OrigineCreation = AOrigine;
  return Niveaux->Creer(niveau);
}

uint32_t TBaseNiveauxEssai::CreerFiliere(TypeGenreFiliere AGenre, const char16_t* ALibelleCourt,
                                         TypeOrigineCreationFiliere AOrigine) {
  TypeFiliere filiere;
  Filieres->InitialiserArticle(filiere);
  filiere.Genre = AGenre;
  filiere.LibelleCourt = ALibelleCourt;
  filiere.OrigineCreation = AOrigine;
  return Filieres->Creer(filiere);
}

uint32_t TBaseNiveauxEssai::CreerEntete(const char16_t* ALibelle, bool APrincipal) {
  TypeEnteteCP entete;
  Entetes->InitialiserArticle(entete);
  entete.Libelle = ALibelle;
  if (APrincipal) entete.OrigineCreation = OCE_Pre_Principal;
  const uint32_t numero = Entetes->Creer(entete);
  if (APrincipal) Entetes->SetNumeroEntetePrincipal(numero);
  return numero;
}

uint32_t TBaseNiveauxEssai::CreerMaquette(const char16_t* ALibelle, TypeOrigineCreationMaquetteReleve AOrigine) {
  TypeMaquetteReleve maquette;
  MaquettesReleve->InitialiserArticle(maquette);
  maquette.Libelle = ALibelle;
  maquette.OrigineCreation = AOrigine;
  return MaquettesReleve->Creer(maquette);
}

uint32_t TBaseNiveauxEssai::CreerCivilite(const char16_t* ANom, TypeOrigineCreationCivilite AOrigine) {
  TypeCivilite civilite;
  Civilites->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  civilite.OrigineCreation = AOrigine;
  return Civilites->Creer(civilite);
}

void TBaseNiveauxEssai::CreerCivilitesPredefinies() {
  const struct {
    TypeOrigineCreationCivilite Origine;
    const TResourceString* Libelle;
  } kPredefinies[] = {{OCC_Pre_Monsieur, &rsCiviliteMonsieur},
                      {OCC_Pre_Mademoiselle, &rsCiviliteMademoiselle},
                      {OCC_Pre_Madame, &rsCiviliteMadame},
                      {OCC_Pre_MonsieurMadame, &rsCiviliteMonsieurMadame}};
  for (const auto& predefinie : kPredefinies) {
    const Chaine nom = LoadResString(*predefinie.Libelle);
    Civilites->AjouterArticleProtege(CreerCivilite(nom.c_str(), predefinie.Origine));
  }
}

uint32_t TBaseNiveauxEssai::CreerFonctionProf(const char16_t* ALibelle, TypeOrigineCreationFonctionProf AOrigine) {
  TypeFonctionProf fonction;
  FonctionsProf->InitialiserArticle(fonction);
  fonction.Libelle = ALibelle;
  fonction.OrigineCreation = AOrigine;
  return FonctionsProf->Creer(fonction);
}

uint32_t TBaseNiveauxEssai::CreerGrade(const char16_t* ALibelle, TypeOrigineCreationGrade AOrigine) {
  TypeGrade grade;
  Grades->InitialiserArticle(grade);
  grade.Libelle = ALibelle;
  grade.OrigineCreation = AOrigine;
  return Grades->Creer(grade);
}

uint32_t TBaseNiveauxEssai::CreerDisciplineGEP(const char16_t* ANom, const char16_t* ALibelle) {
  TypeDisciplineGEP discipline;
  DisciplinesGEP->InitialiserArticle(discipline);
  discipline.Nom = ANom;
  discipline.Libelle = ALibelle;
  return DisciplinesGEP->Creer(discipline);
}

uint32_t TBaseNiveauxEssai::CreerDiscipline(const char16_t* ANom, const char16_t* ALibelle,
                                            uint32_t ANumeroDisciplineGEP) {
  TypeDiscipline discipline;
  Disciplines->InitialiserArticle(discipline);
  discipline.Nom = ANom;
  discipline.Libelle = ALibelle;
  discipline.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  return Disciplines->Creer(discipline);
}

std::string Utf8Niveaux(const Chaine& ATexte) { return VersUtf8(ATexte); }

std::string NumerosIndexNiveaux(TIndexXi* AIndex) { return TexteNumerosIndexEssai(AIndex); }
