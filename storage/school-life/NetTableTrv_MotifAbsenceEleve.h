#pragma once
// Stored form of the pupils' absence reasons (MOTIFABSENCEELEVE, file
// ".MOS"). The current record is written field by field; grades bases
// below 20 kept short strings and no origin (derived from the label while
// they are read), those below 11 an aligned record of single-byte strings
// read as raw bytes. An empty table of a writable base receives the
// eighteen predefined reasons. Layouts: storage/school-life/format-motifs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

class TNetBase;

// The single-byte short string of capacity 28 (29 bytes).
using TypeNetMotifAbsenceEleveChaineCourte28Ansi = TypeChaineCourteNAnsi<28>;
static_assert(sizeof(TypeNetMotifAbsenceEleveChaineCourte28Ansi) == 29);
inline constexpr TChampTypeInfo TypeNetMotifAbsenceEleveChaineCourte28Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetMotifAbsenceEleveChaineCourte28Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetMotifAbsenceEleveChaineCourte28Ansi, FCaracteres, &TypeInfo_CaracteresAnsi28)};
inline constexpr TTypeInfo TypeInfo_TypeNetMotifAbsenceEleveChaineCourte28Ansi =
    TypeInfoRecord<TypeNetMotifAbsenceEleveChaineCourte28Ansi>(
        u"TypeChaineCourte28Ansi", TypeNetMotifAbsenceEleveChaineCourte28Ansi_ChampsTypeInfo);

// Current record, 29 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMotifAbsenceEleve(CHAMP)                                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(TypeOrigineCreationMotifAbsenceEleve, OrigineCreation, &TypeInfo_TypeOrigineCreationMotifAbsenceEleve, \
        Ecriture)                                                                                              \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                                 \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                              \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                            \
  CHAMP(Boolean, Sante, &TypeInfo_Boolean, Copie)                                                              \
  CHAMP(Boolean, Recevable, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, HorsEtablissement, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(Boolean, Dispense, &TypeInfo_Boolean, Copie)                                                           \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMotifAbsenceEleve, 29);

// Grades product from 11 to below 20, 84 bytes.
#define MK_CHAMPS_TypeNetMotifAbsenceEleveVLMAvantTarvik(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main)      \
  CHAMP(TypeChaineCourte28, Libelle, &TypeInfo_TypeChaineCourte28, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                       \
  CHAMP(Boolean, Sante, &TypeInfo_Boolean, Main)                         \
  CHAMP(Boolean, Recevable, &TypeInfo_Boolean, Main)                     \
  CHAMP(Boolean, HorsEtablissement, &TypeInfo_Boolean, Main)             \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, Dispense, &TypeInfo_Boolean, Main)                      \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifAbsenceEleveVLMAvantTarvik, 84);
// Grades product below 11 (read raw), an aligned record of 56 bytes.
#define MK_CHAMPS_TypeNetMotifAbsenceEleveVLMAvant11_0_0(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(TypeChaineCourte2Ansi, Code, &TypeInfo_TypeChaineCourte2Ansi, Main)                                        \
  CHAMP(TypeNetMotifAbsenceEleveChaineCourte28Ansi, Libelle, &TypeInfo_TypeNetMotifAbsenceEleveChaineCourte28Ansi, \
        Main)                                                                                                      \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                                                                 \
  CHAMP(Boolean, Sante, &TypeInfo_Boolean, Main)                                                                   \
  CHAMP(Boolean, Recevable, &TypeInfo_Boolean, Main)                                                               \
  CHAMP(Boolean, HorsEtablissement, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                                                                \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(Boolean, Dispense, &TypeInfo_Boolean, Main)                                                                \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)                                                          \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifAbsenceEleveVLMAvant11_0_0, 56);

namespace NetTableTrv_MotifAbsenceEleve {
// One predefined reason as an empty table receives it.
struct TypeMotifAbsenceEleveParDefaut {
  const char16_t* Code;
  const char16_t* Libelle;
};
// The eighteen predefined reasons, origin 1 to 18 in this order; their
// labels are fixed texts.
extern const TypeMotifAbsenceEleveParDefaut cMotifsParDefaut[18];
// The colours given in turn to the default rows (TColor, red in the lowest
// byte); row i takes colour i mod 12.
extern const int32_t cCouleursParDefaut[12];
}  // namespace NetTableTrv_MotifAbsenceEleve

class TNetMotifAbsenceEleve
    : public TNetXiTrvType<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleve, &TypeInfo_TypeNetMotifAbsenceEleve> {
  MK_CLASSE(TNetMotifAbsenceEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceEleve& ANet, TypeMotifAbsenceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMotifAbsenceEleve& AArticle, TypeNetMotifAbsenceEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMotifAbsenceEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetMotifAbsenceEleveVLMAvantTarvik> {
  MK_CLASSE(TNetMotifAbsenceEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceEleveVLMAvantTarvik& ANet, TypeMotifAbsenceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifAbsenceEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMotifAbsenceEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetMotifAbsenceEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceEleveVLMAvant11_0_0& ANet, TypeMotifAbsenceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// When the table read is empty (and the base is not the copy received from
// the main server), the eighteen predefined reasons in order: a row already
// holding the origin is kept, a row of the label takes the origin, else the
// row is created through the reasons' service (a refusal skips it). A table
// that holds rows is never completed.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceEleve);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurMotifAbsenceEleve {
 public:
  // MOTIFABSENCEELEVE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every version of the grades product. Declares
  // the default-row manager on every run.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
