#pragma once
// Test stand-ins for the establishments and the administrative-import
// mirrors: a base object that creates, as the school base does, the contact
// settings and the places, the headers and the contracts, then the kinds,
// zones, establishments and base establishments, then the disciplines,
// teachers and divisions of the import file, and declares their references;
// initial-articles managers that make the built-in kinds and zones as the
// storage layer does; helpers that create rows through the client/server
// creation.
#include <memory>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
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

class TBaseXiEtablissementsEssai : public TBaseXi {
  MK_CLASSE(TBaseXiEtablissementsEssai);

 public:
  explicit TBaseXiEtablissementsEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresContact* Contact = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiGenreEtablissement* Genres = nullptr;
  TXiZone* Zones = nullptr;
  TXiEtablissement* Etablissements = nullptr;
  TXiEtablissementBase* EtablissementsBase = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiProfesseurGEP* ProfesseursGEP = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

// The empty kind, "COLLEGE" and "LYCEE", found by their origin or created,
// the empty kind registered in the table.
class TGestionnaireGenresEtablissementEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireGenresEtablissementEssai(TXiGenreEtablissement* AGenres) : FGenres(AGenres) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiGenreEtablissement* FGenres;
};

// The six built-in zones, found by their origin or created, in origin order.
class TGestionnaireZonesEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireZonesEssai(TXiZone* AZones) : FZones(AZones) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiZone* FZones;
};

struct TBaseEtablissementsEssai {
  // The contact settings' defaults in place; no row.
  TBaseEtablissementsEssai();

  // Runs the managers of the kinds and zones.
  void CreerArticlesInitiaux();

  // A header; the main one when APrincipal (registered in the table).
  uint32_t CreerEntete(const char16_t* ALibelle, bool APrincipal);
  // The built-in contract (empty code), registered in the table.
  uint32_t CreerContratVide();
  uint32_t CreerContrat(const char16_t* ACode);
  uint32_t CreerGenre(const char16_t* ALibelle);
  uint32_t CreerZone(const char16_t* ALibelle, uint32_t AOrdre);
  uint32_t CreerCoordonnees();
  uint32_t CreerEtablissement(const char16_t* ANom, const char16_t* ARNE, uint32_t ANumeroCoordonnees = 0,
                              uint32_t ANumeroGenre = 0, uint32_t ANumeroZone = 0);
  // With the table's defaults, then this establishment and rank.
  uint32_t CreerEtablissementBase(uint32_t ANumeroEtablissement, TypeRangEtablissement ARang);
  // A principal base establishment with its own establishment and a main
  // header (made when missing).
  uint32_t CreerEtablissementPrincipal();
  uint32_t CreerDisciplineGEP(const char16_t* ANom, const char16_t* ALibelle = u"");
  // With the table's defaults, then these fields (ANumeroEtablissementBase
  // only when not 0).
  uint32_t CreerProfesseurGEP(const char16_t* ANumeroIndividu, const char16_t* ANom, const char16_t* APrenom,
                              uint32_t ANumeroEtablissementBase = 0);
  uint32_t CreerDivisionGEP(const char16_t* ANom, bool APartie, uint32_t ANumeroEtablissementBase = 0,
                            uint32_t ANumeroProfPrincipal = 0);

  std::unique_ptr<TBaseXiEtablissementsEssai> Base;
  TXiCoordonnees* Coordonnees;
  TXiEntete* Entetes;
  TXiContrat* Contrats;
  TXiGenreEtablissement* Genres;
  TXiZone* Zones;
  TXiEtablissement* Etablissements;
  TXiEtablissementBase* EtablissementsBase;
  TXiDisciplineGEP* DisciplinesGEP;
  TXiProfesseurGEP* ProfesseursGEP;
  TXiDivisionGEP* DivisionsGEP;
};

// The numbers met by a walk until AChamp differs from AValeur.
template <class T, class TTable, class TValeur>
std::vector<uint32_t> NumerosParcourusEtablissements(TTable& ATable, TParcoursIndex& AParcours, TValeur T::*AChamp,
                                                     const TValeur& AValeur) {
  std::vector<uint32_t> numeros;
  T article;
  while (ATable.ParcoursSuivantEtLire(AParcours, article) && article.*AChamp == AValeur)
    numeros.push_back(AParcours.NumeroCourant);
  return numeros;
}
