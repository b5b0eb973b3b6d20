#pragma once
// The courses of the next-year forecast: a course turns one forecast service
// (NumeroServicePrev) or one alignment (NumeroAlignementPrev, its service
// then 0) into lessons, described by its list of compositions. One course per
// (service, alignment) pair. No restriction, no built-in row. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_ListeCompositionCoursPrev.h"

class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

struct TypeCoursPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroNiveau;  // TXiNiveau, 0 for none
  // The service the course gives (TXiServicePrevisionnel); 0 for the course
  // of an alignment.
  uint32_t NumeroServicePrev;
  // The alignment the course gives (TXiAlignementPrevisionnel); 0 for the
  // course of a single service.
  uint32_t NumeroAlignementPrev;
  TypeListeCompositionCoursPrev ListeCompositions;
};
MK_TYPEINFO_RECORD(TypeCoursPrevisionnel, MK_CHAMP(TypeCoursPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursPrevisionnel, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursPrevisionnel, NumeroServicePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursPrevisionnel, NumeroAlignementPrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursPrevisionnel, ListeCompositions, &TypeInfo_TypeListeCompositionCoursPrev));
MK_DECLARER_ARTICLE(TypeCoursPrevisionnel);

class TXiCoursPrevisionnel_Base : public TXiClientServeur<TypeCoursPrevisionnel> {
  MK_CLASSE(TXiCoursPrevisionnel_Base);

 public:
  TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                            TXiServicePrevisionnel* AServices);

  void DeclarerReferences() override;

  // ---- Finders (0 or an empty list when nothing matches)
  // The course of that (service, alignment) pair.
  uint32_t NumeroCoursPrevisionnel(uint32_t ANumeroServicePrev, uint32_t ANumeroAlignementPrev);
  // The course of the alignment: no service, that alignment.
  uint32_t NumeroCoursPrevisionnelDAlignement(uint32_t ANumeroAlignementPrev);
  TypeListeCardinal NumerosCoursPrevisionnelsDeService(uint32_t ANumeroServicePrev);
  // Every course of the alignment, whatever its service.
  TypeListeCardinal NumerosCoursPrevisionnelsDAlignement(uint32_t ANumeroAlignementPrev);
  TypeListeCardinal NumerosCoursPrevisionnelsDeNiveau(uint32_t ANumeroNiveau);
  // The services of the alignment's course (TXiServicePrevisionnel::
  // NumerosServicesDAlignement, ascending), otherwise its own service.
  // EExceptionArticleInexistant when the course does not exist.
  TypeListeCardinal NumerosServicesDeCoursPrevisionnel(uint32_t ANumero);
  // The weighting of the record's service (0 when that service does not
  // exist); for the course of an alignment, that of the lowest-numbered
  // service of the alignment, 0 when it has none.
  uint32_t NumeroPonderationDeCours(const TypeCoursPrevisionnel& ARecord);

  // ---- Compositions
  // Merges the composition into the course's list: added to the first
  // composition of the same kind, else appended. False, the list unchanged,
  // for a composition without lessons or without a positive duration.
  static bool AjouterComposition(const TypeCompositionCoursPrev& AComposition, TypeCoursPrevisionnel& ACours);
  // Empties the course's list, then merges the compositions of the three
  // lists, in order.
  static void ComposerListeCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                        const TypeListeCompositionCoursPrev& AListe2,
                                        const TypeListeCompositionCoursPrev& AListe3, TypeCoursPrevisionnel& ACours);

  TXiAlignementPrevisionnel* FAlignements;
  TXiNiveau* FNiveaux;
  TXiServicePrevisionnel* FServices;
  // NumeroServicePrev, NumeroAlignementPrev
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexServiceAlignement;  // unique
  // NumeroAlignementPrev, NumeroServicePrev
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexAlignementService;  // non-unique
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexNiveau;             // non-unique
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  MK_CLASSE(TXiCoursPrevisionnel);

 public:
  TXiCoursPrevisionnel(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux, TXiServicePrevisionnel* AServices);
};
