#pragma once
// Stored form of the trades (METIER, always in the base's single file):
// ident and label, from 20.0.0.0 in every product. Layouts:
// storage/internships/format-entreprises.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_Metier.h"

class TNetBase;

// 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetMetier(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMetier, 8);

class TNetMetier : public TNetXiTrvCopie<TypeMetier, TypeNetMetier, &TypeInfo_TypeNetMetier> {
  MK_CLASSE(TNetMetier);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurMetier {
 public:
  // METIER in the single file, from 20.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
