#pragma once
// The label that a course carries in a given week: at most one label per
// course and week. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;
class TXiEtiquetteCours;

struct TypeRelationCoursEtiquette {
  uint32_t Ident;
  uint32_t NumeroCours;
  uint32_t NumeroEtiquetteCours;
  // The week number.
  uint32_t Semaine;
};
MK_TYPEINFO_RECORD(TypeRelationCoursEtiquette, MK_CHAMP(TypeRelationCoursEtiquette, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursEtiquette, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursEtiquette, NumeroEtiquetteCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursEtiquette, Semaine, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationCoursEtiquette);

class TXiRelationCoursEtiquette_Base : public TXiClientServeur<TypeRelationCoursEtiquette> {
  MK_CLASSE(TXiRelationCoursEtiquette_Base);

 public:
  TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettesCours);

  void DeclarerReferences() override;

  TXiCours* FCours;
  TXiEtiquetteCours* FEtiquettesCours;
  // Cours, Etiquette, Semaine: non-unique.
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexCoursEtiquetteSemaine;
  // Etiquette, Cours, Semaine: non-unique.
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexEtiquetteCoursSemaine;
  // Cours, Semaine: unique.
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexCoursSemaine;
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  MK_CLASSE(TXiRelationCoursEtiquette);

 public:
  TXiRelationCoursEtiquette(TXiCours* ACours, TXiEtiquetteCours* AEtiquettesCours);

  // The link of that course and week, 0 when none.
  uint32_t NumeroRelation(uint32_t ACours, uint32_t ASemaine);
  // In week order.
  TypeListeCardinal NumerosRelationsDeCours(uint32_t ACours);
  // Ordered by course, then week.
  TypeListeCardinal NumerosRelationsDEtiquette(uint32_t AEtiquette);
  // True and the label when every week of ADomaine (1 to 52) has a link for
  // the course and all name one label; False and 0 otherwise (an empty
  // ADomaine included).
  bool EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& AEtiquette);
};
