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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte20.h"
#include "tables/marks/TableTrv_Devoir.h"

class TNetBase;

// Current record, 71 bytes as stored (each text counts 4).
struct TypeNetDevoir {
  uint32_t Ident;
  TGUID IdentifiantGUID;
  uint32_t IdentService;
  TDateTime DateDevoir;
  uint16_t Coefficient;
  Chaine NatureDevoir;
  uint16_t Moyenne;
  uint16_t EcartSup;
  uint16_t EcartInf;
  Boolean Verrouille;
  Boolean Facultatif;
  Boolean Bonus;
  Chaine Commentaire;
  uint16_t Bareme;
  Boolean RamenerSur20;
  Boolean ModificationClient;
  TDateTime DateCreation;
  TDateTime DatePublication;
};
MK_TYPEINFO_RECORD(
    TypeNetDevoir, MK_CHAMP(TypeNetDevoir, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetDevoir, IdentifiantGUID, &TypeInfo_TGUID),
    MK_CHAMP(TypeNetDevoir, IdentService, &TypeInfo_Cardinal), MK_CHAMP(TypeNetDevoir, DateDevoir, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetDevoir, Coefficient, &TypeInfo_Word), MK_CHAMP(TypeNetDevoir, NatureDevoir, &TypeInfo_String),
    MK_CHAMP(TypeNetDevoir, Moyenne, &TypeInfo_Word), MK_CHAMP(TypeNetDevoir, EcartSup, &TypeInfo_Word),
    MK_CHAMP(TypeNetDevoir, EcartInf, &TypeInfo_Word), MK_CHAMP(TypeNetDevoir, Verrouille, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetDevoir, Facultatif, &TypeInfo_Boolean), MK_CHAMP(TypeNetDevoir, Bonus, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetDevoir, Commentaire, &TypeInfo_String), MK_CHAMP(TypeNetDevoir, Bareme, &TypeInfo_Word),
    MK_CHAMP(TypeNetDevoir, RamenerSur20, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetDevoir, ModificationClient, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetDevoir, DateCreation, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetDevoir, DatePublication, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDevoir) == 71);

#pragma pack(push, 1)
// Bases below 21, 111 bytes.
struct TypeNetDevoirVLMAvant21_0_0 {
  uint32_t Ident;
  uint32_t IdentService;
  TDateTime DateDevoir;
  uint16_t Coefficient;
  TypeChaineCourte10 NatureDevoir;
  uint16_t Moyenne;
  uint16_t EcartSup;
  uint16_t EcartInf;
  Boolean Verrouille;
  Boolean Facultatif;
  Boolean Bonus;
  TypeChaineCourte20 Commentaire;
  uint16_t Bareme;
  Boolean RamenerSur20;
  Boolean ModificationClient;
  TDateTime DateCreation;
  TDateTime DatePublication;
};
// Grades product below 11 (read raw), 88 bytes, aligned as written.
struct TypeNetDevoirVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentService;
  TDateTime DateDevoir;
  uint16_t Coefficient;
  TypeChaineCourte10Ansi NatureDevoir;
  uint8_t Bourrage1;
  uint16_t Moyenne;
  uint16_t EcartSup;
  uint16_t EcartInf;
  Boolean SuppressionClient;
  Boolean Verrouille;
  Boolean Facultatif;
  Boolean Bonus;
  Boolean EstImporte;
  TypeChaineCourte20Ansi Commentaire;
  uint16_t Bareme;
  Boolean RamenerSur20;
  Boolean ModificationClient;
  uint8_t Bourrage2[6];
  TDateTime DateCreation;
  TDateTime DatePublication;
};
// The teachers' grade books of the grades product below 11, 88 bytes,
// aligned as written: they kept the two selection flags.
struct TypeNetDevoirTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentService;
  TDateTime DateDevoir;
  uint16_t Coefficient;
  TypeChaineCourte10Ansi NatureDevoir;
  uint8_t Bourrage1;
  uint16_t Moyenne;
  uint16_t EcartSup;
  uint16_t EcartInf;
  Boolean SuppressionClient;
  Boolean Verrouille;
  Boolean Facultatif;
  Boolean Bonus;
  Boolean EstExtraitListe;
  Boolean EstExtraitPeriode;
  Boolean EstImporte;
  TypeChaineCourte20Ansi Commentaire;
  uint16_t Bareme;
  Boolean RamenerSur20;
  Boolean ModificationClient;
  uint8_t Bourrage2[4];
  TDateTime DateCreation;
  TDateTime DatePublication;
};
#pragma pack(pop)
// The grades product from 11 to below 20 kept the record of the bases below 21.
using TypeNetDevoirVLMAvantTarvik = TypeNetDevoirVLMAvant21_0_0;
static_assert(sizeof(TypeNetDevoirVLMAvant21_0_0) == 111 && offsetof(TypeNetDevoirVLMAvant21_0_0, NatureDevoir) == 18 &&
              offsetof(TypeNetDevoirVLMAvant21_0_0, Moyenne) == 40 &&
              offsetof(TypeNetDevoirVLMAvant21_0_0, Commentaire) == 49 &&
              offsetof(TypeNetDevoirVLMAvant21_0_0, Bareme) == 91 &&
              offsetof(TypeNetDevoirVLMAvant21_0_0, DateCreation) == 95 &&
              offsetof(TypeNetDevoirVLMAvant21_0_0, DatePublication) == 103);
static_assert(sizeof(TypeNetDevoirVLMAvant11_0_0) == 88 && offsetof(TypeNetDevoirVLMAvant11_0_0, Moyenne) == 30 &&
              offsetof(TypeNetDevoirVLMAvant11_0_0, SuppressionClient) == 36 &&
              offsetof(TypeNetDevoirVLMAvant11_0_0, Commentaire) == 41 &&
              offsetof(TypeNetDevoirVLMAvant11_0_0, Bareme) == 62 &&
              offsetof(TypeNetDevoirVLMAvant11_0_0, ModificationClient) == 65 &&
              offsetof(TypeNetDevoirVLMAvant11_0_0, DateCreation) == 72);
static_assert(sizeof(TypeNetDevoirTessarinVLMAvant11_0_0) == 88 &&
              offsetof(TypeNetDevoirTessarinVLMAvant11_0_0, EstExtraitListe) == 40 &&
              offsetof(TypeNetDevoirTessarinVLMAvant11_0_0, Commentaire) == 43 &&
              offsetof(TypeNetDevoirTessarinVLMAvant11_0_0, Bareme) == 64 &&
              offsetof(TypeNetDevoirTessarinVLMAvant11_0_0, ModificationClient) == 67 &&
              offsetof(TypeNetDevoirTessarinVLMAvant11_0_0, DateCreation) == 72);
MK_TYPEINFO_RECORD(TypeNetDevoirVLMAvant21_0_0, MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, DateDevoir, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, NatureDevoir, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Moyenne, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, EcartSup, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, EcartInf, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Verrouille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Bonus, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Commentaire, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, Bareme, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, RamenerSur20, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, ModificationClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirVLMAvant21_0_0, DatePublication, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetDevoirVLMAvant11_0_0, MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, DateDevoir, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, NatureDevoir, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Moyenne, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, EcartSup, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, EcartInf, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Verrouille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Bonus, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, EstImporte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Bareme, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, RamenerSur20, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, ModificationClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets6),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirVLMAvant11_0_0, DatePublication, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetDevoirTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, DateDevoir, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, NatureDevoir, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Moyenne, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, EcartSup, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, EcartInf, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Verrouille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Bonus, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, EstExtraitListe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, EstExtraitPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, EstImporte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Bareme, &TypeInfo_Word),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, RamenerSur20, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, ModificationClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDevoirTessarinVLMAvant11_0_0, DatePublication, &TypeInfo_TDateTime));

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
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurDevoir {
 public:
  // ".DEV", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
