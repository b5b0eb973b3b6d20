#pragma once
// Stored form of the exit regimes (REGIMESORTIE, in the base's main file).
// The current record is written field by field; bases below 20 of any
// product kept an older record of short strings, read only. The reserved
// empty regime (empty code) is found, or created outside server-copy mode,
// each time the table's default rows are handled.
// Layouts and examples: storage/people/format-regimes-provenances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_RegimeSortie.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetRegimeSortie(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)      \
  CHAMP(Chaine, Description, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRegimeSortie, 12);

// Every product below 20, 524 bytes.
#define MK_CHAMPS_TypeNetRegimeSortieTrvAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Copie) \
  CHAMP(TypeChaineCourte255, Description, &TypeInfo_TypeChaineCourte255, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRegimeSortieTrvAvant2000, 524);

class TNetRegimeSortie : public TNetXiTrvCopie<TypeRegimeSortie, TypeNetRegimeSortie, &TypeInfo_TypeNetRegimeSortie> {
  MK_CLASSE(TNetRegimeSortie);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetRegimeSortieTrvAvant2000 : public TNetXiTrvCopieAncien<TypeRegimeSortie, TypeNetRegimeSortieTrvAvant2000,
                                                                 &TypeInfo_TypeNetRegimeSortieTrvAvant2000> {
  MK_CLASSE(TNetRegimeSortieTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

// The reserved empty exit regime: the row whose code is empty, created
// through the exit regimes' service (empty code and description) when
// missing and not in server-copy mode; its number, 0 when there is none,
// is recorded in the table. Creation failures are swallowed.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRegimeSortie);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurRegimeSortie {
 public:
  // REGIMESORTIE, in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; bases below 20 read the older record. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
