#pragma once
// The school base's copies of the users of the users base, which staff rows
// point to. A copy keeps the number of its source user in the users base (0
// once the source is gone, or when it never had one) and the copy of the
// user's group: a source has at most one copy, copies without a source are
// unlimited. The service layer keeps them in step; the table restricts no
// change. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCopieGroupeUtilisateur;

struct TypeCopieUtilisateur {
  uint32_t Ident;
  Chaine Nom;
  // The source user's article number in the users base, 0 for none; not a
  // declared reference (the users base is another base).
  uint32_t NumeroOriginal;
  uint32_t NumeroCopieGroupe;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeCopieUtilisateur, MK_CHAMP(TypeCopieUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCopieUtilisateur, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeCopieUtilisateur, NumeroOriginal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCopieUtilisateur, NumeroCopieGroupe, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeCopieUtilisateur);

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
  MK_CLASSE(TXiCopieUtilisateur_Base);

 public:
  explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationNumeroOriginal(const TypeCopieUtilisateur& AArticle) = 0;

  TXiCopieGroupeUtilisateur* FCopiesGroupes;
  TIndexComparaison<TypeCopieUtilisateur>* FIndexNom;                // non-unique
  TIndexComparaison<TypeCopieUtilisateur>* FIndexNumeroOriginal;     // conditional
  TIndexComparaison<TypeCopieUtilisateur>* FIndexNumeroCopieGroupe;  // non-unique
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  MK_CLASSE(TXiCopieUtilisateur);

 public:
  explicit TXiCopieUtilisateur(TXiCopieGroupeUtilisateur* ACopiesGroupes);

  // modeUnique for a copy with a source, modeNonIndexe without.
  TypeModeIndexation ModeIndexationNumeroOriginal(const TypeCopieUtilisateur& AArticle) override;

  // The copy of that source user; 0 for the source 0 or when none.
  uint32_t GetNumeroCopieDOriginal(uint32_t ANumeroOriginal);
  // The copy of that name; among several, the first without source in
  // number order, else the lowest number; 0 when none.
  uint32_t GetNumeroCopieDeNom(const Chaine& ANom);
  // The user copies of that group copy, in number order.
  TypeListeCardinal GetCopiesDeGroupe(uint32_t ANumeroCopieGroupe);
};
