#pragma once
// Stored form of the assessments of the teaching services (DEVOIR, file
// ".DEV"). The current record is written field by field; bases below 21
// kept no GUID and short strings for the nature and the comment; grades
// bases below 11 an aligned raw record with single-byte short strings, in
// a grade-book variant for the teachers' grade books. Old grades formats
// give each assessment a creation instant of its own within its service.
// A deletion command converts nothing, either way; an assessment read as
// a new row is selected in the list and not in the period. Layouts:
// storage/school-life/format-devoirs-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte20.h"
#include "tables/marks/TableTrv_Devoir.h"

class TNetBase;

// Current record, 71 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDevoir(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(TGUID, IdentifiantGUID, &TypeInfo_TGUID, Copie)           \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)         \
  CHAMP(TDateTime, DateDevoir, &TypeInfo_TDateTime, Ecriture)     \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Ecriture)          \
  CHAMP(Chaine, NatureDevoir, &TypeInfo_String, Copie)            \
  CHAMP(uint16_t, Moyenne, &TypeInfo_Word, Ecriture)              \
  CHAMP(uint16_t, EcartSup, &TypeInfo_Word, Ecriture)             \
  CHAMP(uint16_t, EcartInf, &TypeInfo_Word, Ecriture)             \
  CHAMP(Boolean, Verrouille, &TypeInfo_Boolean, Ecriture)         \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Ecriture)         \
  CHAMP(Boolean, Bonus, &TypeInfo_Boolean, Ecriture)              \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)             \
  CHAMP(uint16_t, Bareme, &TypeInfo_Word, Ecriture)               \
  CHAMP(Boolean, RamenerSur20, &TypeInfo_Boolean, Ecriture)       \
  CHAMP(Boolean, ModificationClient, &TypeInfo_Boolean, Ecriture) \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(TDateTime, DatePublication, &TypeInfo_TDateTime, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetDevoir, 71);

// Bases below 21, 111 bytes.
#define MK_CHAMPS_TypeNetDevoirVLMAvant21_0_0(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TDateTime, DateDevoir, &TypeInfo_TDateTime, Main)                     \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                          \
  CHAMP(TypeChaineCourte10, NatureDevoir, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(uint16_t, Moyenne, &TypeInfo_Word, Main)                              \
  CHAMP(uint16_t, EcartSup, &TypeInfo_Word, Main)                             \
  CHAMP(uint16_t, EcartInf, &TypeInfo_Word, Main)                             \
  CHAMP(Boolean, Verrouille, &TypeInfo_Boolean, Main)                         \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Main)                         \
  CHAMP(Boolean, Bonus, &TypeInfo_Boolean, Main)                              \
  CHAMP(TypeChaineCourte20, Commentaire, &TypeInfo_TypeChaineCourte20, Main)  \
  CHAMP(uint16_t, Bareme, &TypeInfo_Word, Main)                               \
  CHAMP(Boolean, RamenerSur20, &TypeInfo_Boolean, Main)                       \
  CHAMP(Boolean, ModificationClient, &TypeInfo_Boolean, Main)                 \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                   \
  CHAMP(TDateTime, DatePublication, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDevoirVLMAvant21_0_0, 111);
// Grades product below 11 (read raw), 88 bytes, aligned as written.
#define MK_CHAMPS_TypeNetDevoirVLMAvant11_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TDateTime, DateDevoir, &TypeInfo_TDateTime, Main)                             \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                                  \
  CHAMP(TypeChaineCourte10Ansi, NatureDevoir, &TypeInfo_TypeChaineCourte10Ansi, Main) \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                                   \
  CHAMP(uint16_t, Moyenne, &TypeInfo_Word, Main)                                      \
  CHAMP(uint16_t, EcartSup, &TypeInfo_Word, Main)                                     \
  CHAMP(uint16_t, EcartInf, &TypeInfo_Word, Main)                                     \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                          \
  CHAMP(Boolean, Verrouille, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Bonus, &TypeInfo_Boolean, Main)                                      \
  CHAMP(Boolean, EstImporte, &TypeInfo_Boolean, Main)                                 \
  CHAMP(TypeChaineCourte20Ansi, Commentaire, &TypeInfo_TypeChaineCourte20Ansi, Main)  \
  CHAMP(uint16_t, Bareme, &TypeInfo_Word, Main)                                       \
  CHAMP(Boolean, RamenerSur20, &TypeInfo_Boolean, Main)                               \
  CHAMP(Boolean, ModificationClient, &TypeInfo_Boolean, Main)                         \
  CHAMP(uint8_t[6], Bourrage2, &TypeInfo_Octets6, Aucune)                             \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                           \
  CHAMP(TDateTime, DatePublication, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDevoirVLMAvant11_0_0, 88);
// The teachers' grade books of the grades product below 11, 88 bytes,
// aligned as written: they kept the two selection flags.
#define MK_CHAMPS_TypeNetDevoirTessarinVLMAvant11_0_0(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TDateTime, DateDevoir, &TypeInfo_TDateTime, Main)                             \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                                  \
  CHAMP(TypeChaineCourte10Ansi, NatureDevoir, &TypeInfo_TypeChaineCourte10Ansi, Main) \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                                   \
  CHAMP(uint16_t, Moyenne, &TypeInfo_Word, Main)                                      \
  CHAMP(uint16_t, EcartSup, &TypeInfo_Word, Main)                                     \
  CHAMP(uint16_t, EcartInf, &TypeInfo_Word, Main)                                     \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                          \
  CHAMP(Boolean, Verrouille, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Bonus, &TypeInfo_Boolean, Main)                                      \
  CHAMP(Boolean, EstExtraitListe, &TypeInfo_Boolean, Copie)                           \
  CHAMP(Boolean, EstExtraitPeriode, &TypeInfo_Boolean, Copie)                         \
  CHAMP(Boolean, EstImporte, &TypeInfo_Boolean, Main)                                 \
  CHAMP(TypeChaineCourte20Ansi, Commentaire, &TypeInfo_TypeChaineCourte20Ansi, Main)  \
  CHAMP(uint16_t, Bareme, &TypeInfo_Word, Main)                                       \
  CHAMP(Boolean, RamenerSur20, &TypeInfo_Boolean, Main)                               \
  CHAMP(Boolean, ModificationClient, &TypeInfo_Boolean, Main)                         \
  CHAMP(uint8_t[4], Bourrage2, &TypeInfo_Octets4, Aucune)                             \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                           \
  CHAMP(TDateTime, DatePublication, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDevoirTessarinVLMAvant11_0_0, 88);
// The grades product from 11 to below 20 kept the record of the bases below 21.
using TypeNetDevoirVLMAvantTarvik = TypeNetDevoirVLMAvant21_0_0;

// The service required, every other stored field copied. Once a change of
// the main server is applied in a teacher's grade book, an assessment the
// grade book had from its base of origin and did not change itself is
// marked changed by the grade book, through the assessments' service.
class TNetDevoir : public TNetXiTrvType<TypeDevoir, TypeNetDevoir, &TypeInfo_TypeNetDevoir> {
  MK_CLASSE(TNetDevoir);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDevoir& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDevoir& AArticle, TypeNetDevoir& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
  void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) override;
};

// Texts from their short strings; the GUID keeps the new row's.
class TNetDevoirVLMAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeDevoir, TypeNetDevoirVLMAvant21_0_0, &TypeInfo_TypeNetDevoirVLMAvant21_0_0> {
  MK_CLASSE(TNetDevoirVLMAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDevoirVLMAvant21_0_0& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As the previous one, then a creation instant of its own in its service.
class TNetDevoirVLMAvantTarvik : public TNetDevoirVLMAvant21_0_0 {
  MK_CLASSE(TNetDevoirVLMAvantTarvik);

 public:
  using TNetDevoirVLMAvant21_0_0::TNetDevoirVLMAvant21_0_0;
  void ConvertirDepuisNet(const TypeNetDevoirVLMAvantTarvik& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetDevoirVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDevoir, TypeNetDevoirVLMAvant11_0_0, &TypeInfo_TypeNetDevoirVLMAvant11_0_0> {
  MK_CLASSE(TNetDevoirVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDevoirVLMAvant11_0_0& ANet, TypeDevoir& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Reads the grade book's selection flags (a new row still takes the
// selection of new rows); once a row is read, an assessment the grade book
// had deleted is reported to the grade-book deletions.
class TNetDevoirTessarinVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeDevoir, TypeNetDevoirTessarinVLMAvant11_0_0,
                                                                    &TypeInfo_TypeNetDevoirTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetDevoirTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDevoirTessarinVLMAvant11_0_0& ANet, TypeDevoir& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurDevoir {
 public:
  // ".DEV", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
