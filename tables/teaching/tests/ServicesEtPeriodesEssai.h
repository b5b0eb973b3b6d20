#pragma once
// Test stand-in for the teaching services, report-card layouts, grading
// periods and their links, with the tables they refer to, created in the
// school base's order: the grid, school-year, configuration and forecast blocks (with
// their defaults), the headers, levels, subjects, classes, groups, teachers
// and pupils (plain rows made without their tables' defaults), then the
// sub-subjects, super-subjects, services, layouts, periods and links, with
// the genre associations of the services and every reference declared.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "datacore/Referencement.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/TableTrv_SurMatiere.h"

struct TServicesEtPeriodesEssai {
  TServicesEtPeriodesEssai();
  ~TServicesEtPeriodesEssai();

  // Plain rows of the tables of others.
  uint32_t CreerEntete(const char16_t* ALibelle);
  uint32_t CreerNiveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine);
  uint32_t CreerMatiere(const char16_t* ACode, bool AEstLVE = false, uint32_t AMetaMatiere = 0);
  uint32_t CreerClasse(const char16_t* ANom, TypeGenreNotation AGenreNotation = TypeGenreNotation::Trimestrielle);
  uint32_t CreerGroupe(const char16_t* ANom);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerEleve(const char16_t* ANom);

  // The main header made and registered, as its manager does.
  uint32_t CreerEntetePrincipal();
  // The predefined "Standard" layout made, protected and made the default.
  uint32_t CreerBulletinStandard();
  // The six predefined periods made and registered, as their manager does.
  void CreerPeriodesPredefinies();

  // Through the client/server creation, with the table's defaults.
  uint32_t CreerSousMatiere(uint32_t AMatiere, const char16_t* ALibelle);
  uint32_t CreerSurMatiere(const char16_t* ALibelle);
  uint32_t CreerService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                        uint32_t AProfesseur, uint32_t AServicePere = 0, bool ACoEnseignement = false);
  // Its ident, for IdentServicePere and IdentServiceRattachement.
  uint32_t IdentService(uint32_t AService) const { return Services->GetIdentDeNumero(AService); }
  // Changes the service through the client/server modification.
  void ModifierService(uint32_t AService, void (*AChangement)(TypeService&));
  uint32_t CreerBulletin(const char16_t* ANom);
  uint32_t CreerPeriode(const char16_t* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur,
                        TypeGenreNotation AGenre = TypeGenreNotation::Aucun);

  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TParametresGrille> Grille;
  std::unique_ptr<TParametresAnnee> Annee;
  std::unique_ptr<TParametresConfiguration> Configuration;
  std::unique_ptr<TParametresPrevisionnel> Previsionnel;
  std::unique_ptr<TXiEntete> Entetes;
  std::unique_ptr<TXiNiveau> Niveaux;
  std::unique_ptr<TXiMatiere> Matieres;
  std::unique_ptr<TXiClasse> Classes;
  std::unique_ptr<TXiGroupe> Groupes;
  std::unique_ptr<TXiProfesseur> Professeurs;
  std::unique_ptr<TXiEleve> Eleves;
  std::unique_ptr<TXiSousMatiere> SousMatieres;
  std::unique_ptr<TXiSurMatiere> SurMatieres;
  std::unique_ptr<TXiService> Services;
  std::unique_ptr<TXiBulletin> Bulletins;
  std::unique_ptr<TXiPeriodeNotation> Periodes;
  std::unique_ptr<TXiRelationNiveauPeriodeNotation> RelationsNiveau;
  std::unique_ptr<TXiRelationPeriodeNotationClasse> RelationsClasse;
  std::unique_ptr<TXiRelationPeriodeNotationService> RelationsService;
  std::unique_ptr<TXiRelationEleveService> RelationsEleve;
};

// The numbers of a list or a set, as "[1, 2]".
std::string TexteNumerosServices(const TypeListeCardinal& AListe);
std::string TexteNumerosServices(const TypeEnsembleCardinal& AEnsemble);
std::string TexteNumerosServices(std::initializer_list<uint32_t> ANumeros);
