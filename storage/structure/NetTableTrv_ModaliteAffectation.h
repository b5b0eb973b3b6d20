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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetModaliteAffectation(CHAMP)                                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationModaliteAffectation, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteAffectation, \
        Ecriture)                                                                                                  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetModaliteAffectation, 9);

// Every product below 20 (but the timetable one below 16), 57 bytes.
#define MK_CHAMPS_TypeNetModaliteAffectationTrvAvant2000(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationModaliteAffectation, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteAffectation, \
        Main)                                                                                                      \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteAffectationTrvAvant2000, 57);
// Timetable product below 16, 56 bytes.
#define MK_CHAMPS_TypeNetModaliteAffectationQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteAffectationQELAvant1600, 56);

namespace NetTableTrv_ModaliteAffectation {
// The origin of a row of the oldest record, from its label: "POSTE DEF" and "REMPLACEME"
// (case ignored, in the user's locale) name the built-in rows, any other
// label a user's.
TypeOrigineCreationModaliteAffectation OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_ModaliteAffectation

// An origin beyond the enumeration is reported and read as the user's.
class TNetModaliteAffectation
    : public TNetXiTrvCopie<TypeModaliteAffectation, TypeNetModaliteAffectation, &TypeInfo_TypeNetModaliteAffectation> {
  MK_CLASSE(TNetModaliteAffectation);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetModaliteAffectation& ANet, TypeModaliteAffectation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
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
