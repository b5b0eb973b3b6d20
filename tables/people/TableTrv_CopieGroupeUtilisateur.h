#pragma once
// The school base's copies of the user groups of the users base, so that its
// own rows can name a group without depending on the users base. A copy keeps
// the number of its source group in the users base (0 once the source is
// gone, or when it never had one): a source has at most one copy, copies
// without a source are unlimited. The service layer keeps them in step; the
// table restricts no change. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident;
  Chaine Nom;
  // The source group's article number in the users base, 0 for none; not a
  // declared reference (the users base is another base).
  uint32_t NumeroOriginal;
};
MK_TYPEINFO_RECORD(TypeCopieGroupeUtilisateur, MK_CHAMP(TypeCopieGroupeUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCopieGroupeUtilisateur, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeCopieGroupeUtilisateur, NumeroOriginal, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeCopieGroupeUtilisateur);

class TXiCopieGroupeUtilisateur_Base : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
  MK_CLASSE(TXiCopieGroupeUtilisateur_Base);

 public:
  TXiCopieGroupeUtilisateur_Base();

  virtual TypeModeIndexation ModeIndexationNumeroOriginal(const TypeCopieGroupeUtilisateur& AArticle) = 0;

  TIndexComparaison<TypeCopieGroupeUtilisateur>* FIndexNom;             // non-unique
  TIndexComparaison<TypeCopieGroupeUtilisateur>* FIndexNumeroOriginal;  // conditional
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  MK_CLASSE(TXiCopieGroupeUtilisateur);

 public:
  TXiCopieGroupeUtilisateur();

  // modeUnique for a copy with a source, modeNonIndexe without.
  TypeModeIndexation ModeIndexationNumeroOriginal(const TypeCopieGroupeUtilisateur& AArticle) override;

  // The copy of that source group; 0 for the source 0 or when none.
  uint32_t GetNumeroCopieDOriginal(uint32_t ANumeroOriginal);
  // The copy of that name; among several, the first without source in
  // number order, else the lowest number; 0 when none.
  uint32_t GetNumeroCopieDeNom(const Chaine& ANom);
};

// Among the copies of one name (ANumeros, in number order): the first
// without source, else the first; 0 when none. Shared by the group and user
// copies.
template <class T>
uint32_t ChoisirCopieDeNom(const TXiClientServeur<T>& ATable, const TDynArray<uint32_t>& ANumeros) {
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    if (static_cast<const T*>(ATable.RecordDeNumero(ANumeros[i]))->NumeroOriginal == 0) return ANumeros[i];
  return ANumeros.Length() > 0 ? ANumeros[0] : 0;
}
