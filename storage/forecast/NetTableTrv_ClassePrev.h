#pragma once
// Stored form of the classes of the next-year forecast (CLASSEPREV, in the
// base's main file): a name and a level. The timetable product below 16
// kept the name as a short string. The default-row manager finds or creates
// the built-in empty forecast class.
// Layouts and examples: storage/structure/format-classes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_ClassePrev.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetClassePrev(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetClassePrev, 12);

// Timetable product below 16, 42 bytes.
#define MK_CHAMPS_TypeNetClassePrevQELAvant1600(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClassePrevQELAvant1600, 42);

// The level is optional both ways.
class TNetClassePrev : public TNetXiTrvType<TypeClassePrev, TypeNetClassePrev, &TypeInfo_TypeNetClassePrev> {
  MK_CLASSE(TNetClassePrev);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetClassePrev& ANet, TypeClassePrev& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeClassePrev& AArticle, TypeNetClassePrev& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetClassePrevQELAvant1600
    : public TNetXiTrvTypeAncien<TypeClassePrev, TypeNetClassePrevQELAvant1600, &TypeInfo_TypeNetClassePrevQELAvant1600> {
  MK_CLASSE(TNetClassePrevQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetClassePrevQELAvant1600& ANet, TypeClassePrev& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The built-in empty forecast class: the forecast class of the empty name,
// else one created through the forecast classes' service (never while the
// server's copy is read; a failure leaves it absent). The table keeps its
// number, 0 when absent.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxClassePrev);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurClassePrev {
 public:
  // CLASSEPREV in the base's main file, stored from 20.0.0.0 in the
  // integrated base and 12.0.0.0 in the grades product, never in the
  // timetable product. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
