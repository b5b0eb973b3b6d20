#pragma once
// Stored form of the insurance companies (COMPAGNIEASSURANCE, in the base's
// main file): one record, written field by field, in every base from 20.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"

class TNetBase;

// 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCompagnieAssurance(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCompagnieAssurance, 8);

class TNetCompagnieAssurance
    : public TNetXiTrvCopie<TypeCompagnieAssurance, TypeNetCompagnieAssurance, &TypeInfo_TypeNetCompagnieAssurance> {
  MK_CLASSE(TNetCompagnieAssurance);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurCompagnieAssurance {
 public:
  // COMPAGNIEASSURANCE, stored from 20.0.0.0 in every product kind.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
