#pragma once
// Stored form of the lateness reasons (MOTIFRETARD, file ".MOR"). The
// current record is written field by field; grades bases below 20 kept
// short strings and no origin (derived from the label while they are
// read), those below 12 no exemption flag, those below 11 an aligned
// record of single-byte strings read as raw bytes. An empty table of a
// writable base receives the thirteen predefined reasons, labelled with
// translated texts. Layouts: storage/school-life/format-motifs.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

class TNetBase;
struct TResourceString;

// The single-byte short string of capacity 28 (29 bytes).
using TypeNetMotifRetardChaineCourte28Ansi = TypeChaineCourteNAnsi<28>;
inline constexpr TChampTypeInfo TypeNetMotifRetardChaineCourte28Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetMotifRetardChaineCourte28Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetMotifRetardChaineCourte28Ansi, FCaracteres,
             &TypeInfo_CaracteresAnsi28)};
inline constexpr TTypeInfo TypeInfo_TypeNetMotifRetardChaineCourte28Ansi =
    TypeInfoRecord<TypeNetMotifRetardChaineCourte28Ansi>(u"TypeChaineCourte28Ansi",
                                                         TypeNetMotifRetardChaineCourte28Ansi_ChampsTypeInfo);

// Current record, 26 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMotifRetard(CHAMP)                                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                          \
  CHAMP(TypeOrigineCreationMotifRetard, OrigineCreation, &TypeInfo_TypeOrigineCreationMotifRetard, Ecriture) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                               \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                            \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(Boolean, Dispense, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMotifRetard, 26);

// Grades product from 12 to below 20, 81 bytes.
#define MK_CHAMPS_TypeNetMotifRetardVLMAvantTarvik(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main)      \
  CHAMP(TypeChaineCourte28, Libelle, &TypeInfo_TypeChaineCourte28, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Dispense, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifRetardVLMAvantTarvik, 81);
// Grades product from 11 to below 12, 80 bytes: no exemption flag.
#define MK_CHAMPS_TypeNetMotifRetardVLMAvant12_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main)      \
  CHAMP(TypeChaineCourte28, Libelle, &TypeInfo_TypeChaineCourte28, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifRetardVLMAvant12_0_0, 80);
// Grades product below 11 (read raw), an aligned record of 48 bytes.
#define MK_CHAMPS_TypeNetMotifRetardVLMAvant11_0_0(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(TypeChaineCourte2Ansi, Code, &TypeInfo_TypeChaineCourte2Ansi, Main)                                  \
  CHAMP(TypeNetMotifRetardChaineCourte28Ansi, Libelle, &TypeInfo_TypeNetMotifRetardChaineCourte28Ansi, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                                                           \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifRetardVLMAvant11_0_0, 48);

namespace NetTableTrv_MotifRetard {
// One predefined reason as an empty table receives it; its label is a
// translated text.
struct TypeMotifRetardParDefaut {
  const char16_t* Code;
  const TResourceString* Libelle;
};
// The thirteen predefined reasons, origin 1 to 13 in this order.
extern const TypeMotifRetardParDefaut cMotifsParDefaut[13];
}  // namespace NetTableTrv_MotifRetard

class TNetMotifRetard : public TNetXiTrvType<TypeMotifRetard, TypeNetMotifRetard, &TypeInfo_TypeNetMotifRetard> {
  MK_CLASSE(TNetMotifRetard);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMotifRetard& ANet, TypeMotifRetard& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMotifRetard& AArticle, TypeNetMotifRetard& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMotifRetardVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeMotifRetard, TypeNetMotifRetardVLMAvantTarvik,
                                                                 &TypeInfo_TypeNetMotifRetardVLMAvantTarvik> {
  MK_CLASSE(TNetMotifRetardVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifRetardVLMAvantTarvik& ANet, TypeMotifRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifRetardVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeMotifRetard, TypeNetMotifRetardVLMAvant12_0_0,
                                                                 &TypeInfo_TypeNetMotifRetardVLMAvant12_0_0> {
  MK_CLASSE(TNetMotifRetardVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifRetardVLMAvant12_0_0& ANet, TypeMotifRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifRetardVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeMotifRetard, TypeNetMotifRetardVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetMotifRetardVLMAvant11_0_0> {
  MK_CLASSE(TNetMotifRetardVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifRetardVLMAvant11_0_0& ANet, TypeMotifRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// When the table read is empty (and the base is not the copy received from
// the main server), the thirteen predefined reasons in order: a row already
// holding the origin is kept; otherwise the row of the label, or a row
// created through the reasons' service (a refusal is ignored), takes the
// origin. A table that holds rows is never completed.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMotifRetard);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurMotifRetard {
 public:
  // MOTIFRETARD, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every version of the grades product. Declares
  // the default-row manager on every run.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
