#pragma once
// Stored form of the teachers' assignment modalities (MODALITEAFFECTATION, in the base's main file).
// The current record is written field by field; below 20 the label was a
// short string, and the timetable product below 16 kept no origin, which is
// then found from the label. The default-row manager guarantees the
// built-in rows.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetModaliteAffectation {
  uint32_t Ident;
  TypeOrigineCreationModaliteAffectation OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetModaliteAffectation, MK_CHAMP(TypeNetModaliteAffectation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModaliteAffectation, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteAffectation),
                   MK_CHAMP(TypeNetModaliteAffectation, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetModaliteAffectation) == 9);

#pragma pack(push, 1)
// Every product below 20 (but the timetable one below 16), 57 bytes.
struct TypeNetModaliteAffectationTrvAvant2000 {
  uint32_t Ident;
  TypeOrigineCreationModaliteAffectation OrigineCreation;
  TypeChaineCourte25 Libelle;
};
// Timetable product below 16, 56 bytes.
struct TypeNetModaliteAffectationQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetModaliteAffectationTrvAvant2000) == 57 && offsetof(TypeNetModaliteAffectationTrvAvant2000, Libelle) == 5);
static_assert(sizeof(TypeNetModaliteAffectationQELAvant1600) == 56 && offsetof(TypeNetModaliteAffectationQELAvant1600, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetModaliteAffectationTrvAvant2000, MK_CHAMP(TypeNetModaliteAffectationTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModaliteAffectationTrvAvant2000, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteAffectation),
                   MK_CHAMP(TypeNetModaliteAffectationTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte25));
MK_TYPEINFO_RECORD(TypeNetModaliteAffectationQELAvant1600, MK_CHAMP(TypeNetModaliteAffectationQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModaliteAffectationQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte25));

namespace NetTableTrv_ModaliteAffectation {
// The origin of a row of the oldest record, from its label: "POSTE DEF" and "REMPLACEME"
// (case ignored, in the user's locale) name the built-in rows, any other
// label a user's.
TypeOrigineCreationModaliteAffectation OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_ModaliteAffectation

// An origin beyond the enumeration is reported and read as the user's.
class TNetModaliteAffectation : public TNetXiTrvType<TypeModaliteAffectation, TypeNetModaliteAffectation, &TypeInfo_TypeNetModaliteAffectation> {
  MK_CLASSE(TNetModaliteAffectation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetModaliteAffectation& ANet, TypeModaliteAffectation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModaliteAffectation& AArticle, TypeNetModaliteAffectation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetModaliteAffectationTrvAvant2000 : public TNetXiTrvTypeAncien<TypeModaliteAffectation, TypeNetModaliteAffectationTrvAvant2000,
                                                        &TypeInfo_TypeNetModaliteAffectationTrvAvant2000> {
  MK_CLASSE(TNetModaliteAffectationTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteAffectationTrvAvant2000& ANet, TypeModaliteAffectation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetModaliteAffectationQELAvant1600 : public TNetXiTrvTypeAncien<TypeModaliteAffectation, TypeNetModaliteAffectationQELAvant1600,
                                                        &TypeInfo_TypeNetModaliteAffectationQELAvant1600> {
  MK_CLASSE(TNetModaliteAffectationQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteAffectationQELAvant1600& ANet, TypeModaliteAffectation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The built-in rows, one after the other: a row of that origin is kept as
// it is; else the row of the label (translated), or one created through the
// service unless the server's copy is read, is given the origin. A row of
// the label is adopted even while the server's copy is read. Failures of
// the service leave the row out.
class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxModaliteAffectation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurModaliteAffectation {
 public:
  // MODALITEAFFECTATION, in the main file: from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable one.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
