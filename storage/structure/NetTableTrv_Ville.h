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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/structure/TableTrv_Ville.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetVille {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t IdentDepartement;
  Chaine CodeCommuneInsee;
};
MK_TYPEINFO_RECORD(TypeNetVille, MK_CHAMP(TypeNetVille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVille, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetVille, IdentDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVille, CodeCommuneInsee, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetVille) == 16);

#pragma pack(push, 1)
// Timetable product below 16, 86 bytes.
struct TypeNetVilleQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte3 CodeDepartement;
  TypeChaineCourte5 CodeCommuneInsee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetVilleQELAvantTarvik) == 86 && offsetof(TypeNetVilleQELAvantTarvik, Libelle) == 4 &&
              offsetof(TypeNetVilleQELAvantTarvik, CodeDepartement) == 66 &&
              offsetof(TypeNetVilleQELAvantTarvik, CodeCommuneInsee) == 74);
MK_TYPEINFO_RECORD(TypeNetVilleQELAvantTarvik, MK_CHAMP(TypeNetVilleQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVilleQELAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetVilleQELAvantTarvik, CodeDepartement, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetVilleQELAvantTarvik, CodeCommuneInsee, &TypeInfo_TypeChaineCourte5));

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
