#pragma once
// Stored form of the symptoms of the infirmary (SYMPTOMEMEDICAL, file
// ".SYM"), and its seven built-in rows. Every product below 20 kept the label
// in a wide short string of 40, the grades product below 11 in a single-byte
// one filling its record, both read only: the origin is then recognised from
// the label. Layouts and examples: storage/school-life/format-infirmerie.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSymptomeMedical(CHAMP)                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                  \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Ecriture) /* TypeOrigineCreationSymptomeMedical */ \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSymptomeMedical, 9);

// The single-byte short string of capacity 43 of the grades product below
// 11 (44 bytes), read as text only.
inline constexpr TChampTypeInfo TypeNetSymptomeMedicalVLMAvant11_0_0_Libelle_ChampsTypeInfo[] = {
    MK_CHAMP(TypeChaineCourteNAnsi<43>, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeChaineCourteNAnsi<43>, FCaracteres,
             &TypeInfo_CaracteresAnsi43)};
inline constexpr TTypeInfo TypeInfo_TypeNetSymptomeMedicalVLMAvant11_0_0_Libelle =
    TypeInfoRecord<TypeChaineCourteNAnsi<43>>(u"TypeChaineCourte43Ansi",
                                              TypeNetSymptomeMedicalVLMAvant11_0_0_Libelle_ChampsTypeInfo);

// Every product below 20 (the grades product from 11), 86 bytes.
#define MK_CHAMPS_TypeNetSymptomeMedicalVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSymptomeMedicalVLMAvantTarvik, 86);
// Grades product below 11 (read raw), 48 bytes.
#define MK_CHAMPS_TypeNetSymptomeMedicalVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(TypeChaineCourteNAnsi<43>, Libelle, &TypeInfo_TypeNetSymptomeMedicalVLMAvant11_0_0_Libelle, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSymptomeMedicalVLMAvant11_0_0, 48);

class TNetSymptomeMedical
    : public TNetXiTrvCopie<TypeSymptomeMedical, TypeNetSymptomeMedical, &TypeInfo_TypeNetSymptomeMedical> {
  MK_CLASSE(TNetSymptomeMedical);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // An origin the enumeration lacks reads as a user's row and is reported.
  void ConvertirDepuisNet(const TypeNetSymptomeMedical& ANet, TypeSymptomeMedical& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSymptomeMedicalVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSymptomeMedical, TypeNetSymptomeMedicalVLMAvantTarvik,
                                 &TypeInfo_TypeNetSymptomeMedicalVLMAvantTarvik> {
  MK_CLASSE(TNetSymptomeMedicalVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSymptomeMedicalVLMAvantTarvik& ANet, TypeSymptomeMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSymptomeMedicalVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSymptomeMedical, TypeNetSymptomeMedicalVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSymptomeMedicalVLMAvant11_0_0> {
  MK_CLASSE(TNetSymptomeMedicalVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSymptomeMedicalVLMAvant11_0_0& ANet, TypeSymptomeMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Puts the seven built-in symptoms in place each time the table has been
// read: a row already holding the origin is kept; else, outside server-copy
// mode, the row of the same label (or a row created through the service)
// is given the origin in the table. Service failures are swallowed.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSymptomeMedical);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurSymptomeMedical {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product (which reads its own records
  // below 11 and below 20), in no other product. Declares the built-in
  // rows' manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
