#pragma once
// The assignments of the users base: a user put in a group for a server
// profile (at most one per user and profile). The table answers a user's
// group and authorisation in a profile, the supervisor account taking the
// administration group everywhere. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeGenreAutorisation : uint8_t;
struct TypeGroupeUtilisateurs;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

struct TypeAffectationUtilisateur {
  uint32_t Ident;
  uint32_t NumeroProfilServeur;
  uint32_t NumeroGroupeUtilisateurs;
  uint32_t NumeroUtilisateur;
  Boolean Synchronise;
};
MK_TYPEINFO_RECORD(TypeAffectationUtilisateur, MK_CHAMP(TypeAffectationUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAffectationUtilisateur, NumeroProfilServeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAffectationUtilisateur, NumeroGroupeUtilisateurs, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAffectationUtilisateur, NumeroUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAffectationUtilisateur, Synchronise, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeAffectationUtilisateur);

class TXiAffectationUtilisateur : public TXiClientServeur<TypeAffectationUtilisateur> {
  MK_CLASSE(TXiAffectationUtilisateur);

 public:
  TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                            TXiProfilServeur* AProfils);

  void DeclarerReferences() override;
  void InitialiserArticle(TypeAffectationUtilisateur& AArticle) override;
  using TXiClientServeur<TypeAffectationUtilisateur>::InitialiserArticle;

  // The assignment of the user in the profile, copied into AAffectation; 0
  // when none (AAffectation then zeroed).
  uint32_t GetAffectation(uint32_t AUtilisateur, uint32_t AProfil, TypeAffectationUtilisateur& AAffectation);
  // The administration group for the supervisor account, otherwise the group
  // of the user's assignment in the profile; 0 when none.
  uint32_t GetNumeroGroupeUtilisateurs(uint32_t AUtilisateur, uint32_t AProfil);
  // GetNumeroGroupeUtilisateurs, and the group's record when not 0.
  uint32_t GetGroupeUtilisateurs(uint32_t AUtilisateur, uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe);
  // GA_Consult for an unknown user or a user without group; for the
  // supervisor account, the administration group's authorisation.
  TypeGenreAutorisation GetAutorisation(uint32_t AUtilisateur, uint32_t AProfil);
  // False for an unknown user or profile; True for a super-user or the guest
  // account; otherwise whether the user has a group in the profile.
  bool EstAutorise(uint32_t AUtilisateur, uint32_t AProfil);

  // Refresh of a live users base (SynchronisationTablesUTI.h); the three
  // references are translated through the idents of the profiles, users and
  // groups.
  void Desynchroniser();
  void SupprimerNonSynchronises();
  void Fusionner(TXiAffectationUtilisateur* ASource);

  TIndexComparaison<TypeAffectationUtilisateur>* FIndexProfilUtilisateur;
  TIndexComparaison<TypeAffectationUtilisateur>* FIndexGroupeUtilisateurs;
  TIndexComparaison<TypeAffectationUtilisateur>* FIndexUtilisateur;
  TXiProfilServeur* FProfils;
  TXiUtilisateur* FUtilisateurs;
  TXiGroupeUtilisateurs* FGroupes;
};
