#pragma once
// Stored form of the medical information of the infirmary (INFOMEDICALE,
// file ".IFM"), and its twenty-three built-in rows. The current record keeps
// the origin and the kind as 32-bit values; the grades product below 12
// kept neither origin nor texts outside the record (a wide short string of
// 50), and below 11 a single-byte short string in an aligned record, both
// read only: the origin is then recognised from the kind and the label.
// Layouts and examples: storage/school-life/format-infirmerie.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"

class TNetBase;

// Current record, 17 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInfoMedicale(CHAMP)                                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                               \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Ecriture) /* ordinal of TypeOrigineCreationInfoMedicale */ \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                 \
  CHAMP(uint32_t, TypeInfo, &TypeInfo_Cardinal, Ecriture) /* ordinal of TypeGenreInfoMedicale */                  \
  CHAMP(Boolean, Alimentaire, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInfoMedicale, 17);

// Grades product from 11 to below 12, 108 bytes.
#define MK_CHAMPS_TypeNetInfoMedicaleVLMAvant12_0_0(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                           \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main)     \
  CHAMP(uint8_t, TypeInfo, &TypeInfo_Byte, Main) /* TypeGenreInfoMedicale */ \
  CHAMP(Boolean, Alimentaire, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoMedicaleVLMAvant12_0_0, 108);
// Grades product below 11 (read raw), 60 bytes: 3 bytes of padding at the end.
#define MK_CHAMPS_TypeNetInfoMedicaleVLMAvant11_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TypeChaineCourte50Ansi, Libelle, &TypeInfo_TypeChaineCourte50Ansi, Main) \
  CHAMP(uint8_t, TypeInfo, &TypeInfo_Byte, Main) /* TypeGenreInfoMedicale */     \
  CHAMP(Boolean, Alimentaire, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoMedicaleVLMAvant11_0_0, 60);

class TNetInfoMedicale : public TNetXiTrvCopie<TypeInfoMedicale, TypeNetInfoMedicale, &TypeInfo_TypeNetInfoMedicale> {
  MK_CLASSE(TNetInfoMedicale);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // An origin or kind the enumeration lacks reads as its first value and is
  // reported in AErreur.
  void ConvertirDepuisNet(const TypeNetInfoMedicale& ANet, TypeInfoMedicale& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetInfoMedicaleVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeInfoMedicale, TypeNetInfoMedicaleVLMAvant12_0_0,
                                                                  &TypeInfo_TypeNetInfoMedicaleVLMAvant12_0_0> {
  MK_CLASSE(TNetInfoMedicaleVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfoMedicaleVLMAvant12_0_0& ANet, TypeInfoMedicale& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInfoMedicaleVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeInfoMedicale, TypeNetInfoMedicaleVLMAvant11_0_0,
                                                                  &TypeInfo_TypeNetInfoMedicaleVLMAvant11_0_0> {
  MK_CLASSE(TNetInfoMedicaleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfoMedicaleVLMAvant11_0_0& ANet, TypeInfoMedicale& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Puts the twenty-three built-in informations in place each time the table
// has been read: a row already holding the origin is kept; else, outside
// server-copy mode, the row of the same kind and label is given the origin
// through the service, or the row is created through it (service failures
// are swallowed). Every number found or created (0 when none) joins the
// table's protected set.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxInfoMedicale);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

namespace NetTableTrv_InfoMedicale {
// The built-in origin an old row stands for: the label, trimmed, compared
// without regard to case with the fixed labels of the built-in rows of the
// same kind; OCIFM_Utilisateur when none matches.
TypeOrigineCreationInfoMedicale OrigineDeLibelle(TypeGenreInfoMedicale ATypeInfo, const Chaine& ALibelle);
}  // namespace NetTableTrv_InfoMedicale

class TInstanciateurInfoMedicale {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product; the grades product reads its
  // own records below 11 and below 12. Declares the built-in rows' manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
