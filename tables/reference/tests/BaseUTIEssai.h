#pragma once
// The five users-base tables in a base object, created in the users base's
// order (LiveEdu accounts, users, groups, profiles, assignments), for the
// tests of those tables; and small creators of rows through the tables'
// client/server creation.
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/BaseXi.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

class TBaseXiUTIEssai : public TBaseXi {
  MK_CLASSE(TBaseXiUTIEssai);

 public:
  explicit TBaseXiUTIEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  TXiLiveEdu* LiveEdu = nullptr;
  TXiUtilisateur* Utilisateurs = nullptr;
  TXiGroupeUtilisateurs* Groupes = nullptr;
  TXiProfilServeur* Profils = nullptr;
  TXiAffectationUtilisateur* Affectations = nullptr;

 protected:
  void CreerTables() override;
};

struct TBaseUTIEssai {
  TBaseUTIEssai();

  uint32_t CreerLiveEdu(const char16_t* AEmail, TypeEtatLiveEdu AEtat = ELE_Normal);
  uint32_t CreerUtilisateur(const char16_t* ANom, const char16_t* ALogin,
                            TypeGenreUtilisateur AGenre = GU_Standard, uint32_t ALiveEdu = 0);
  uint32_t CreerGroupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations, uint32_t ALiveEdu = 0);
  uint32_t CreerProfil(const char16_t* ANom, const char16_t* APort);
  uint32_t CreerAffectation(uint32_t AUtilisateur, uint32_t AProfil, uint32_t AGroupe);

  std::unique_ptr<TBaseXiUTIEssai> Base;
  TXiLiveEdu* LiveEdu;
  TXiUtilisateur* Utilisateurs;
  TXiGroupeUtilisateurs* Groupes;
  TXiProfilServeur* Profils;
  TXiAffectationUtilisateur* Affectations;
};

// The list as "[1, 2]".
std::string TexteListeUTI(const TypeListeCardinal& AListe);
