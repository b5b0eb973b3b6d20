#pragma once
// Test stand-ins for the web-publication tables: the pupils' test base (real
// pupils, which answers and audiences refer to), sample tables standing for
// the other kinds of people and resources (classes, groups, teachers,
// guardians, internship masters, inspectors, staff, class parts, rooms), an
// external-files table and a calendars table; then every news, agenda,
// menu, settings-tree, publication and statistics table in the school
// base's order, with the genres of individuals, publics, extended resources
// and spaces associated with their tables and every reference declared.
// Helpers create rows through the client/server creation, with the tables'
// defaults.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/reference/tests/BaseElevesEssai.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"

struct TInternetEssai {
  TInternetEssai();
  ~TInternetEssai();

  // ---- People and resources
  // A row of a sample table (its label only).
  static uint32_t CreerMembre(TXiQualiteEssai& ATable, const char16_t* ALibelle);
  uint32_t CreerEleve(const char16_t* ANom);
  // A row of the external files made without checks.
  uint32_t CreerFichier(const char16_t* AChemin);
  // The next rank.
  uint32_t CreerCalendrier(const char16_t* ALibelle);

  // ---- News
  uint32_t CreerCategorie(const char16_t* ANom,
                          TypeOrigineCreationInternetCategorie AOrigine = OCIC_Utilisateur);
  uint32_t CreerEnumere(const char16_t* ANom, bool AChoixMultiple = false);
  uint32_t CreerReponse(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const char16_t* ATexte);
  uint32_t CreerInfo(const char16_t* ATitre, uint32_t ANumeroCategorie, uint32_t ANumeroEnumere = 0,
                     TypeGenreIndividu AGenreIndividu = tGI_Administratif, uint32_t ANumeroIndividu = 0);
  uint32_t CreerDocJoint(const char16_t* ALibelle, TypeNatureLienExterne ANature = DJ_Fichier,
                         uint32_t ANumeroFichier = 0);
  uint32_t CreerLienActualiteDoc(uint32_t ANumeroDocJoint, uint32_t ANumeroActualite);
  uint32_t CreerPublicActualite(uint32_t ANumeroActualite, TypeGenreInternetPublic AGenre, uint32_t ANumeroPublic,
                                bool ALu = false);
  uint32_t CreerReponseQuest(uint32_t ANumeroInfo, uint32_t ANumeroEleve, const char16_t* ATexte = u"");

  // ---- Agenda and menus
  uint32_t CreerEvenement(const char16_t* ATitre, TDateTime ADateDeDebut,
                          TypeGenreIndividu AGenreIndividu = tGI_Administratif, uint32_t ANumeroIndividu = 0);
  uint32_t CreerLienEvenementDoc(uint32_t ANumeroDocJoint, uint32_t ANumeroEvenement);
  uint32_t CreerPublicEvenement(uint32_t ANumeroEvenement, TypeGenreInternetPublic AGenre, uint32_t ANumeroPublic);
  uint32_t CreerRepas(TDateTime ADate, const char16_t* ANom = u"");
  uint32_t CreerAliment(const char16_t* ANom, TypeGenrePlat APlat);
  uint32_t CreerRepasAliment(uint32_t ANumeroRepas, uint32_t ANumeroAliment);

  // ---- Settings tree, publications, statistics
  // A category node; its number.
  uint32_t CreerCategorieNoeud(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice, bool APublie = true,
                               uint32_t ARang = 0);
  uint32_t CreerVariable(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType,
                         const char16_t* AValeur);
  uint32_t IdentNoeud(uint32_t ANumero) { return Publications->GetIdentDeNumero(ANumero); }
  uint32_t CreerPublication(TypeGenrePublication AGenre, TypeGenreRessourceEx AGenreRessource,
                            uint32_t ANumeroRessource, uint32_t ANumeroCalendrier = 0);
  uint32_t CreerStatsUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur, uint32_t ARang);
  uint32_t CreerStatsPage(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
                          uint32_t ANombreDAcces = 1);

  TBaseElevesEssai Eleves;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiQualiteEssai> Classes;
  std::unique_ptr<TXiQualiteEssai> Groupes;
  std::unique_ptr<TXiQualiteEssai> Professeurs;
  std::unique_ptr<TXiQualiteEssai> Responsables;
  std::unique_ptr<TXiQualiteEssai> MaitresDeStage;
  std::unique_ptr<TXiQualiteEssai> Inspecteurs;
  std::unique_ptr<TXiQualiteEssai> Personnels;
  std::unique_ptr<TXiQualiteEssai> Parties;
  std::unique_ptr<TXiQualiteEssai> Salles;
  std::unique_ptr<TXiFichierExterne> Fichiers;
  std::unique_ptr<TXiCalendrier> Calendriers;
  std::unique_ptr<TXiDocJointEtablissement> DocsJoints;
  std::unique_ptr<TXiInternetCategorie> Categories;
  std::unique_ptr<TXiInternetEnumere> Enumeres;
  std::unique_ptr<TXiInternetListeReponse> ListesReponses;
  std::unique_ptr<TXiInternetInfosDiverses> Infos;
  std::unique_ptr<TXiInternetRelationActualiteDocJointEtablissement> ActualitesDocs;
  std::unique_ptr<TXiInternetRelationActualitePublic> ActualitesPublics;
  std::unique_ptr<TXiInternetReponseQuest> Reponses;
  std::unique_ptr<TXiInternetEvenement> Evenements;
  std::unique_ptr<TXiInternetRelationEvenementDocJointEtablissement> EvenementsDocs;
  std::unique_ptr<TXiInternetRelationEvenementPublic> EvenementsPublics;
  std::unique_ptr<TXiInternetRepas> Repas;
  std::unique_ptr<TXiInternetAliment> Aliments;
  std::unique_ptr<TXiInternetRelationRepasAliment> RepasAliments;
  std::unique_ptr<TXiPublicationSurInternet> Publications;
  std::unique_ptr<TXiPublication> PublicationsEDT;
  std::unique_ptr<TXiStatsUtilisateurInternet> StatsUtilisateurs;
  std::unique_ptr<TXiStatsPageInternet> StatsPages;

 private:
  int32_t FNbEleves = 0;
};
