#pragma once
// Stored form of the teachers' offline grade-book bases and their import and
// export counters (BASESPROFESSEURS, file ".BAP"): the teacher by ident
// (required), the generation, the way the base travels, and for the import
// and the export the counts, the date and who ran it. The grades product
// kept the executor's name in a short string below 20 (single-byte, in an
// aligned record, below 11), read only.
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"

class TNetBase;

// Current record, 69 bytes as stored (each executor's name counts 4).
#define MK_CHAMPS_TypeNetBasesProfesseurs(CHAMP)                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                              \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, NoGeneration, &TypeInfo_Cardinal, Ecriture)                       \
  CHAMP(uint8_t, Vecteur, &TypeInfo_Byte, Ecriture) /* TypeVecteurBaseProfesseur */ \
  CHAMP(TypeTableauInfosRecuperees, InfosRecuperees, &TypeInfo_TypeTableauInfosRecuperees, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetBasesProfesseurs, 125);
// Each element of the array counts 28 (its executor's name 4).
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNbInfosRecuperees) == 28 &&
              TailleEnregistrementStocke(TypeInfo_TypeNetBasesProfesseurs) -
                      TailleEnregistrementStocke(TypeInfo_TypeTableauInfosRecuperees) +
                      2 * TailleEnregistrementStocke(TypeInfo_TypeNbInfosRecuperees) ==
                  69);

#pragma pack(push, 1)
// One import or export of the grades product below 11: 56 bytes.
#define MK_CHAMPS_TypeNetNbInfosRecupereesVLMAvant11(CHAMP)                           \
  CHAMP(uint32_t, NbDevoirs, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(uint32_t, NbNotes, &TypeInfo_Cardinal, Copie)                                  \
  CHAMP(uint32_t, NbAppreciations, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(uint32_t, NbOrientationsEleve, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                                   \
  CHAMP(TypeChaineCourte30Ansi, NomExecuteur, &TypeInfo_TypeChaineCourte30Ansi, Copie) \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNbInfosRecupereesVLMAvant11, 56);
// The same below 20: 86 bytes.
#define MK_CHAMPS_TypeNetNbInfosRecupereesVLMAvantTarvik(CHAMP)  \
  CHAMP(uint32_t, NbDevoirs, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, NbNotes, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, NbAppreciations, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint32_t, NbOrientationsEleve, &TypeInfo_Cardinal, Copie) \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)              \
  CHAMP(TypeChaineCourte30, NomExecuteur, &TypeInfo_TypeChaineCourte30, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNbInfosRecupereesVLMAvantTarvik, 86);
// The imports and exports of the two older records.
inline constexpr TTypeInfo TypeInfo_TypeNetBasesProfesseursVLMAvant11_0_0_Infos =
    TypeInfoTableauStatique<TypeNetNbInfosRecupereesVLMAvant11[2]>(
        u"array[0..1] of TypeNetNbInfosRecupereesVLMAvant11", &TypeInfo_TypeNetNbInfosRecupereesVLMAvant11, nullptr);
inline constexpr TTypeInfo TypeInfo_TypeNetBasesProfesseursVLMAvantTarvik_Infos =
    TypeInfoTableauStatique<TypeNetNbInfosRecupereesVLMAvantTarvik[2]>(
        u"array[0..1] of TypeNetNbInfosRecupereesVLMAvantTarvik", &TypeInfo_TypeNetNbInfosRecupereesVLMAvantTarvik,
        nullptr);
// The fields every older record starts with.
#define MK_CHAMPS_NetBasesProfesseursDebut(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, NoGeneration, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint8_t, Vecteur, &TypeInfo_Byte, Main)
// Grades product below 11 (read raw), 128 bytes.
#define MK_CHAMPS_TypeNetBasesProfesseursVLMAvant11_0_0(CHAMP)  \
  MK_CHAMPS_NetBasesProfesseursDebut(CHAMP)                     \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)        \
  CHAMP(TypeNetNbInfosRecupereesVLMAvant11[2], InfosRecuperees, \
        &TypeInfo_TypeNetBasesProfesseursVLMAvant11_0_0_Infos, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetBasesProfesseursVLMAvant11_0_0, 128);
// Grades product from 11 to below 20, 185 bytes.
#define MK_CHAMPS_TypeNetBasesProfesseursVLMAvantTarvik(CHAMP)      \
  MK_CHAMPS_NetBasesProfesseursDebut(CHAMP)                         \
  CHAMP(TypeNetNbInfosRecupereesVLMAvantTarvik[2], InfosRecuperees, \
        &TypeInfo_TypeNetBasesProfesseursVLMAvantTarvik_Infos, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetBasesProfesseursVLMAvantTarvik, 185);
#pragma pack(pop)

class TNetBasesProfesseurs
    : public TNetXiTrvType<TypeBasesProfesseurs, TypeNetBasesProfesseurs, &TypeInfo_TypeNetBasesProfesseurs> {
  MK_CLASSE(TNetBasesProfesseurs);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A way of travel the enumeration lacks reads as none and is reported.
  void ConvertirDepuisNet(const TypeNetBasesProfesseurs& ANet, TypeBasesProfesseurs& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeBasesProfesseurs& AArticle, TypeNetBasesProfesseurs& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetBasesProfesseursVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeBasesProfesseurs, TypeNetBasesProfesseursVLMAvantTarvik,
                                 &TypeInfo_TypeNetBasesProfesseursVLMAvantTarvik> {
  MK_CLASSE(TNetBasesProfesseursVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBasesProfesseursVLMAvantTarvik& ANet, TypeBasesProfesseurs& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetBasesProfesseursVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeBasesProfesseurs, TypeNetBasesProfesseursVLMAvant11_0_0,
                                 &TypeInfo_TypeNetBasesProfesseursVLMAvant11_0_0> {
  MK_CLASSE(TNetBasesProfesseursVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBasesProfesseursVLMAvant11_0_0& ANet, TypeBasesProfesseurs& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurBasesProfesseurs {
 public:
  // From 20.0.0.0 in the integrated base and the timetable product, in
  // every version of the grades product (its own records below 11 and below
  // 20); no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
