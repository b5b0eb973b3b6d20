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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationPeriodeNotationEleve(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMention, &TypeInfo_Cardinal, Main)         \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationPeriodeNotationEleve, 20);

// Grades product below 20, 528 bytes read raw.
#define MK_CHAMPS_TypeNetRelationPeriodeEleveVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentMention, &TypeInfo_Cardinal, Main)          \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeEleveVLMAvantTarvik, 528);
// Grades product below 11, 272 bytes read raw.
#define MK_CHAMPS_TypeNetRelationPeriodeEleveVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentMention, &TypeInfo_Cardinal, Main)          \
  CHAMP(TypeChaineCourte255Ansi, Commentaire, &TypeInfo_TypeChaineCourte255Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeEleveVLMAvant11_0_0, 272);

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
