#pragma once
// The parent-child links between courses: a course has at most one parent.
// The parent of a course also fixes the parent fields of the violation
// links. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;

// Declared with the courses (TableTrv_Cours.h): CoursSimple, CoursPere,
// CoursFils.
enum TypeParenteCours : uint8_t;

struct TypeRelationCours {
  uint32_t Ident;
  uint32_t NumeroCoursPere;
  uint32_t NumeroCoursFils;
};
MK_TYPEINFO_RECORD(TypeRelationCours, MK_CHAMP(TypeRelationCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCours, NumeroCoursPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCours, NumeroCoursFils, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationCours);

class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours> {
  MK_CLASSE(TXiRelationCours_Base);

 public:
  explicit TXiRelationCours_Base(TXiCours* ACours);

  void DeclarerReferences() override;

  TXiCours* FCours;
  TIndexComparaison<TypeRelationCours>* FIndexPereFils;  // non-unique
  TIndexComparaison<TypeRelationCours>* FIndexFils;      // unique
};

class TXiRelationCours : public TXiRelationCours_Base {
  MK_CLASSE(TXiRelationCours);

 public:
  explicit TXiRelationCours(TXiCours* ACours);

  // The link whose child is the course, 0 when none.
  uint32_t NumeroRelationDeCoursFils(uint32_t ACours);
  // The same as a list of none or one number.
  TypeListeCardinal NumerosRelationsDeCoursFils(uint32_t ACours);
  // The links whose parent is the course, by child.
  TypeListeCardinal NumerosRelationsDeCoursPere(uint32_t ACours);
  // The parent of the course; the course itself when it has none.
  uint32_t NumeroCoursPere(uint32_t ACours);
  // The number of links whose parent is the course.
  int32_t NombreCoursFils(uint32_t ACours);
  // CoursFils when the course has a parent (even if it is a parent too),
  // else CoursPere when it has children, else CoursSimple.
  TypeParenteCours ParenteDeCours(uint32_t ACours);
};
