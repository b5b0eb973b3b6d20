#pragma once
// Stored form of the classes of past years (CLASSEHISTORIQUE, in the base's
// main file): a name and a level. The timetable product's bases below 20
// held a form that cannot be read back: any record of it stops the reading.
// Layouts and examples: storage/structure/format-classes.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetClasseHistorique(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetClasseHistorique, 12);

// Timetable product 16 to 19, 8 bytes as stored.
#define MK_CHAMPS_TypeNetClasseHistoriqueQELAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetClasseHistoriqueQELAvant20_0_0, 8);

// The level is required both ways.
class TNetClasseHistorique
    : public TNetXiTrvType<TypeClasseHistorique, TypeNetClasseHistorique, &TypeInfo_TypeNetClasseHistorique> {
  MK_CLASSE(TNetClasseHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetClasseHistorique& ANet, TypeClasseHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeClasseHistorique& AArticle, TypeNetClasseHistorique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Converting any record raises EExceptionLectureFichier (without message),
// which fails the reading of the table.
class TNetClasseHistoriqueQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeClasseHistorique, TypeNetClasseHistoriqueQELAvant20_0_0,
                                 &TypeInfo_TypeNetClasseHistoriqueQELAvant20_0_0> {
  MK_CLASSE(TNetClasseHistoriqueQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetClasseHistoriqueQELAvant20_0_0& ANet, TypeClasseHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurClasseHistorique {
 public:
  // CLASSEHISTORIQUE in the base's main file, stored from 20.0.0.0 in the
  // integrated base, 16.0.0.0 in the timetable product and 12.0.0.0 in the
  // grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
