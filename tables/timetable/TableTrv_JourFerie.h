#pragma once
// The school's holidays, as date ranges: a first day and a last day (each
// unique among holidays) and a label. Dates are days since 1899-12-30 with
// the time as the fraction; a date later in the day than a holiday's last
// day value is outside it. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeJourFerie {
  uint32_t Ident;
  TDateTime DateDebut;
  TDateTime DateFin;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeJourFerie, MK_CHAMP(TypeJourFerie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeJourFerie, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeJourFerie, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeJourFerie, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeJourFerie);

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie> {
  MK_CLASSE(TXiJourFerie_Base);

 public:
  TXiJourFerie_Base();

  TIndexComparaison<TypeJourFerie>* FIndexDateDebut;  // unique
  TIndexComparaison<TypeJourFerie>* FIndexDateFin;    // unique
};

class TXiJourFerie : public TXiJourFerie_Base {
  MK_CLASSE(TXiJourFerie);

 public:
  TXiJourFerie();

  // The holiday whose days contain ADate, 0 when none.
  uint32_t NumeroJourFerieDeDate(TDateTime ADate);
  bool EstJourFerie(TDateTime ADate);
};
