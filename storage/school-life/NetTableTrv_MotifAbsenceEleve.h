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
struct TypeNetMotifAbsenceEleve {
  uint32_t Ident;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation;
  Chaine Code;
  Chaine Libelle;
  int32_t Couleur;
  Boolean Sante;
  Boolean Recevable;
  Boolean HorsEtablissement;
  uint32_t IdentLettreType;
  Boolean Dispense;
  uint32_t IdentSMSType;
};
MK_TYPEINFO_RECORD(TypeNetMotifAbsenceEleve, MK_CHAMP(TypeNetMotifAbsenceEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, OrigineCreation, &TypeInfo_TypeOrigineCreationMotifAbsenceEleve),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Sante, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Recevable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, HorsEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, Dispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleve, IdentSMSType, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMotifAbsenceEleve) == 29);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 84 bytes.
struct TypeNetMotifAbsenceEleveVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte2 Code;
  TypeChaineCourte28 Libelle;
  int32_t Couleur;
  Boolean Sante;
  Boolean Recevable;
  Boolean HorsEtablissement;
  uint32_t IdentLettreType;
  Boolean Dispense;
  uint32_t IdentSMSType;
};
// Grades product below 11 (read raw), an aligned record of 56 bytes.
struct TypeNetMotifAbsenceEleveVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte2Ansi Code;
  TypeNetMotifAbsenceEleveChaineCourte28Ansi Libelle;
  int32_t Couleur;
  Boolean Sante;
  Boolean Recevable;
  Boolean HorsEtablissement;
  uint8_t Bourrage1;
  uint32_t IdentLettreType;
  Boolean Dispense;
  uint8_t Bourrage2[3];
  uint32_t IdentSMSType;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMotifAbsenceEleveVLMAvantTarvik) == 84 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, Code) == 4 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, Libelle) == 10 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, Couleur) == 68 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, Sante) == 72 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, IdentLettreType) == 75 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, Dispense) == 79 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvantTarvik, IdentSMSType) == 80);
static_assert(sizeof(TypeNetMotifAbsenceEleveVLMAvant11_0_0) == 56 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Code) == 4 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Libelle) == 7 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Couleur) == 36 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Sante) == 40 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, HorsEtablissement) == 42 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, IdentLettreType) == 44 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Dispense) == 48 &&
              offsetof(TypeNetMotifAbsenceEleveVLMAvant11_0_0, IdentSMSType) == 52);
MK_TYPEINFO_RECORD(TypeNetMotifAbsenceEleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Code, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte28),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Sante, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Recevable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, HorsEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, Dispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetMotifAbsenceEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Code, &TypeInfo_TypeChaineCourte2Ansi),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Libelle,
                            &TypeInfo_TypeNetMotifAbsenceEleveChaineCourte28Ansi),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Sante, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Recevable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, HorsEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Dispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetMotifAbsenceEleveVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal));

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
