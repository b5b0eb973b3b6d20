#pragma once
// The previous school years: a label, unique in the table (without regard
// to case), and the first and last days of the year. No restriction, no
// built-in row. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeAnneePrecedente {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
MK_TYPEINFO_RECORD(TypeAnneePrecedente, MK_CHAMP(TypeAnneePrecedente, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAnneePrecedente, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeAnneePrecedente, PremiereDate, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAnneePrecedente, DerniereDate, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeAnneePrecedente);

class TXiAnneePrecedente_Base : public TXiClientServeur<TypeAnneePrecedente> {
  MK_CLASSE(TXiAnneePrecedente_Base);

 public:
  TXiAnneePrecedente_Base();

  // Every previous year, in label order.
  void NumerosParLibelle(TCardinalDynArray& ANumeros);

  TIndexComparaison<TypeAnneePrecedente>* FIndexLibelle;  // unique
};

class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
  MK_CLASSE(TXiAnneePrecedente);

 public:
  TXiAnneePrecedente();
};
