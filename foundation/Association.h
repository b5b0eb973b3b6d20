#pragma once
// The association template: a sorted dictionary object from keys to values,
// kept as binary-searchable indexes of slot numbers over an array of
// (key, value) slots. Inserting or removing moves index entries only; a slot
// keeps its number for its whole life and freed slots are reused, the most
// recently freed first. Every array grows by 20 entries when full.
//
// An instance is a pair of classes: a `_BASE` class (AssociationXxx.h) that
// fixes the types and publishes the operations the program uses, and a class
// derived from it that fixes the constructor's settings and, for owning
// associations, releases the values (LibererValeur).
//
// TOrdreCle and TOrdreValeur give Comparer (<0, 0, >0) and Egal; they only
// need to be complete where the template is instantiated. The operations are
// compiled once per instance, in the instance's .cpp, which includes
// "foundation/AssociationImpl.h".
//
// Ownership: an owning association releases a value when its last entry goes
// (or, without the value index, with each entry) and when the association is
// emptied. A value replaced by Associer on a present key is NOT released, even
// by an owning association: whoever replaces it still holds it and frees it
// (or associates it elsewhere) itself. The destructor of TAssociation
// cannot reach an override of LibererValeur, so a class that overrides it
// calls Vider in its own destructor.
// Main thread only; the walks share cursors with the object (one walk of each
// kind at a time).
#include <cstdint>
#include <vector>

#include "foundation/ObjetInterfacable.h"

template <class TCle, class TValeur, class TOrdreCle, class TOrdreValeur>
class TAssociation : public TObjetInterfacable {
 public:
  ~TAssociation() override;

 protected:
  struct TPaire {
    TCle Cle{};
    TValeur Valeur{};
  };

  TAssociation(const TValeur& AValeurNulle, bool AIndexerParValeur, bool AProprietaire, bool AClesUniques);

  // Releases an owned value; nothing here.
  virtual void LibererValeur(TValeur& AValeur);

  // The null value removes the key's entry (its first one when keys are not
  // unique); otherwise an absent key is inserted and a present key whose
  // value differs gets the new value, the previous one left to the caller.
  void Associer(const TCle& ACle, const TValeur& AValeur);
  // The key's value (its first entry's), the null value when absent.
  TValeur Valeur(const TCle& ACle) const;
  void Vider();
  bool Existe(const TCle& ACle) const;
  // Entries when keys are unique; otherwise the distinct keys, counted by a
  // key walk (which moves the key cursor).
  int32_t NombreCles();
  bool PremiereCle(TCle& ACle);
  // Without unique keys, skips the entries whose key equals ACle.
  bool CleSuivante(TCle& ACle);
  // The key at APosition of the key order (0 to the entries - 1); another
  // position raises ERangeError.
  TCle Cle(int32_t APosition) const;
  // The distinct values in value order; False when the value index is not
  // maintained.
  bool PremiereValeur(TValeur& AValeur);
  bool ValeurSuivante(TValeur& AValeur);
  // Every entry in key order (the key cursor).
  bool PremierePaire(TCle& ACle, TValeur& AValeur);
  bool PaireSuivante(TCle& ACle, TValeur& AValeur);
  // A null value removes every entry of the key; otherwise the pair is
  // inserted when APresent and absent, removed when not APresent and there.
  void AssocierPaire(const TCle& ACle, const TValeur& AValeur, bool APresent);
  // Removes every entry of the key; answers how many.
  int32_t SupprimerCle(const TCle& ACle);
  // The values of one key, in key-index order.
  bool PremiereValeurDe(const TCle& ACle, TValeur& AValeur);
  bool ValeurSuivanteDe(const TCle& ACle, TValeur& AValeur);
  // Value cursor and key-values cursor back to idle.
  void InitParcours();

  // State, in the order the association keeps it.
  std::vector<TPaire> FPaires;             // slot array; a freed slot holds the null value
  std::vector<int32_t> FCasesLibres;       // freed slot numbers, the most recent last
  std::vector<int32_t> FIndexCles;         // slots by key (then value)
  std::vector<int32_t> FIndexValeurs;      // slots by value then key, when indexed by value
  int32_t FNbCasesUtilisees = 0;           // entries in use plus free slots
  int32_t FNbEntrees = 0;                  // entries in the indexes
  int32_t FCurseurCles = -1;               // key and pair walks
  int32_t FCurseurValeurs = -1;            // value walk
  int32_t FCurseurValeursDeCle = -1;       // walk over one key's values
  bool FClesUniques;
  bool FProprietaire;
  bool FIndexerParValeur;
  TValeur FValeurNulle;

 private:
  static constexpr int32_t kIncrement = 20;

  const TCle& CleEntree(const std::vector<int32_t>& AIndex, int32_t APosition) const {
    return FPaires[AIndex[APosition]].Cle;
  }
  const TValeur& ValeurEntree(const std::vector<int32_t>& AIndex, int32_t APosition) const {
    return FPaires[AIndex[APosition]].Valeur;
  }
  bool EstNulle(const TValeur& AValeur) const;
  // By key: the position of the key's entry (the first one without unique
  // keys), or False with the insertion position.
  bool ChercherCle(const TCle& ACle, int32_t& APosition) const;
  // In the key index, by key then value: exact match or insertion position.
  bool ChercherCleValeur(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const;
  // In the value index: the first entry holding the value, or the insertion
  // position.
  bool ChercherValeur(const TValeur& AValeur, int32_t& APosition) const;
  // In the value index, by value then key: exact match or insertion position.
  bool ChercherValeurCle(const TValeur& AValeur, const TCle& ACle, int32_t& APosition) const;
  // The position of ACase in the value index.
  int32_t PositionDansIndexValeurs(int32_t ACase) const;
  int32_t PrendreCase();
  void LibererCase(int32_t ACase);
  void InsererEntree(int32_t APositionCle, const TCle& ACle, const TValeur& AValeur);
  void SupprimerEntree(int32_t APositionCle);
  void ChangerValeur(int32_t APositionCle, const TValeur& AValeur);
  // Releases AValeur, which no entry holds any more, when owned.
  void LibererSiOrpheline(TValeur& AValeur);
};
