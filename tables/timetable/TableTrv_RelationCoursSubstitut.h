#pragma once
// The substitutions of courses: a normal course replaced, in some weeks, by
// another course. One link per pair of courses. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;

struct TypeRelationCoursSubstitut {
  uint32_t Ident;
  uint32_t NumeroCoursNormal;     // TXiCours
  uint32_t NumeroCoursSubstitut;  // TXiCours
  TypeDomaine Domaine;            // weeks of the replacement
};
MK_TYPEINFO_RECORD(TypeRelationCoursSubstitut, MK_CHAMP(TypeRelationCoursSubstitut, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursSubstitut, NumeroCoursNormal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursSubstitut, NumeroCoursSubstitut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursSubstitut, Domaine, &TypeInfo_TypeDomaine));
MK_DECLARER_ARTICLE(TypeRelationCoursSubstitut);

class TXiRelationCoursSubstitut_Base : public TXiClientServeur<TypeRelationCoursSubstitut> {
  MK_CLASSE(TXiRelationCoursSubstitut_Base);

 public:
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ACours);

  // Both courses must exist (0 not allowed).
  void DeclarerReferences() override;

  TXiCours* FCours;
  TIndexComparaison<TypeRelationCoursSubstitut>* FIndexNormalSubstitut;  // 1, unique
  TIndexComparaison<TypeRelationCoursSubstitut>* FIndexSubstitutNormal;  // 2
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  MK_CLASSE(TXiRelationCoursSubstitut);

 public:
  explicit TXiRelationCoursSubstitut(TXiCours* ACours);

  // Links by index 1, by index 2.
  TypeListeCardinal NumerosRelationsDeCoursNormal(uint32_t ACoursNormal);
  TypeListeCardinal NumerosRelationsDeCoursSubstitut(uint32_t ACoursSubstitut);
  // The normal courses the substitute replaces, in index order.
  TypeListeCardinal NumerosCoursNormauxDeSubstitut(uint32_t ACoursSubstitut);
  // The normal course of the substitute's first link, 0 when none.
  uint32_t NumeroCoursNormalDeSubstitut(uint32_t ACoursSubstitut);
  // The substitutes of a normal course whose link's weeks meet ADomaine
  // (share a week among 1 to 52).
  TypeListeCardinal NumerosSubstitutsDeCoursDansDomaine(uint32_t ACoursNormal, const TypeDomaine& ADomaine);
  // The union of the weeks of the normal course's links.
  void DomaineSubstitueDeCoursNormal(uint32_t ACoursNormal, TypeDomaine& ADomaine);
  // The weeks of the substitute's first link; the empty set when none.
  void DomaineDeSubstitut(uint32_t ACoursSubstitut, TypeDomaine& ADomaine);
  // The course is a replacement (EnseignementRemplacement) that substitutes
  // no normal course. Raises EExceptionArticleInexistant when the course
  // does not exist.
  bool EstRemplacementSansCoursNormal(uint32_t ACours);
};
