#pragma once
// Test stand-in for the teachers, inspectors and classes tables with every
// table and parameter block they refer to, created in the school base's
// order and with their references declared. CreerArticlesInitiaux does what
// the initial-articles managers do after a read (the built-in definitive
// status, the first built-in authorisation profile, the blank subject, the
// "Standard" template, the principal base establishment, the built-in levels
// 6e to 3e, the blank teacher, the empty class), then declares the forbidden
// values. Rows of the tables of others are plain rows made without checks.
#include <cstdint>
#include <memory>
#include <string>

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"

struct TBaseProfesseursEssai {
  TBaseProfesseursEssai();
  ~TBaseProfesseursEssai();

  void CreerArticlesInitiaux();

  // Plain rows of the tables of others.
  uint32_t CreerAuthentifiant();
  uint32_t CreerContraintesProfesseur();
  uint32_t CreerContraintesClasse();
  uint32_t CreerVille(const char16_t* ALibelle);
  uint32_t CreerPays(const char16_t* ACode);
  uint32_t CreerCoordonnees(uint32_t AVille, uint32_t APays, const char16_t* AEmail);
  uint32_t CreerEtablissement(const char16_t* ANom);
  uint32_t CreerNiveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine);

  // Through the client/server creation with the table's defaults; a new
  // credential for each of the three that may not be null, and new
  // constraints.
  uint32_t CreerProfesseur(const char16_t* ANom, const char16_t* APrenom, uint32_t ACoordonnees = 0);
  uint32_t CreerInspecteur(const char16_t* ANom, const char16_t* APrenom, uint32_t ACoordonnees = 0);
  // With new constraints and the fields given.
  uint32_t CreerClasse(const char16_t* ANom, uint32_t ANiveau = 0, bool AVisible = true, bool AEstExtrait = false);

  // Set by CreerArticlesInitiaux.
  uint32_t StatutDefinitif = 0;
  uint32_t Profil1 = 0;
  uint32_t MatiereVide = 0;
  uint32_t MaquetteStandard = 0;
  uint32_t EtablissementBasePrincipal = 0;
  uint32_t ProfesseurVide = 0;
  uint32_t ClasseVide = 0;

  // In the base's creation order; freed in reverse.
  std::unique_ptr<TParametresContact> ParametresContact;
  std::unique_ptr<TParametresGrille> ParametresGrille;
  std::unique_ptr<TParametresAnnee> ParametresAnnee;
  std::unique_ptr<TParametresNotation> ParametresNotation;
  std::unique_ptr<TParametresPrevisionnel> ParametresPrevisionnel;
  std::unique_ptr<TParametresRessources> ParametresRessources;
  std::unique_ptr<TXiDepartement> Departements;
  std::unique_ptr<TXiPays> Pays;
  std::unique_ptr<TXiVille> Villes;
  std::unique_ptr<TXiCoordonnees> Coordonnees;
  std::unique_ptr<TXiAuthentifiant> Authentifiants;
  std::unique_ptr<TXiAutorisationProfesseur> Autorisations;
  std::unique_ptr<TXiCivilite> Civilites;
  std::unique_ptr<TXiContraintesProfesseur> ContraintesProfesseur;
  std::unique_ptr<TXiDisciplineGEP> DisciplinesGEP;
  std::unique_ptr<TXiDiscipline> Disciplines;
  std::unique_ptr<TXiEtablissement> Etablissements;
  std::unique_ptr<TXiFonctionProf> Fonctions;
  std::unique_ptr<TXiGrade> Grades;
  std::unique_ptr<TXiInspecteurPedagogique> Inspecteurs;
  std::unique_ptr<TXiLiveEdu> LiveEdu;
  std::unique_ptr<TXiMatiere> Matieres;
  std::unique_ptr<TXiModaliteAffectation> ModalitesAffectation;
  std::unique_ptr<TXiModaliteService> ModalitesService;
  std::unique_ptr<TXiNatureSupport> NaturesSupport;
  std::unique_ptr<TXiStatut> Statuts;
  std::unique_ptr<TXiProfesseur> Professeurs;
  std::unique_ptr<TXiCalendrier> Calendriers;
  std::unique_ptr<TXiContraintesClasse> ContraintesClasse;
  std::unique_ptr<TXiContrat> Contrats;
  std::unique_ptr<TXiEntete> Entetes;
  std::unique_ptr<TXiEtablissementBase> EtablissementsBase;
  std::unique_ptr<TXiProfesseurGEP> ProfesseursGEP;
  std::unique_ptr<TXiDivisionGEP> DivisionsGEP;
  std::unique_ptr<TXiExamenScolaire> Examens;
  std::unique_ptr<TXiFiliere> Filieres;
  std::unique_ptr<TXiMaquetteReleve> Maquettes;
  std::unique_ptr<TXiNiveau> Niveaux;
  std::unique_ptr<TXiClasse> Classes;
};

// The numbers of a list or a set, as "[1, 2]".
std::string NumerosEssai(const TypeListeCardinal& AListe);
std::string NumerosEssai(const TypeEnsembleCardinal& AEnsemble);
