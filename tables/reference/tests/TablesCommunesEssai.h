#pragma once
// The groups of tables that several test bases create alike, each group in
// the school base's order: the places (departments, countries, towns, then
// the addresses, which read the contact settings) and the establishments
// with the administrative-import tables that refer to them (headers,
// contracts, kinds, zones, establishments, base establishments, then the
// import file's disciplines, teachers and divisions). A test base calls them
// from its CreerTables, among its own tables; its fields bear the names used
// here, and the base owns the tables.
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_Zone.h"

// Departements, Pays, Villes, Coordonnees (on ABase.Contact).
template <class TBase>
void CreerTablesLieuxEssai(TBase& ABase) {
  ABase.Departements = new TXiDepartement();
  ABase.AjouterTable(ABase.Departements);
  ABase.Pays = new TXiPays();
  ABase.AjouterTable(ABase.Pays);
  ABase.Villes = new TXiVille(ABase.Departements);
  ABase.AjouterTable(ABase.Villes);
  ABase.Coordonnees = new TXiCoordonnees(ABase.Contact, ABase.Departements, ABase.Pays, ABase.Villes);
  ABase.AjouterTable(ABase.Coordonnees);
}

// Entetes, Contrats, Genres, Zones, Etablissements (on ABase.Coordonnees),
// EtablissementsBase, DisciplinesGEP, ProfesseursGEP, DivisionsGEP.
template <class TBase>
void CreerTablesEtablissementsEssai(TBase& ABase) {
  ABase.Entetes = new TXiEntete();
  ABase.AjouterTable(ABase.Entetes);
  ABase.Contrats = new TXiContrat();
  ABase.AjouterTable(ABase.Contrats);
  ABase.Genres = new TXiGenreEtablissement();
  ABase.AjouterTable(ABase.Genres);
  ABase.Zones = new TXiZone();
  ABase.AjouterTable(ABase.Zones);
  ABase.Etablissements = new TXiEtablissement(ABase.Coordonnees, ABase.Zones, ABase.Genres);
  ABase.AjouterTable(ABase.Etablissements);
  ABase.EtablissementsBase = new TXiEtablissementBase(ABase.Entetes, ABase.Etablissements);
  ABase.AjouterTable(ABase.EtablissementsBase);
  ABase.DisciplinesGEP = new TXiDisciplineGEP();
  ABase.AjouterTable(ABase.DisciplinesGEP);
  ABase.ProfesseursGEP = new TXiProfesseurGEP(ABase.DisciplinesGEP, ABase.EtablissementsBase);
  ABase.AjouterTable(ABase.ProfesseursGEP);
  ABase.DivisionsGEP = new TXiDivisionGEP(ABase.Contrats, ABase.ProfesseursGEP, ABase.EtablissementsBase);
  ABase.AjouterTable(ABase.DivisionsGEP);
}
