#pragma once
// Stored form of the competences of the competence reference (COMPETENCE,
// file ".COP"). The current record is written field by field; bases below
// 21 kept no LPC identifier, the timetable product below 20 a step ident
// (not read), the grades product 11 an optional flag (not read). The grades
// product below 11 kept the label in its old texts table and no identifier:
// the identifier is found from the label in the fixed list of the labels of
// that time, and a label outside it stops the reading of the base.
// Layouts and examples: storage/marks/format-competences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Competence.h"

class TNetBase;

namespace NetTableTrv_Competence {
inline constexpr char16_t cConvertisseurLibelleCompetence[] = u"CompetenceAvantVlm11";
}

// Current record, 29 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetCompetence(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentElementPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                           \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                           \
  CHAMP(Chaine, IdCompetence, &TypeInfo_String, Copie)                      \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Chaine, IdLPC, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCompetence, 29);

// Every product below 21 (but the older forms below), 25 bytes.
#define MK_CHAMPS_TypeNetCompetenceAvant21(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentElementPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                           \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                           \
  CHAMP(Chaine, IdCompetence, &TypeInfo_String, Copie)                      \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCompetenceAvant21, 25);

// Timetable product below 20, 28 bytes.
#define MK_CHAMPS_TypeNetCompetenceQELAvant20_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentElementPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                    \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                           \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                           \
  CHAMP(Chaine, IdCompetence, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCompetenceQELAvant20_0_0, 28);

// Grades product 11, 25 bytes.
#define MK_CHAMPS_TypeNetCompetenceVLMAvant12_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentElementPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                           \
  CHAMP(Chaine, CodeReference, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                           \
  CHAMP(Chaine, IDCompetence, &TypeInfo_String, Main)                       \
  CHAMP(Boolean, Optionnel, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetCompetenceVLMAvant12_0_0, 25);

// Grades product below 11, 28 bytes read raw; CodeReference is a length byte
// and up to 11 characters of code page 1252, the label the ident of a row of
// the old texts table.
#define MK_CHAMPS_TypeNetCompetenceVLMAvant11_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentElementPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                           \
  CHAMP(uint8_t[12], CodeReference, &TypeInfo_Octets12, Main)               \
  CHAMP(uint32_t, IdentLibelle, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCompetenceVLMAvant11_0_0, 28);

// The identifiers of the 79 competence labels of the grades bases below 11:
// the 19 language items L1 to L19, the 60 computer-skills items 23 to 82.
// Owned by the base's converter dictionary, which only looks it up.
class TConvertisseurLibelleCompetence : public TObject {
  MK_CLASSE(TConvertisseurLibelleCompetence);

 public:
  TConvertisseurLibelleCompetence();
  // The identifier of the label, compared whole and exactly (case, accents,
  // typographic apostrophes and doubled blanks count). A label outside the
  // list raises Exception "ID INVALID " followed by the label.
  Chaine IdCompetenceDeLibelle(const Chaine& ALibelle) const;

 private:
  std::unordered_map<Chaine, Chaine> FIdentifiants;
};

// The reference to the pillar element is required, both ways; no
// conversion depends on the command.
class TNetCompetence : public TNetXiTrvType<TypeCompetence, TypeNetCompetence, &TypeInfo_TypeNetCompetence> {
  MK_CLASSE(TNetCompetence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCompetence& ANet, TypeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCompetence& AArticle, TypeNetCompetence& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// No LPC identifier.
class TNetCompetenceAvant21
    : public TNetXiTrvTypeAncien<TypeCompetence, TypeNetCompetenceAvant21, &TypeInfo_TypeNetCompetenceAvant21> {
  MK_CLASSE(TNetCompetenceAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCompetenceAvant21& ANet, TypeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Always from the reference file; the step is not read.
class TNetCompetenceQELAvant20_0_0 : public TNetXiTrvTypeAncien<TypeCompetence, TypeNetCompetenceQELAvant20_0_0,
                                                                &TypeInfo_TypeNetCompetenceQELAvant20_0_0> {
  MK_CLASSE(TNetCompetenceQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCompetenceQELAvant20_0_0& ANet, TypeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Always from the reference file; the optional flag is not read.
class TNetCompetenceVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeCompetence, TypeNetCompetenceVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetCompetenceVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCompetenceVLMAvant12_0_0& ANet, TypeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The label from the old texts table, the identifier from the label (a
// label outside the list raises, which stops the reading of the base).
class TNetCompetenceVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeCompetence, TypeNetCompetenceVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetCompetenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCompetenceVLMAvant11_0_0& ANet, TypeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCompetence {
 public:
  // COMPETENCE, file ".COP", stored from 20.0.0.0 in the integrated base,
  // 16.0.0.0 in the timetable product and 10.0.0.0 in the grades product.
  // For a grades base below 11 registers the label converter
  // "CompetenceAvantVlm11" (when the table is stored and the base has a
  // converter dictionary).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
