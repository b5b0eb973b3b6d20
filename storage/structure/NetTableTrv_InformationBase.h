#pragma once
// Stored form of the history of the base: creation, conversions and imports
// (INFORMATIONBASE, file ".IBA"), every field copied both ways. Grades bases
// below 20 kept only the origin of each line and a code: the code becomes
// the operation (or, for a conversion, the version of the base converted),
// and a code marked "-1:" a failed operation. Layouts:
// storage/communication/format-entete-informationbase.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_InformationBase.h"

class TNetBase;

// Where a line of an old history came from.
enum class TypeGenreProvenance : uint8_t {
  DepuisViramel,
  DepuisGEP,
  DepuisQeL,
  DepuisAncienFormat,
  DepuisAutre,
  DepuisGK,
  DepuisSconet,
  DepuisStsWeb,
};

// The typed form counts each text 4 bytes; the 2 bytes by which the
// documented 70 exceed these 68 are the in-memory alignment of the
// application record after its two one-byte fields, which the typed form
// does not write.
#define MK_CHAMPS_TypeNetInformationBase(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                                        \
  CHAMP(uint8_t, Operation, &TypeInfo_Byte, Main)                                           \
  CHAMP(uint8_t, ResultatOperation, &TypeInfo_Byte, Main)                                   \
  CHAMP(Chaine, ComplementInfo, &TypeInfo_String, Copie)                                    \
  CHAMP(TypeInfoBaseApplication, ApplicationInfo, &TypeInfo_TypeInfoBaseApplication, Copie) \
  CHAMP(TypeInfoBaseVersion, BaseInfo, &TypeInfo_TypeInfoBaseVersion, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInformationBase, 70 - 2);
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInformationBase) == 70 - 2);

// The single-byte short string of capacity 18 of the grades product below 11.
using TypeNetInformationBaseCodeImportAnsi = TypeChaineCourteNAnsi<18>;
inline constexpr TChampTypeInfo TypeNetInformationBaseCodeImportAnsi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetInformationBaseCodeImportAnsi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetInformationBaseCodeImportAnsi, FCaracteres, &TypeInfo_CaracteresAnsi18)};
inline constexpr TTypeInfo TypeInfo_TypeNetInformationBaseCodeImportAnsi =
    TypeInfoRecord<TypeNetInformationBaseCodeImportAnsi>(u"TypeChaineCourte18Ansi",
                                                         TypeNetInformationBaseCodeImportAnsi_ChampsTypeInfo);

#define MK_CHAMPS_TypeNetInformationBaseVLMAvantTarvik(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint8_t, ProvenanceInfo, &TypeInfo_Byte, Main)                      \
  CHAMP(TypeChaineCourte12, CodeImport, &TypeInfo_TypeChaineCourte12, Main) \
  CHAMP(uint8_t, Remplissage, &TypeInfo_Byte, Main)                         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInformationBaseVLMAvantTarvik, 40);
#define MK_CHAMPS_TypeNetInformationBaseVLMAvant11_0_0(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                              \
  CHAMP(uint8_t, ProvenanceInfo, &TypeInfo_Byte, Main)                                                          \
  CHAMP(TypeNetInformationBaseCodeImportAnsi, CodeImport, &TypeInfo_TypeNetInformationBaseCodeImportAnsi, Main) \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInformationBaseVLMAvant11_0_0, 32);

namespace NetTableTrv_InformationBase {
// The line of an old history from its origin and code (APROVENANCE is the
// stored byte; an origin the program does not know gives IBO_NonDefini).
void ConvertirCodeImport(uint32_t AIdent, TDateTime ADate, uint8_t AProvenance, const Chaine& ACode,
                         TypeInformationBase& AArticle);
}  // namespace NetTableTrv_InformationBase

class TNetInformationBase
    : public TNetXiTrvType<TypeInformationBase, TypeNetInformationBase, &TypeInfo_TypeNetInformationBase> {
  MK_CLASSE(TNetInformationBase);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInformationBase& ANet, TypeInformationBase& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInformationBase& AArticle, TypeNetInformationBase& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInformationBaseVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeInformationBase, TypeNetInformationBaseVLMAvantTarvik,
                                 &TypeInfo_TypeNetInformationBaseVLMAvantTarvik> {
  MK_CLASSE(TNetInformationBaseVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInformationBaseVLMAvantTarvik& ANet, TypeInformationBase& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInformationBaseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInformationBase, TypeNetInformationBaseVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInformationBaseVLMAvant11_0_0> {
  MK_CLASSE(TNetInformationBaseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInformationBaseVLMAvant11_0_0& ANet, TypeInformationBase& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInformationBase {
 public:
  // ".IBA", stored from 20.0.0.0 in the integrated base and the timetable
  // product, in every version of the others (grades bases below 11 and below
  // 20: their old forms).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
