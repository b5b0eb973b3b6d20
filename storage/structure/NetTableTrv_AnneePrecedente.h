#pragma once
// Stored form of the previous school years (ANNEEPRECEDENTE, in the base's
// main file), stored from 20.0.0.0 in every product. One format, written
// field by field. Layouts and examples:
// storage/school-life/format-infirmerie-personnel-previsionnel.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"

class TNetBase;

// Current record, 24 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetAnneePrecedente(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)            \
  CHAMP(TDateTime, PremiereDate, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DerniereDate, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAnneePrecedente, 24);

class TNetAnneePrecedente
    : public TNetXiTrvCopie<TypeAnneePrecedente, TypeNetAnneePrecedente, &TypeInfo_TypeNetAnneePrecedente> {
  MK_CLASSE(TNetAnneePrecedente);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurAnneePrecedente {
 public:
  // In the main file; stored from 20.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
