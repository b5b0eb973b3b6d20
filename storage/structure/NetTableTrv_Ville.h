#pragma once
// Stored form of the towns (VILLE, in the base's main file). The current
// record is written field by field and refers to its department by ident;
// the timetable product below 16 kept the department's code instead, and
// reading that form finds the department by its code, creating it through
// the departments' service when no department holds the code.
// Layouts and examples: storage/structure/format-pays-villes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/structure/TableTrv_Ville.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetVille(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)             \
  CHAMP(uint32_t, IdentDepartement, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, CodeCommuneInsee, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetVille, 16);

// Timetable product below 16, 86 bytes.
#define MK_CHAMPS_TypeNetVilleQELAvantTarvik(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Copie)      \
  CHAMP(TypeChaineCourte3, CodeDepartement, &TypeInfo_TypeChaineCourte3, Main) \
  CHAMP(TypeChaineCourte5, CodeCommuneInsee, &TypeInfo_TypeChaineCourte5, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetVilleQELAvantTarvik, 86);

// The department is an optional reference to the departments table.
class TNetVille : public TNetXiTrvType<TypeVille, TypeNetVille, &TypeInfo_TypeNetVille> {
  MK_CLASSE(TNetVille);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetVille& ANet, TypeVille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeVille& AArticle, TypeNetVille& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The department of the stored code (normalised: trimmed, upper case, a
// numeric code padded with 0 to three characters). A code that no live
// department holds creates one (the normalised code, the stored text as its
// label) through the departments' service; a failure of that creation is
// not caught here and ends the reading of the base file. An empty code gives
// no department and creates nothing.
class TNetVilleQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeVille, TypeNetVilleQELAvantTarvik, &TypeInfo_TypeNetVilleQELAvantTarvik> {
  MK_CLASSE(TNetVilleQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetVilleQELAvantTarvik& ANet, TypeVille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurVille {
 public:
  // VILLE, in the main file, stored from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product and in every version of the others;
  // the timetable product below 16 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
