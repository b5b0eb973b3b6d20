#pragma once
// Stored form of the specialities of an orientation (SPECIALITE, file
// ".SPE"), each attached to an orientation (required) and possibly to a
// sector of activity. The current record is written field by field; the
// grades product below 20 kept the texts in short strings, and below 11 in
// single-byte ones inside aligned fields, read only. A deletion command
// converts nothing. Layouts and examples: storage/structure/format-matieres.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/forecast/TableTrv_Specialite.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSpecialite(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                  \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentSecteurDActivite, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, CodeSpecialite, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSpecialite, 20);

// Grades product from 11 to below 20, 106 bytes.
#define MK_CHAMPS_TypeNetSpecialiteVlmAvantTarvik(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentSecteurDActivite, &TypeInfo_Cardinal, Main)       \
  CHAMP(TypeChaineCourte5, CodeSpecialite, &TypeInfo_TypeChaineCourte5, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSpecialiteVlmAvantTarvik, 106);
// Grades product below 11 (aligned record read raw), 64 bytes: each
// single-byte string sits in a field padded to the next 32-bit boundary; the
// alignment bytes are only in the raw form.
#define MK_CHAMPS_TypeNetSpecialiteVLMAvant11_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChaineCourte40Ansi, Libelle, &TypeInfo_TypeChaineCourte40Ansi, Copie)     \
  CHAMP(uint8_t[3], Alignement1, nullptr, NonDecrit)                                  \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentSecteurDActivite, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeChaineCourte5Ansi, CodeSpecialite, &TypeInfo_TypeChaineCourte5Ansi, Main) \
  CHAMP(uint8_t[2], Alignement2, nullptr, NonDecrit)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSpecialiteVLMAvant11_0_0, 64);

// The orientation is required, the sector optional, both ways.
class TNetSpecialite : public TNetXiTrvType<TypeSpecialite, TypeNetSpecialite, &TypeInfo_TypeNetSpecialite> {
  MK_CLASSE(TNetSpecialite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSpecialite& ANet, TypeSpecialite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSpecialite& AArticle, TypeNetSpecialite& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSpecialiteVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeSpecialite, TypeNetSpecialiteVlmAvantTarvik,
                                                                &TypeInfo_TypeNetSpecialiteVlmAvantTarvik> {
  MK_CLASSE(TNetSpecialiteVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSpecialiteVlmAvantTarvik& ANet, TypeSpecialite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSpecialiteVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSpecialite, TypeNetSpecialiteVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetSpecialiteVLMAvant11_0_0> {
  MK_CLASSE(TNetSpecialiteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSpecialiteVLMAvant11_0_0& ANet, TypeSpecialite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSpecialite {
 public:
  // SPECIALITE, stored from 20.0.0.0 in the integrated base and the
  // timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
