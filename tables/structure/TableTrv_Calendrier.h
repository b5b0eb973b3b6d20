#pragma once
// The calendars that classes follow: a label, a model (by term, by half-year,
// by week or made by the school) and a display rank from 1, which no two
// calendars share. Two calendars may share a model and a label. The finders
// answer article numbers in rank order, 0 when there is none. Main thread
// only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum class TypeModeleCalendrier : uint8_t { Trimestriel, Semestriel, Hebdomadaire, Personnalise };
MK_TYPEINFO_ENUMERATION(TypeModeleCalendrier, u"Trimestriel", u"Semestriel", u"Hebdomadaire", u"Personnalise");

struct TypeCalendrier {
  uint32_t Ident;
  Chaine Libelle;
  TypeModeleCalendrier ModeleCalendrier;
  // Display rank, from 1.
  uint32_t Rang;
};
MK_TYPEINFO_RECORD(TypeCalendrier, MK_CHAMP(TypeCalendrier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCalendrier, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeCalendrier, ModeleCalendrier, &TypeInfo_TypeModeleCalendrier),
                   MK_CHAMP(TypeCalendrier, Rang, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeCalendrier);

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
  MK_CLASSE(TXiCalendrier_Base);

 public:
  TXiCalendrier_Base();

  TIndexComparaison<TypeCalendrier>* FIndexModeleCalendrierLibelle;
  TIndexComparaison<TypeCalendrier>* FIndexRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
  MK_CLASSE(TXiCalendrier);

 public:
  TXiCalendrier();

  bool EstNonVide() const;
  // The first calendar in rank order.
  uint32_t NumeroCalendrierParDefaut();
  // The first calendar in rank order other than ANumeroCalendrier.
  uint32_t NumeroPremierCalendrierAutreQue(uint32_t ANumeroCalendrier);
  // Its Rang; 0 when the number is not in the table.
  uint32_t RangDeCalendrier(uint32_t ANumeroCalendrier) const;
  // The calendar at APosition (from 1) in rank order; 0 for a position below
  // 1 or above the number of calendars.
  uint32_t NumeroCalendrierDePosition(int32_t APosition);
  // The calendar of that model when exactly one has it; 0 when none or
  // several.
  uint32_t NumeroCalendrierUniqueDeModele(TypeModeleCalendrier AModele);
};
