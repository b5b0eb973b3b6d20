#pragma once
// The constants of the imported timetable structure: weeks per year, the
// meal sequence and the sequences of the day (25 slots). Nothing keeps the
// table to one row. Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeSequenceEtDuree {
  uint32_t HeureDebut;
  uint32_t Duree;
};
MK_TYPEINFO_RECORD(TypeSequenceEtDuree, MK_CHAMP(TypeSequenceEtDuree, HeureDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSequenceEtDuree, Duree, &TypeInfo_Cardinal));

using TypeSequencesEtDurees = std::array<TypeSequenceEtDuree, 25>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeSequencesEtDurees, &TypeInfo_TypeSequenceEtDuree, nullptr);

struct TypeConstanteGEP {
  uint32_t Ident;
  uint32_t NombreSemainesAnnuelles;
  uint32_t DebutSequenceRepas;
  uint32_t DureeSequenceRepas;
  TypeSequencesEtDurees SequenceEtDuree;
};
MK_TYPEINFO_RECORD(TypeConstanteGEP, MK_CHAMP(TypeConstanteGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConstanteGEP, NombreSemainesAnnuelles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConstanteGEP, DebutSequenceRepas, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConstanteGEP, DureeSequenceRepas, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConstanteGEP, SequenceEtDuree, &TypeInfo_TypeSequencesEtDurees));
MK_DECLARER_ARTICLE(TypeConstanteGEP);

class TXiConstanteGEP_Base : public TXiClientServeur<TypeConstanteGEP> {
  MK_CLASSE(TXiConstanteGEP_Base);

 public:
  TXiConstanteGEP_Base();
};

class TXiConstanteGEP : public TXiConstanteGEP_Base {
  MK_CLASSE(TXiConstanteGEP);

 public:
  TXiConstanteGEP();
};
