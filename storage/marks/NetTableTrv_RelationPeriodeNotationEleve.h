#pragma once
// Stored form of the grading periods of the pupils (their mention and the
// comment of the period; RELATIONPERIODENOTATIONELEVE, file ".RPE"). The
// period, the pupil and the mention are required. The grades product kept
// the comment in a short string below 20 (a single-byte one below 11).
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
struct TypeNetRelationPeriodeNotationEleve {
  uint32_t Ident;
  uint32_t IdentPeriodeNotation;
  uint32_t IdentEleve;
  uint32_t IdentMention;
  Chaine Commentaire;
};
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeNotationEleve,
                   MK_CHAMP(TypeNetRelationPeriodeNotationEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationEleve, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationEleve, IdentMention, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationEleve, Commentaire, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationPeriodeNotationEleve) == 20);

#pragma pack(push, 1)
// Grades product below 20, 528 bytes read raw.
struct TypeNetRelationPeriodeEleveVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentPeriodeNotation;
  uint32_t IdentEleve;
  uint32_t IdentMention;
  TypeChaineCourte255 Commentaire;
};
// Grades product below 11, 272 bytes read raw.
struct TypeNetRelationPeriodeEleveVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentPeriode;
  uint32_t IdentEleve;
  uint32_t IdentMention;
  TypeChaineCourte255Ansi Commentaire;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationPeriodeEleveVLMAvantTarvik) == 528 &&
              offsetof(TypeNetRelationPeriodeEleveVLMAvantTarvik, Commentaire) == 16);
static_assert(sizeof(TypeNetRelationPeriodeEleveVLMAvant11_0_0) == 272 &&
              offsetof(TypeNetRelationPeriodeEleveVLMAvant11_0_0, Commentaire) == 16);
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeEleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvantTarvik, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvantTarvik, IdentMention, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvantTarvik, Commentaire, &TypeInfo_TypeChaineCourte255));
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvant11_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvant11_0_0, IdentMention, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeEleveVLMAvant11_0_0, Commentaire,
                            &TypeInfo_TypeChaineCourte255Ansi));

class TNetRelationPeriodeNotationEleve
    : public TNetXiTrvType<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeNotationEleve,
                           &TypeInfo_TypeNetRelationPeriodeNotationEleve> {
  MK_CLASSE(TNetRelationPeriodeNotationEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeNotationEleve& ANet, TypeRelationPeriodeNotationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPeriodeNotationEleve& AArticle, TypeNetRelationPeriodeNotationEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// A stored comment longer than its capacity aborts the read of the file.
class TNetRelationPeriodeEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationPeriodeEleveVLMAvantTarvik> {
  MK_CLASSE(TNetRelationPeriodeEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeEleveVLMAvantTarvik& ANet,
                          TypeRelationPeriodeNotationEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The comment comes from code page 1252.
class TNetRelationPeriodeEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationPeriodeEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationPeriodeEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeEleveVLMAvant11_0_0& ANet,
                          TypeRelationPeriodeNotationEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationPeriodeNotationEleve {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // from 10.0.0.0 in the grades product (older formats below 11 and 20).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
