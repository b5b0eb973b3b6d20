#pragma once
// Stored form of the teachers' service modalities (MODALITESERVICE, in the base's main file).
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
#include "tables/structure/TableTrv_ModaliteService.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetModaliteService(CHAMP)                                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeOrigineCreationModaliteService, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteService, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetModaliteService, 9);

// Every product below 20 (but the timetable one below 16), 57 bytes.
#define MK_CHAMPS_TypeNetModaliteServiceTrvAvant2000(CHAMP)                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeOrigineCreationModaliteService, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteService, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteServiceTrvAvant2000, 57);
// Timetable product below 16, 56 bytes.
#define MK_CHAMPS_TypeNetModaliteServiceQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteServiceQELAvant1600, 56);

namespace NetTableTrv_ModaliteService {
// The origin of a row of the oldest record, from its label: "MI-TMPS", "TMPS PART" and "TMPS PLEIN"
// (case ignored, in the user's locale) name the built-in rows, any other
// label a user's.
TypeOrigineCreationModaliteService OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_ModaliteService

// An origin beyond the enumeration is reported and read as the user's.
class TNetModaliteService
    : public TNetXiTrvCopie<TypeModaliteService, TypeNetModaliteService, &TypeInfo_TypeNetModaliteService> {
  MK_CLASSE(TNetModaliteService);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetModaliteService& ANet, TypeModaliteService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetModaliteServiceTrvAvant2000 : public TNetXiTrvTypeAncien<TypeModaliteService, TypeNetModaliteServiceTrvAvant2000,
                                                        &TypeInfo_TypeNetModaliteServiceTrvAvant2000> {
  MK_CLASSE(TNetModaliteServiceTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteServiceTrvAvant2000& ANet, TypeModaliteService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetModaliteServiceQELAvant1600 : public TNetXiTrvTypeAncien<TypeModaliteService, TypeNetModaliteServiceQELAvant1600,
                                                        &TypeInfo_TypeNetModaliteServiceQELAvant1600> {
  MK_CLASSE(TNetModaliteServiceQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteServiceQELAvant1600& ANet, TypeModaliteService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The built-in rows, one after the other: a row of that origin is kept as
// it is; else the row of the label (translated), or one created through the
// service unless the server's copy is read, is given the origin. A row of
// the label is adopted even while the server's copy is read. Failures of
// the service leave the row out.
class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxModaliteService);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurModaliteService {
 public:
  // MODALITESERVICE, in the main file: from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable one.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
