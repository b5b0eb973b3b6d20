#pragma once
// Finders by key of the school tables. A key is the values of the leading
// fields of an index, in the index's order; they are written into a scratch
// record of the index's table (zeroed first), which is then looked up in the
// index, comparing as many fields as values were given. A finder is then
// one line of its table:
//   uint32_t TXiCivilite::NumeroCiviliteDeNomExact(const Chaine& ANom) {
//     return NumeroDeCle(FIndexNom, {ANom});
//   }
// A value must suit its field: a text for a string field, an integer,
// enumeration value or Boolean within the range of an ordinal field, a number
// for a real field. A value that does not suit raises EArgumentException
// naming the field: a mistake in the table's code, which its tests meet.
// Main thread only, as the tables.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "datacore/IndexXi.h"
#include "foundation/TypeListe.h"
#include "platform/Boolean.h"

// One value of a key. It refers to the text it was given (no copy): keys
// live for the call that receives them.
class TValeurCle {
 public:
  enum TypeGenreValeurCle : uint8_t { gvcTexte, gvcEntier, gvcReel };

  TValeurCle(const Chaine& ATexte) : FGenre(gvcTexte), FTexte(ATexte) {}
  TValeurCle(ChaineVue ATexte) : FGenre(gvcTexte), FTexte(ATexte) {}
  TValeurCle(const char16_t* ATexte) : FGenre(gvcTexte), FTexte(ATexte) {}
  template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
  TValeurCle(T AValeur) : FGenre(gvcEntier), FEntier(static_cast<int64_t>(AValeur)) {}
  TValeurCle(Boolean AValeur) : FGenre(gvcEntier), FEntier(AValeur.Octet) {}
  // Reals and dates (TDateTime).
  TValeurCle(double AValeur) : FGenre(gvcReel), FReel(AValeur) {}

  TypeGenreValeurCle Genre() const { return FGenre; }
  ChaineVue Texte() const { return FTexte; }
  int64_t Entier() const { return FEntier; }
  double Reel() const { return FReel; }

 private:
  TypeGenreValeurCle FGenre;
  ChaineVue FTexte;
  int64_t FEntier = 0;
  double FReel = 0;
};

// A scratch record of the index's table holding a key; given back to the
// table when it goes out of scope. For searches of a table's own (walks that
// check more than the key, keys of several indexes).
class TCleIndex {
 public:
  TCleIndex(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> AValeurs)
      : TCleIndex(AIndex, AValeurs.begin(), static_cast<int32_t>(AValeurs.size())) {}
  // Raises EArgumentException when there is no value, more values than the
  // index has fields, or a value that does not suit its field.
  TCleIndex(TIndexComparaison_* AIndex, const TValeurCle* AValeurs, int32_t ANbValeurs);
  ~TCleIndex();
  TCleIndex(const TCleIndex&) = delete;
  TCleIndex& operator=(const TCleIndex&) = delete;

  const void* Record() const { return FRecord; }
  // The number of leading fields to compare (the count of values).
  int32_t NbChamps() const { return FNbChamps; }
  TIndexComparaison_* Index() const { return FIndex; }

 private:
  TIndexComparaison_* FIndex;
  // The calling thread's, which takes the record back.
  TAllocateurBufferTmp* FAllocateur;
  void* FRecord;
  int32_t FNbChamps;
};

// The first article whose key equals the values, 0 when none.
uint32_t NumeroDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
// Every article whose key equals the values, in index order.
void GetNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle, TDynArray<uint32_t>& ANumeros);
// Appends them to AListe.
void AjouterNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle, TypeListeCardinal& AListe);
// The same as a new list: the finders that answer every article of a key.
TypeListeCardinal ListeNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
// The same as a new array.
TDynArray<uint32_t> TableauNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
int32_t NbArticlesDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
bool ExisteCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
// Starts a walk at the first article whose key is not below the values (the
// walker stops when the keys differ); True when that article's key equals them.
bool InitParcoursDeCle(TParcoursIndex& AParcours, TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle);
