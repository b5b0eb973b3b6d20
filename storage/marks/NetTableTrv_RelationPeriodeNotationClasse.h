#pragma once
// Stored form of the grading periods of the classes
// (RELATIONPERIODENOTATIONCLASSE, file ".RPC"). The class and the report
// card are required, the period is not. The grades product kept the same
// fields without the date of the council entry below 20 and below 12, and
// an aligned record without the IT-certificate closing below 11; those two
// oldest formats drop a row whose class is gone (moved to the history).
// A deletion command converts nothing.
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

class TNetBase;

// Current record, 56 bytes.
#define MK_CHAMPS_TypeNetRelationPeriodeNotationClasse(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                     \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentBulletin, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Ecriture)                   \
  CHAMP(uint8_t, Arrondi, &TypeInfo_Byte, Main)                            \
  CHAMP(Boolean, NoteCloturee, &TypeInfo_Boolean, Ecriture)                \
  CHAMP(Boolean, AppCloturee, &TypeInfo_Boolean, Ecriture)                 \
  CHAMP(Boolean, B2ICloture, &TypeInfo_Boolean, Ecriture)                  \
  CHAMP(TDateTime, DateClotureVS, &TypeInfo_TDateTime, Ecriture)           \
  CHAMP(TDateTime, DatePublicationReleve, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(TDateTime, DatePublicationBulletin, &TypeInfo_TDateTime, Ecriture) \
  CHAMP(Boolean, BulletinPublie, &TypeInfo_Boolean, Ecriture)              \
  CHAMP(Boolean, RelevePublie, &TypeInfo_Boolean, Ecriture)                \
  CHAMP(TDateTime, DateConseilSaisie, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeNotationClasse, 56);
// Grades product below 20, 48 bytes: the same without DateConseilSaisie.
#define MK_CHAMPS_TypeNetRelationPeriodeNotationClasseAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentBulletin, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                     \
  CHAMP(uint8_t, Arrondi, &TypeInfo_Byte, Main)                          \
  CHAMP(Boolean, NoteCloturee, &TypeInfo_Boolean, Main)                  \
  CHAMP(Boolean, AppCloturee, &TypeInfo_Boolean, Main)                   \
  CHAMP(Boolean, B2ICloture, &TypeInfo_Boolean, Main)                    \
  CHAMP(TDateTime, DateClotureVS, &TypeInfo_TDateTime, Main)             \
  CHAMP(TDateTime, DatePublicationReleve, &TypeInfo_TDateTime, Main)     \
  CHAMP(TDateTime, DatePublicationBulletin, &TypeInfo_TDateTime, Main)   \
  CHAMP(Boolean, BulletinPublie, &TypeInfo_Boolean, Main)                \
  CHAMP(Boolean, RelevePublie, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeNotationClasseAvantTarvik, 48);
// Grades product below 11: an aligned record of 56 bytes read raw.
#define MK_CHAMPS_TypeNetRelationPeriodeClasseVLMAvant11_0_0(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentBulletin, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Copie)                   \
  CHAMP(uint8_t, Arrondi, &TypeInfo_Byte, Main)                         \
  CHAMP(Boolean, NoteCloturee, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, AppCloturee, &TypeInfo_Boolean, Copie)                 \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)               \
  CHAMP(TDateTime, DateClotureVS, &TypeInfo_TDateTime, Copie)           \
  CHAMP(TDateTime, DatePublicationReleve, &TypeInfo_TDateTime, Copie)   \
  CHAMP(TDateTime, DatePublicationBulletin, &TypeInfo_TDateTime, Copie) \
  CHAMP(Boolean, BulletinPublie, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, RelevePublie, &TypeInfo_Boolean, Copie)                \
  CHAMP(uint8_t[6], Bourrage2, &TypeInfo_Octets6, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeClasseVLMAvant11_0_0, 56);
// Grades product below 12: the layout of below 20.
using TypeNetRelationPeriodeClasseVLMAvant12_0_0 = TypeNetRelationPeriodeNotationClasseAvantTarvik;

// Every field both ways; a rounding byte beyond its enumeration is reported
// and read as the first value.
class TNetRelationPeriodeNotationClasse
    : public TNetXiTrvType<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeNotationClasse,
                           &TypeInfo_TypeNetRelationPeriodeNotationClasse> {
  MK_CLASSE(TNetRelationPeriodeNotationClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeNotationClasse& ANet,
                          TypeRelationPeriodeNotationClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPeriodeNotationClasse& AArticle,
                        TypeNetRelationPeriodeNotationClasse& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// DateConseilSaisie keeps the value of a new row.
class TNetRelationPeriodeClasseVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeNotationClasseAvantTarvik,
                                 &TypeInfo_TypeNetRelationPeriodeNotationClasseAvantTarvik> {
  MK_CLASSE(TNetRelationPeriodeClasseVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeNotationClasseAvantTarvik& ANet,
                          TypeRelationPeriodeNotationClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 20; a row whose class cannot be found raises the record's
// deserialisation error "RelationPeriodeClasse référençant une classe
// invalide (historique ?)": it is reported and not inserted.
class TNetRelationPeriodeClasseVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeClasseVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationPeriodeNotationClasseAvantTarvik> {
  MK_CLASSE(TNetRelationPeriodeClasseVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeClasseVLMAvant12_0_0& ANet,
                          TypeRelationPeriodeNotationClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 12; B2ICloture keeps the value of a new row as well.
class TNetRelationPeriodeClasseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeClasseVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationPeriodeClasseVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationPeriodeClasseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeClasseVLMAvant11_0_0& ANet,
                          TypeRelationPeriodeNotationClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationPeriodeNotationClasse {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product (older formats below 11, 12
  // and 20).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
