#pragma once
// The mapping template: the value-type counterpart of the associations, from
// unique keys to values, kept as sorted indexes of slot numbers over an array
// of (key, value) slots. A mapping is copied like a value: its arrays are
// shared until one of the copies writes (each write makes the array it
// touches private first, as the value lists do). A default-made (zero-filled)
// mapping is empty, without the inverse lookup. No operation removes a key.
// The slot array and the indexes grow by 10 entries when full.
//
// Each instance is one unit (MappingXxx.h) that fixes the types, the orders
// and the operations the program uses; the operations are compiled once, in
// the instance's .cpp, which includes "foundation/MappingImpl.h".
// A mapping belongs to one thread at a time.
#include <cstdint>

#include "platform/TableauDynamique.h"

template <class TCle, class TValeur>
struct TPaireMapping {
  TCle Cle{};
  TValeur Valeur{};
};

template <class TCle, class TValeur, class TOrdreCle, class TOrdreValeur>
struct TemplateMapping;

// Walks a mapping's index as it was when the walk was made: the walk holds its
// own references to the mapping's arrays.
template <class TCle, class TValeur>
class TIterateurMapping {
 public:
  template <class TOrdreCle, class TOrdreValeur>
  TIterateurMapping(const TemplateMapping<TCle, TValeur, TOrdreCle, TOrdreValeur>& AMapping, bool AReverse,
                    bool AParValeur)
      : FIndex(AParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
        FLimIndex(AReverse ? 0 : AMapping.NbAssocsIndexees - 1),
        FIndexCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
        FReverse(AReverse),
        FAssocs(AMapping.Assocs) {}

  // One step (down when reverse); False at the limit.
  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }

 protected:
  const TPaireMapping<TCle, TValeur>& PaireCourante() const { return FAssocs[FIndex[FIndexCourant]]; }

  TDynArray<int32_t> FIndex;
  int32_t FLimIndex;
  int32_t FIndexCourant;
  bool FReverse;
  TDynArray<TPaireMapping<TCle, TValeur>> FAssocs;
};

// The keys of a mapping, usable directly in a range-for loop:
//   for (uint32_t cle : mapping.Clefs(false, false)) ...
template <class TCle, class TValeur>
class TIterateurMappingClef : public TIterateurMapping<TCle, TValeur> {
 public:
  using TIterateurMapping<TCle, TValeur>::TIterateurMapping;

  // Valid after a MoveNext that answered True.
  TCle GetCurrent() const { return this->PaireCourante().Cle; }
  TIterateurMappingClef& GetEnumerator() { return *this; }

  struct TFin {};
  class TPosition {
   public:
    TPosition(TIterateurMappingClef* AIterateur, bool AValide) : FIterateur(AIterateur), FValide(AValide) {}
    TCle operator*() const { return FIterateur->GetCurrent(); }
    TPosition& operator++() {
      FValide = FIterateur->MoveNext();
      return *this;
    }
    bool operator!=(TFin) const { return FValide; }

   private:
    TIterateurMappingClef* FIterateur;
    bool FValide;
  };
  TPosition begin() { return TPosition(this, this->MoveNext()); }
  TFin end() { return {}; }
};

template <class TCle, class TValeur, class TOrdreCle, class TOrdreValeur>
struct TemplateMapping {
  using TPaire = TPaireMapping<TCle, TValeur>;
  using TIterateurMappingClef = ::TIterateurMappingClef<TCle, TValeur>;

  // Sets AvecLookupInverse, then Vider.
  void Initialiser(bool AAvecLookupInverse);
  // Releases Trous and sets both counts to 0; Assocs and the indexes keep
  // their storage.
  void Vider();
  // A private copy of each of the other's arrays, its counts and its flag.
  void Assigner(const TemplateMapping& AMapping);
  // A present key gets the value; an absent key is inserted with it.
  void Associer(const TCle& ACle, const TValeur& AValeur);
  // The key's value; the value-initialised value (0, empty) when absent.
  TValeur Valeur(const TCle& ACle) const;
  bool Existe(const TCle& ACle) const;
  int32_t NombreAssocs() const { return NbAssocsIndexees; }
  // The keys in key order, or in value order when AParValeur and the inverse
  // lookup is kept; descending with AReverse.
  TIterateurMappingClef Clefs(bool AParValeur, bool AReverse) const {
    return TIterateurMappingClef(*this, AReverse, AParValeur);
  }

  // The position of the key in IndexParCle, or False with its insertion
  // position.
  bool ChercherCle(const TCle& ACle, int32_t& APosition) const;
  // Inserts an absent key at its position in IndexParCle.
  void InsererCle(int32_t APosition, const TCle& ACle, const TValeur& AValeur);
  // Gives the key at APosition of IndexParCle a new value.
  void ChangerValeur(int32_t APosition, const TValeur& AValeur);

  // The fields, in their fixed order.
  TDynArray<TPaire> Assocs;
  TDynArray<int32_t> Trous;
  TDynArray<int32_t> IndexParCle;
  TDynArray<int32_t> IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;

 private:
  // The place of (AValeur, ACle) in IndexParValeur.
  int32_t PlaceParValeur(const TValeur& AValeur, const TCle& ACle) const;
  // The position of ACase in IndexParValeur.
  int32_t PositionDansIndexParValeur(int32_t ACase) const;
};
