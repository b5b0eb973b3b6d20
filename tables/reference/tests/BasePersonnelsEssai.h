#pragma once
// Test stand-ins for the staff tables: a base object that creates the contact
// settings, the places, civilities, logins, LiveEdu accounts, copies of user
// groups and users, staff functions and profiles, then the staff, in the
// order of the school base; initial-articles managers that find or create the
// predefined functions and profile and protect them, as the storage layer
// does; helpers that create rows through the client/server creation.
#include <memory>

#include "datacore/BaseXi.h"
#include "datacore/GestionnaireArticlesInitiaux.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_Ville.h"

class TBaseXiPersonnelsEssai : public TBaseXi {
  MK_CLASSE(TBaseXiPersonnelsEssai);

 public:
  explicit TBaseXiPersonnelsEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresContact* Contact = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiLiveEdu* LiveEdu = nullptr;
  TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
  TXiCopieUtilisateur* CopiesUtilisateurs = nullptr;
  TXiFonctionPersonnel* Fonctions = nullptr;
  TXiAutorisationPersonnel* Autorisations = nullptr;
  TXiPersonnel* Personnels = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

// The five predefined functions, each named by the label of its origin with
// the genre that origin gives it: found by origin, else by name (and given
// its origin), else created; then protected.
class TGestionnaireFonctionsPersonnelEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireFonctionsPersonnelEssai(TXiFonctionPersonnel* AFonctions) : FFonctions(AFonctions) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiFonctionPersonnel* FFonctions;
};

// The predefined profile "Profil 1": found by origin, else the profile of
// that name given the origin, else created; protected and made the default.
class TGestionnaireAutorisationsPersonnelEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireAutorisationsPersonnelEssai(TXiAutorisationPersonnel* AAutorisations)
      : FAutorisations(AAutorisations) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiAutorisationPersonnel* FAutorisations;
};

struct TBasePersonnelsEssai {
  TBasePersonnelsEssai();

  // Runs the managers of the functions and profiles.
  void CreerArticlesInitiaux();

  uint32_t CreerCopieGroupe(const char16_t* ANom, uint32_t ANumeroOriginal);
  uint32_t CreerCopieUtilisateur(const char16_t* ANom, uint32_t ANumeroOriginal, uint32_t ANumeroCopieGroupe);
  uint32_t CreerFonction(const char16_t* ANom, TypeGenreFonctionPersonnel AGenre,
                         TypeOrigineCreationFonctionPersonnel AOrigine = OCFP_Utilisateur);
  uint32_t CreerAutorisation(const char16_t* ALibelle);
  // A login of the staff and teachers' population.
  uint32_t CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre = GAut_Tarvik,
                              TypeGenreConnexion AConnexion = GConnex_PersonnelProfs);
  uint32_t CreerCivilite(const char16_t* ANom);
  uint32_t CreerVille(const char16_t* ALibelle);
  uint32_t CreerCoordonnees(uint32_t ANumeroVille, const char16_t* AEmail, bool AEmailAutorise);
  // A member with the table's defaults, these names and function, and two
  // fresh logins of its own (own and digital workspace).
  uint32_t CreerPersonnel(const char16_t* ANom, const char16_t* APrenom, uint32_t ANumeroFonction = 0);
  // The same member record, not created.
  TypePersonnel NouveauPersonnel(const char16_t* ANom, const char16_t* APrenom, uint32_t ANumeroFonction = 0);

  std::unique_ptr<TBaseXiPersonnelsEssai> Base;
  TBaseXiPersonnelsEssai& B;

 private:
  int32_t FNumeroLogin = 0;
};
