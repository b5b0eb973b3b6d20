#pragma once
// Stored form of the pupils' late arrivals (RETARD, file ".RET"). The
// current record holds no text; grades bases below 20 kept an aligned
// record read field by field (66 bytes of stored data, with the school's
// administrative number, which is not read) and those below 11 the same
// record read as raw bytes (72 bytes, padding included). Older forms are
// read only. Layouts: storage/school-life/format-retards-suivis.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/school-life/TableTrv_Retard.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 48 bytes.
struct TypeNetRetard {
  uint32_t Ident;
  uint32_t Place;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  Boolean Regle;
  uint32_t IdentLettreType;
  double DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t IdentSMSType;
  Boolean EnvoyerSMS;
  uint32_t Duree;
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean EnvoyerLettreEntreprise;
};
// Grades product from 11 to below 20, as stored field by field: 66 bytes.
struct TypeNetRetardVLMAvantTarvik {
  uint32_t Ident;
  uint32_t Place;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  Boolean Regle;
  uint32_t IdentLettreType;
  double DateEcheance;
  Boolean Selectionne;
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  TypeChaineCourte8 NumeroRNE;
  uint32_t Duree;
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean SelectionneEntreprise;
};
// Grades product below 11 (read raw), an aligned record of 72 bytes.
struct TypeNetRetardVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t Place;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  Boolean Regle;
  uint8_t Bourrage1[3];
  uint32_t IdentLettreType;
  double DateEcheance;
  Boolean Selectionne;
  uint8_t Bourrage2[3];
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  TypeChaineCourte10Ansi NumeroRNE;
  uint32_t Duree;
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean SelectionneEntreprise;
  uint8_t Bourrage3[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRetard) == 48 && offsetof(TypeNetRetard, Regle) == 16 &&
              offsetof(TypeNetRetard, IdentLettreType) == 17 && offsetof(TypeNetRetard, DateEcheance) == 21 &&
              offsetof(TypeNetRetard, EnvoyerLettre) == 29 && offsetof(TypeNetRetard, IdentSMSType) == 30 &&
              offsetof(TypeNetRetard, EnvoyerSMS) == 34 && offsetof(TypeNetRetard, Duree) == 35 &&
              offsetof(TypeNetRetard, IdentProfesseur) == 39 &&
              offsetof(TypeNetRetard, IdentLettreTypeEntreprise) == 43 &&
              offsetof(TypeNetRetard, EnvoyerLettreEntreprise) == 47);
static_assert(sizeof(TypeNetRetardVLMAvantTarvik) == 66 && offsetof(TypeNetRetardVLMAvantTarvik, NumeroRNE) == 35 &&
              offsetof(TypeNetRetardVLMAvantTarvik, Duree) == 53 &&
              offsetof(TypeNetRetardVLMAvantTarvik, SelectionneEntreprise) == 65);
static_assert(sizeof(TypeNetRetardVLMAvant11_0_0) == 72 && offsetof(TypeNetRetardVLMAvant11_0_0, Regle) == 16 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, IdentLettreType) == 20 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, DateEcheance) == 24 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, Selectionne) == 32 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, IdentSMSType) == 36 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, SMSSelectionne) == 40 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, NumeroRNE) == 41 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, Duree) == 52 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, IdentProfesseur) == 56 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, IdentLettreTypeEntreprise) == 60 &&
              offsetof(TypeNetRetardVLMAvant11_0_0, SelectionneEntreprise) == 64);
MK_TYPEINFO_RECORD(
    TypeNetRetard, MK_CHAMP(TypeNetRetard, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetRetard, Place, &TypeInfo_Cardinal), MK_CHAMP(TypeNetRetard, IdentEleve, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetRetard, IdentMotif, &TypeInfo_Cardinal), MK_CHAMP(TypeNetRetard, Regle, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetRetard, IdentLettreType, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetRetard, DateEcheance, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetRetard, EnvoyerLettre, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetRetard, IdentSMSType, &TypeInfo_Cardinal), MK_CHAMP(TypeNetRetard, EnvoyerSMS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetRetard, Duree, &TypeInfo_Cardinal), MK_CHAMP(TypeNetRetard, IdentProfesseur, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetRetard, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetRetard, EnvoyerLettreEntreprise, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRetardVLMAvantTarvik, MK_CHAMP(TypeNetRetardVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, Regle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, Selectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, NumeroRNE, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvantTarvik, SelectionneEntreprise, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRetardVLMAvant11_0_0, MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Regle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Selectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, NumeroRNE, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, SelectionneEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRetardVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets7));

class TNetRetard : public TNetXiTrvType<TypeRetard, TypeNetRetard, &TypeInfo_TypeNetRetard> {
  MK_CLASSE(TNetRetard);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRetard& ANet, TypeRetard& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRetard& AArticle, TypeNetRetard& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRetardVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRetard, TypeNetRetardVLMAvantTarvik, &TypeInfo_TypeNetRetardVLMAvantTarvik> {
  MK_CLASSE(TNetRetardVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRetardVLMAvantTarvik& ANet, TypeRetard& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetRetardVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRetard, TypeNetRetardVLMAvant11_0_0, &TypeInfo_TypeNetRetardVLMAvant11_0_0> {
  MK_CLASSE(TNetRetardVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRetardVLMAvant11_0_0& ANet, TypeRetard& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRetard {
 public:
  // RETARD, stored from 20.0.0.0 in the integrated base and the timetable
  // product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
