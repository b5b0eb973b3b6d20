#pragma once
// The lesson-book entries: for a course and the week or weeks it covers,
// what was done in class (contents and homework are placed in entries by the
// element relations). A course may hold several entries, even for the same
// weeks. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;

struct TypeCahierDeTexte {
  uint32_t Ident;
  uint32_t NumeroCours;  // TXiCours
  TypeDomaine Domaine;   // the weeks of the course the entry covers
  // Shown ahead of time to the spaces other than the teachers'.
  Boolean Publie;
  Chaine CommentairePrive;  // the teacher's own, never sent to the web spaces
};
MK_TYPEINFO_RECORD(TypeCahierDeTexte, MK_CHAMP(TypeCahierDeTexte, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCahierDeTexte, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCahierDeTexte, Domaine, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeCahierDeTexte, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCahierDeTexte, CommentairePrive, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCahierDeTexte);

class TXiCahierDeTexte_Base : public TXiClientServeur<TypeCahierDeTexte> {
  MK_CLASSE(TXiCahierDeTexte_Base);

 public:
  explicit TXiCahierDeTexte_Base(TXiCours* ACours);

  // The course, 0 not allowed.
  void DeclarerReferences() override;

  // The course's entries, in Domaine order (ties by number).
  TypeListeCardinal NumerosCahiersDeTexteDeCours(uint32_t ANumeroCours);
  // The first entry of the course whose Domaine equals ADomaine exactly
  // (a domain that only overlaps does not match); 0 when none.
  uint32_t NumeroCahierDeTexte(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The empty domain when the entry does not exist.
  void GetDomaine(uint32_t ANumero, TypeDomaine& ADomaine);
  // 0 when the entry does not exist.
  uint32_t NumeroCoursDeCahierDeTexte(uint32_t ANumero);
  // The entry exists and shares a valid week of the year with ADomaine.
  bool EstDansDomaine(uint32_t ANumero, const TypeDomaine& ADomaine);

  TXiCours* FCours;
  TIndexComparaison<TypeCahierDeTexte>* FIndexCoursDomaine;  // non-unique
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
  MK_CLASSE(TXiCahierDeTexte);

 public:
  explicit TXiCahierDeTexte(TXiCours* ACours);
};
