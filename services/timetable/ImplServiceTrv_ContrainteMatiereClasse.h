#pragma once
// The constraints between two subjects (or a subject and itself) of one
// class, or of every class (class 0, the general constraints), kept
// coherent: a creation may first delete the constraints its kind
// contradicts, the symmetric kinds are stored both ways between two
// different subjects (the mirror row), the hours and the kind of imposed
// succession follow a constraint to its mirror, and the default set gives
// every subject but the built-in one a same-day constraint with itself, in
// general and for every class but the built-in one. The class and subject
// services call it when they create or delete theirs. The violations
// recorded against a deleted constraint go with it (through the violation
// service). Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"

class TServiceContrainteMatiereClasse final : public TServiceLocal, public IServiceContrainteMatiereClasse {
  MK_CLASSE(TServiceContrainteMatiereClasse);

 public:
  TServiceContrainteMatiereClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given, once its hours and kind of succession are
  // checked against its kind (EArgumentInvalide). No transaction.
  void CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse, uint32_t& ANumeroCree) override;
  // Nothing (and 0) when AUniquementSiPossible and the pair has a forbidden
  // succession for the class. Otherwise in one transaction: the values
  // checked (EArgumentInvalide), the contradicted constraints of the same
  // class and ordered pair deleted with their mirrors when
  // ASupprimerIncoherence (a weekly order also deletes the reverse order),
  // the constraint created unless it exists (then 0, the row unchanged),
  // then its mirror for a symmetric kind between two different subjects.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
             TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
             TypeGenreSuccessionImposee AGenreSuccessionImposee, bool ASupprimerIncoherence, bool AUniquementSiPossible,
             uint32_t& ANumeroCree) override;
  // The field set on the constraint and on its mirror, in one transaction;
  // the value is not checked against the kind (the base verification's
  // corrections rely on it).
  void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
  void ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                      TypeGenreSuccessionImposee AGenreSuccessionImposee) override;
  // Nothing for the built-in subject with itself. In one transaction: the
  // general constraint, created as it is asked, then the constraint for
  // each class but the built-in one, in number order, which neither
  // replaces a forbidden succession nor keeps a contradicted constraint.
  void Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                   TypeIncompatibiliteMatiereClasse AIncompatibilite) override;
  // In one transaction: every constraint deleted, then each subject's
  // default set (Initialiser of the subject with itself, same day).
  void Reinitialiser() override;
  // The general constraints copied onto the class (0 accepted), as
  // Initialiser does for a class; the built-in class is refused.
  void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;
  // In one transaction: the mirror first when asked (without its own
  // mirror), the violations recorded against the constraint, the row.
  void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;
  MK_OPERATIONS_GENEREES(TServiceContrainteMatiereClasse);
  // Every constraint, mirrors not asked for (each is in the array anyway).
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiContrainteMatiereClasse& Xi() const;
  // The constraint's field set on it and on its mirror.
  template <class TChamp>
  void ModifierAvecMiroir(uint32_t ANumero, TChamp TypeContrainteMatiereClasse::*AChamp, TChamp AValeur);
};
