#pragma once
// TBaseXiUtilisateurs: the base object of the users base, a small base of
// its own beside the school base. It owns five tables (LiveEdu accounts,
// users, groups, server profiles, assignments of users to groups per
// profile) and no parameter block, genre association or query object. It
// also refreshes a live copy from a newly received one without replacing its
// tables (Desynchroniser, Fusionner, SupprimerNonSynchronises).
// Make it with TBaseXi::Creer<TBaseXiUtilisateurs>(number). Main thread only.
#include <cstdint>

#include "datacore/BaseXi.h"

class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiLiveEdu;
class TXiProfilServeur;
class TXiUtilisateur;

class TBaseXiUtilisateurs : public TBaseXi {
  MK_CLASSE(TBaseXiUtilisateurs);

 public:
  explicit TBaseXiUtilisateurs(int32_t ANumeroBase);

  // Every article of the five tables rewritten with Synchronise False.
  void Desynchroniser();
  // Every article whose Synchronise is False deleted from the five tables.
  void SupprimerNonSynchronises();
  // Every article of ASource merged into this base, table by table: written
  // over the article of the same ident, or created with the source's ident;
  // references translated through the idents. Articles that a table's hooks
  // refuse are left out silently; an exception leaves the articles merged
  // so far.
  void Fusionner(TBaseXiUtilisateurs* ASource);

  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiGroupeUtilisateurs* GroupesUtilisateurs() const { return FGroupesUtilisateurs; }
  TXiProfilServeur* ProfilsServeur() const { return FProfilsServeur; }
  TXiAffectationUtilisateur* AffectationsUtilisateurs() const { return FAffectationsUtilisateurs; }
  TXiLiveEdu* LiveEdu() const { return FLiveEdu; }

 protected:
  // LiveEdu accounts, users, groups, profiles, assignments.
  void CreerTables() override;

 private:
  // Owned through the base's table list.
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiGroupeUtilisateurs* FGroupesUtilisateurs = nullptr;
  TXiProfilServeur* FProfilsServeur = nullptr;
  TXiAffectationUtilisateur* FAffectationsUtilisateurs = nullptr;
  TXiLiveEdu* FLiveEdu = nullptr;
};
