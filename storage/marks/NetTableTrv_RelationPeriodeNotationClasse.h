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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 56 bytes.
struct TypeNetRelationPeriodeNotationClasse {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentPeriodeNotation;
  uint32_t IdentBulletin;
  uint16_t Coefficient;
  uint8_t Arrondi;
  Boolean NoteCloturee;
  Boolean AppCloturee;
  Boolean B2ICloture;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  Boolean BulletinPublie;
  Boolean RelevePublie;
  TDateTime DateConseilSaisie;
};
// Grades product below 20, 48 bytes: the same without DateConseilSaisie.
struct TypeNetRelationPeriodeNotationClasseAvantTarvik {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentPeriodeNotation;
  uint32_t IdentBulletin;
  uint16_t Coefficient;
  uint8_t Arrondi;
  Boolean NoteCloturee;
  Boolean AppCloturee;
  Boolean B2ICloture;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  Boolean BulletinPublie;
  Boolean RelevePublie;
};
// Grades product below 11: an aligned record of 56 bytes read raw.
struct TypeNetRelationPeriodeClasseVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  uint32_t IdentBulletin;
  uint16_t Coefficient;
  uint8_t Arrondi;
  Boolean NoteCloturee;
  Boolean AppCloturee;
  uint8_t Bourrage1[3];
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  Boolean BulletinPublie;
  Boolean RelevePublie;
  uint8_t Bourrage2[6];
};
#pragma pack(pop)
// Grades product below 12: the layout of below 20.
using TypeNetRelationPeriodeClasseVLMAvant12_0_0 = TypeNetRelationPeriodeNotationClasseAvantTarvik;

static_assert(sizeof(TypeNetRelationPeriodeNotationClasse) == 56 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, Coefficient) == 16 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, Arrondi) == 18 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, B2ICloture) == 21 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, DateClotureVS) == 22 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, DatePublicationReleve) == 30 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, DatePublicationBulletin) == 38 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, BulletinPublie) == 46 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, RelevePublie) == 47 &&
              offsetof(TypeNetRelationPeriodeNotationClasse, DateConseilSaisie) == 48);
static_assert(sizeof(TypeNetRelationPeriodeNotationClasseAvantTarvik) == 48 &&
              offsetof(TypeNetRelationPeriodeNotationClasseAvantTarvik, RelevePublie) == 47);
static_assert(sizeof(TypeNetRelationPeriodeClasseVLMAvant11_0_0) == 56 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, AppCloturee) == 20 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DateClotureVS) == 24 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DatePublicationReleve) == 32 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DatePublicationBulletin) == 40 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, BulletinPublie) == 48 &&
              offsetof(TypeNetRelationPeriodeClasseVLMAvant11_0_0, RelevePublie) == 49);

MK_TYPEINFO_RECORD(TypeNetRelationPeriodeNotationClasse,
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, IdentBulletin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, Arrondi, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, NoteCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, AppCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, B2ICloture, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, DateClotureVS, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, DatePublicationReleve, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, DatePublicationBulletin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, BulletinPublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, RelevePublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasse, DateConseilSaisie, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeNotationClasseAvantTarvik,
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, IdentPeriodeNotation,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, IdentBulletin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, Arrondi, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, NoteCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, AppCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, B2ICloture, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, DateClotureVS, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, DatePublicationReleve,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, DatePublicationBulletin,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, BulletinPublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeNotationClasseAvantTarvik, RelevePublie, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeClasseVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, IdentBulletin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, Arrondi, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, NoteCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, AppCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, Bourrage1,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DateClotureVS, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DatePublicationReleve, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, DatePublicationBulletin,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, BulletinPublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, RelevePublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPeriodeClasseVLMAvant11_0_0, Bourrage2,
                            &TypeInfo_Octets6));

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
