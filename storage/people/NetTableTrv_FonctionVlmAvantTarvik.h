#pragma once
// The functions of the agents of old grades bases (FONCTION, file ".FCT"),
// below 12 only. The table has no in-memory table any more: each stored
// function becomes a staff function, a company function, or (for the
// inspectors' functions) nothing, and the translator "FonctionVlmAvantTarvik"
// records old ident -> ident of the new function (4294967295 for an
// inspectors' function) for AGENT, read after it. Nothing is inserted and
// nothing is ever written. Layouts: storage/people/format-agents-anciens.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/Type_GenreFonctionPersonnel.h"

class TNetBase;

// Whom an old function was for.
enum class TypeGenrePersonnelAvantTarvik : uint8_t {
  TP_PersonnelEtablissement,
  TP_IPR,  // educational inspectors
  TP_Entreprise,
};
// The kind of an old staff function.
enum class TypeGenreFonctionAvantTarvik : uint8_t {
  FCT_Aucune,
  FCT_Direction,
  FCT_VieScolaire,
  FCT_Encadrement,
  FCT_Autre,
};

// The value "FonctionVlmAvantTarvik" gives for an inspectors' function.
inline constexpr uint32_t cFonctionVlmInspecteur = 0xFFFFFFFFu;

// What a function's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeFonctionVlmLue {
  uint32_t Ident;
};

// Grades product below 11, an aligned record of 40 bytes read raw.
#define MK_CHAMPS_TypeNetFonctionVLMAvant11_0_0(CHAMP)                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)               \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Main)  /* not used */                      \
  CHAMP(uint8_t, GenrePersonnel, &TypeInfo_Byte, Main) /* TypeGenrePersonnelAvantTarvik */ \
  CHAMP(uint8_t[3], Remplissage, &TypeInfo_Octets3, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionVLMAvant11_0_0, 40);
// Grades product from 11 to below 12, 69 bytes.
#define MK_CHAMPS_TypeNetFonctionVLMAvant12_0_0(CHAMP)                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                       \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Main)  /* not used */                      \
  CHAMP(uint8_t, GenrePersonnel, &TypeInfo_Byte, Main) /* TypeGenrePersonnelAvantTarvik */ \
  CHAMP(uint8_t, GenreFonction, &TypeInfo_Byte, Main)  /* TypeGenreFonctionAvantTarvik */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionVLMAvant12_0_0, 69);

namespace NetTableTrv_FonctionVlmAvantTarvik {
// The genre the formats below 11 give a function: FCT_Aucune outside the
// school's staff, else by exact comparison of the name with the translated
// labels of the built-in functions, FCT_Autre for any other name.
TypeGenreFonctionAvantTarvik GenreFonctionDeNom(const Chaine& ANom, TypeGenrePersonnelAvantTarvik AGenrePersonnel);
// The staff-function genre of the same name as the old genre.
TypeGenreFonctionPersonnel GenreFonctionPersonnel(TypeGenreFonctionAvantTarvik AGenre);
}  // namespace NetTableTrv_FonctionVlmAvantTarvik

// Below 11: the genre derived from the name; then as below 12.
class TNetFonctionVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeFonctionVlmLue, TypeNetFonctionVLMAvant11_0_0,
                                                              &TypeInfo_TypeNetFonctionVLMAvant11_0_0> {
  MK_CLASSE(TNetFonctionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionVLMAvant11_0_0& ANet, TypeFonctionVlmLue& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Below 12: by the stored genre of staff, a staff function created through
// IServiceFonctionPersonnel, a company function through
// IServiceFonctionEntreprise, or the inspectors' mark; every error is
// swallowed (no translation then).
class TNetFonctionVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeFonctionVlmLue, TypeNetFonctionVLMAvant12_0_0,
                                                              &TypeInfo_TypeNetFonctionVLMAvant12_0_0> {
  MK_CLASSE(TNetFonctionVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionVLMAvant12_0_0& ANet, TypeFonctionVlmLue& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurFonctionVlmAvantTarvik {
 public:
  // Grades bases below 12 only (below 11, below 12), file ".FCT", existing
  // from 9.0.0.0, with the translator "FonctionVlmAvantTarvik" registered.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
