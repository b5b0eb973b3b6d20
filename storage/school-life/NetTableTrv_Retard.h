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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/school-life/TableTrv_Retard.h"

class TNetBase;

// Current record, 48 bytes.
#define MK_CHAMPS_TypeNetRetard(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                 \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Ecriture)                 \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Regle, &TypeInfo_Boolean, Ecriture)                   \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)           \
  CHAMP(double, DateEcheance, &TypeInfo_TDateTime, Ecriture)           \
  CHAMP(Boolean, EnvoyerLettre, &TypeInfo_Boolean, Ecriture)           \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)              \
  CHAMP(Boolean, EnvoyerSMS, &TypeInfo_Boolean, Ecriture)              \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Ecriture)                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, EnvoyerLettreEntreprise, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRetard, 48);
// Grades product from 11 to below 20, as stored field by field: 66 bytes.
#define MK_CHAMPS_TypeNetRetardVLMAvantTarvik(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)                  \
  CHAMP(Boolean, Regle, &TypeInfo_Boolean, Main)                         \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(double, DateEcheance, &TypeInfo_TDateTime, Main)                 \
  CHAMP(Boolean, Selectionne, &TypeInfo_Boolean, Main)                   \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)                \
  CHAMP(TypeChaineCourte8, NumeroRNE, &TypeInfo_TypeChaineCourte8, Main) \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main)   \
  CHAMP(Boolean, SelectionneEntreprise, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRetardVLMAvantTarvik, 66);
// Grades product below 11 (read raw), an aligned record of 72 bytes.
#define MK_CHAMPS_TypeNetRetardVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)                            \
  CHAMP(Boolean, Regle, &TypeInfo_Boolean, Main)                                   \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)                          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                       \
  CHAMP(double, DateEcheance, &TypeInfo_TDateTime, Main)                           \
  CHAMP(Boolean, Selectionne, &TypeInfo_Boolean, Main)                             \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)                          \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                          \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)                          \
  CHAMP(TypeChaineCourte10Ansi, NumeroRNE, &TypeInfo_TypeChaineCourte10Ansi, Main) \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, SelectionneEntreprise, &TypeInfo_Boolean, Main)                   \
  CHAMP(uint8_t[7], Bourrage3, &TypeInfo_Octets7, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRetardVLMAvant11_0_0, 72);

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
