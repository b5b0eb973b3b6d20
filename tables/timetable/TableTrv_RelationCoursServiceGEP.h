#pragma once
// Which imported teaching service (administrative import, GEP) each course of
// the timetable carries out: one row per (course, service), a course may carry
// out several services and a service be carried out by several courses. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiCours;
class TXiServiceGEP;

struct TypeRelationCoursServiceGEP {
  uint32_t Ident;
  uint32_t NumeroCoursQel;    // never 0
  uint32_t NumeroServiceGEP;  // never 0
};
MK_TYPEINFO_RECORD(TypeRelationCoursServiceGEP, MK_CHAMP(TypeRelationCoursServiceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursServiceGEP, NumeroCoursQel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursServiceGEP, NumeroServiceGEP, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationCoursServiceGEP);

class TXiRelationCoursServiceGEP_Base : public TXiClientServeur<TypeRelationCoursServiceGEP> {
  MK_CLASSE(TXiRelationCoursServiceGEP_Base);

 public:
  TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices);

  void DeclarerReferences() override;

  TXiCours* FCours;
  TXiServiceGEP* FServices;
  TIndexComparaison<TypeRelationCoursServiceGEP>* FIndexCoursService;  // unique
  TIndexComparaison<TypeRelationCoursServiceGEP>* FIndexServiceCours;  // non-unique
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
  MK_CLASSE(TXiRelationCoursServiceGEP);

 public:
  TXiRelationCoursServiceGEP(TXiCours* ACours, TXiServiceGEP* AServices);

  // The rows of a course, by service number.
  TypeListeCardinal NumerosRelationsDeCours(uint32_t ANumeroCoursQel);
  // The rows of a service, by course number.
  TypeListeCardinal NumerosRelationsDeServiceGEP(uint32_t ANumeroServiceGEP);
};
