#include "tables/users/I_GestionBaseUtilisateurs.h"

#include "foundation/DictionnaireExtensions.h"
#include "tables/users/BaseXiUtilisateurs.h"

namespace {

// The getters of the tables must never fail their caller: whatever goes
// wrong (no manager, no base, a manager that raises) answers nil.
template <class TTable>
TTable* TableDeLaBase(TTable* (TBaseXiUtilisateurs::*AAccesseur)() const) {
  try {
    const IPtr<IGestionBaseUtilisateurs> gestion = I_GestionBaseUtilisateurs::GestionBaseUtilisateurs();
    if (!gestion) return nullptr;
    TBaseXiUtilisateurs* base = gestion->GetBaseUtilisateurs();
    return base != nullptr ? (base->*AAccesseur)() : nullptr;
  } catch (...) {
    // Swallowed on purpose: the getters answer nil on any error.
    return nullptr;
  }
}

}  // namespace

namespace I_GestionBaseUtilisateurs {

IPtr<IGestionBaseUtilisateurs> GestionBaseUtilisateurs() { return GetExtensionTypee<IGestionBaseUtilisateurs>(); }

TXiProfilServeur* TableProfilsServeur() { return TableDeLaBase(&TBaseXiUtilisateurs::ProfilsServeur); }

TXiGroupeUtilisateurs* TableGroupesUtilisateurs() { return TableDeLaBase(&TBaseXiUtilisateurs::GroupesUtilisateurs); }

TXiUtilisateur* TableUtilisateurs() { return TableDeLaBase(&TBaseXiUtilisateurs::Utilisateurs); }

TXiAffectationUtilisateur* TableAffectationsUtilisateurs() {
  return TableDeLaBase(&TBaseXiUtilisateurs::AffectationsUtilisateurs);
}

TXiLiveEdu* TableLiveEdu() { return TableDeLaBase(&TBaseXiUtilisateurs::LiveEdu); }

}  // namespace I_GestionBaseUtilisateurs

namespace I_GestionNetBaseUtilisateurs {

IPtr<IGestionNetBaseUtilisateurs> GestionNetBaseUtilisateurs() {
  return GetExtensionTypee<IGestionNetBaseUtilisateurs>();
}

}  // namespace I_GestionNetBaseUtilisateurs
