#pragma once
// Test stand-ins for the levels, streams, report templates, civilities,
// teacher functions, grades, disciplines and teacher constraints: a base
// object that creates the grid, then the tables in dependency order (headers
// before report templates, administrative-import disciplines before
// disciplines), as the school base does, with helpers that make rows through
// the client/server creation and the built-in rows as their initial-articles
// managers make them.
#include <memory>
#include <string>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Niveau.h"

class TBaseXiNiveauxEssai : public TBaseXi {
  MK_CLASSE(TBaseXiNiveauxEssai);

 public:
  explicit TBaseXiNiveauxEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresGrille* Grille = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiContraintesProfesseur* ContraintesProfesseur = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiFiliere* Filieres = nullptr;
  TXiFonctionProf* FonctionsProf = nullptr;
  TXiGrade* Grades = nullptr;
  TXiMaquetteReleve* MaquettesReleve = nullptr;
  TXiNiveau* Niveaux = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

// The base with the grid's defaults in place.
struct TBaseNiveauxEssai {
  TBaseNiveauxEssai();

  // The seven built-in levels with the labels "6EME" to "TERMINALE", made
  // in the order of AOrdre (origins) and registered at their positions.
  void CreerNiveauxPredefinis(std::initializer_list<TypeOrigineCreationNiveau> AOrdre);
  uint32_t CreerNiveau(const char16_t* ALibelle,
                       TypeOrigineCreationNiveau AOrigine = TypeOrigineCreationNiveau::OCN_Utilisateur);
  uint32_t CreerFiliere(TypeGenreFiliere AGenre, const char16_t* ALibelleCourt,
                        TypeOrigineCreationFiliere AOrigine = OCF_Utilisateur);
  // A header; the main one is registered as such.
  uint32_t CreerEntete(const char16_t* ALibelle, bool APrincipal);
  uint32_t CreerMaquette(const char16_t* ALibelle, TypeOrigineCreationMaquetteReleve AOrigine =
                                                       TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
  uint32_t CreerCivilite(const char16_t* ANom, TypeOrigineCreationCivilite AOrigine = OCC_Utilisateur);
  // The four built-in civilities with their translated labels, protected.
  void CreerCivilitesPredefinies();
  uint32_t CreerFonctionProf(const char16_t* ALibelle, TypeOrigineCreationFonctionProf AOrigine =
                                                           TypeOrigineCreationFonctionProf::OCFP_Utilisateur);
  uint32_t CreerGrade(const char16_t* ALibelle, TypeOrigineCreationGrade AOrigine = OCG_Utilisateur);
  uint32_t CreerDisciplineGEP(const char16_t* ANom, const char16_t* ALibelle);
  uint32_t CreerDiscipline(const char16_t* ANom, const char16_t* ALibelle, uint32_t ANumeroDisciplineGEP = 0);

  std::unique_ptr<TBaseXiNiveauxEssai> Base;
  TParametresGrille* Grille;
  TXiCivilite* Civilites;
  TXiContraintesProfesseur* ContraintesProfesseur;
  TXiDisciplineGEP* DisciplinesGEP;
  TXiDiscipline* Disciplines;
  TXiEntete* Entetes;
  TXiFiliere* Filieres;
  TXiFonctionProf* FonctionsProf;
  TXiGrade* Grades;
  TXiMaquetteReleve* MaquettesReleve;
  TXiNiveau* Niveaux;
};

std::string Utf8Niveaux(const Chaine& ATexte);
// The numbers of an index in its order, as "[1, 2]".
std::string NumerosIndexNiveaux(TIndexXi* AIndex);
