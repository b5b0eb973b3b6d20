#pragma once
// Stored form of the natures of a pupil's next-year course (NATURE, file
// ".NAT"). The current record is written field by field with the origin of
// the built-in natures; the grades product below 20 kept the label in a
// wide short string (below 11 a single-byte one in an aligned record, whose
// grade-book variant also keeps the display order) and no origin, which is
// then recognised from the label. The five built-in natures are put in
// place each time the table has been read; a nature created through the
// stored table comes last in the display order.
// Layouts and examples: storage/school-life/format-natures.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Nature.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetNature(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetNature, 9);

// Grades product from 11 to below 20, 46 bytes.
#define MK_CHAMPS_TypeNetNatureVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)   \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureVLMAvantTarvik, 46);
// Grades product below 11 (read raw), 28 bytes.
#define MK_CHAMPS_TypeNetNatureVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)   \
  CHAMP(TypeChaineCourteNAnsi<23>, Libelle, &TypeInfo_ChaineCourteAnsiStockee23, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureVLMAvant11_0_0, 28);
// A teacher's grade book below 11 (read raw), 32 bytes: the display order
// follows the label.
#define MK_CHAMPS_TypeNetNatureTessarinVLMAvant11_0_0(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(TypeChaineCourteNAnsi<23>, Libelle, &TypeInfo_ChaineCourteAnsiStockee23, Main) \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureTessarinVLMAvant11_0_0, 32);

// An unknown origin is reported and read as the users' own. A row read from
// this form has order 0.
class TNetNature : public TNetXiTrvType<TypeNature, TypeNetNature, &TypeInfo_TypeNetNature> {
  MK_CLASSE(TNetNature);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNature& ANet, TypeNature& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNature& AArticle, TypeNetNature& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
  // After a creation through the stored table, the new nature's order is
  // the table's number of rows (so it comes last); written in the in-memory
  // table directly, not through the stored table again.
  void ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) override;
};

class TNetNatureVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeNature, TypeNetNatureVLMAvantTarvik, &TypeInfo_TypeNetNatureVLMAvantTarvik> {
  MK_CLASSE(TNetNatureVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureVLMAvantTarvik& ANet, TypeNature& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetNatureVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNature, TypeNetNatureVLMAvant11_0_0, &TypeInfo_TypeNetNatureVLMAvant11_0_0> {
  MK_CLASSE(TNetNatureVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureVLMAvant11_0_0& ANet, TypeNature& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetNatureTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNature, TypeNetNatureTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetNatureTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetNatureTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureTessarinVLMAvant11_0_0& ANet, TypeNature& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The five built-in natures (apprenticeship, passing, repeating,
// reorientation, working life, labels as translated), each time the table
// has been read: a row holding the origin is left as it is; outside the
// reading of the main server's base, a row of that label is given the origin
// in the in-memory table, else the nature is created through the natures'
// service and given the origin. Failures are swallowed per nature.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNature);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNature {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11 (its own
  // form for a teacher's grade book), then below 20, reads its older
  // records. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
