#pragma once
// The canteen meals published on the web: one row per day and meal time (the
// day at 0 h for the midday meal, the day plus 0.5 for the evening meal).
// Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeInternetRepas {
  uint32_t Ident;
  TDateTime Date;
  Chaine Nom;
  Boolean Publie;
};
MK_TYPEINFO_RECORD(TypeInternetRepas, MK_CHAMP(TypeInternetRepas, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRepas, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetRepas, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeInternetRepas, Publie, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInternetRepas);

class TXiInternetRepas_Base : public TXiClientServeur<TypeInternetRepas> {
  MK_CLASSE(TXiInternetRepas_Base);

 public:
  TXiInternetRepas_Base();

  TIndexComparaison<TypeInternetRepas>* FIndexDate;  // unique
};

class TXiInternetRepas : public TXiInternetRepas_Base {
  MK_CLASSE(TXiInternetRepas);

 public:
  TXiInternetRepas();

  // The meal whose date-time is exactly ADate, 0 when none.
  uint32_t NumeroRepasDeDate(TDateTime ADate);
};
