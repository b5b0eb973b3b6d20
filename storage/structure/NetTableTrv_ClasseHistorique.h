#pragma once
// Stored form of the classes of past years (CLASSEHISTORIQUE, in the base's
// main file): a name and a level. The timetable product's bases below 20
// held a form that cannot be read back: any record of it stops the reading.
// Layouts and examples: storage/structure/format-classes.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
struct TypeNetClasseHistorique {
  uint32_t Ident;
  Chaine Nom;
  uint32_t IdentNiveau;
};
MK_TYPEINFO_RECORD(TypeNetClasseHistorique, MK_CHAMP(TypeNetClasseHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetClasseHistorique, IdentNiveau, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetClasseHistorique) == 12);

// Timetable product 16 to 19, 8 bytes as stored.
struct TypeNetClasseHistoriqueQELAvant20_0_0 {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeNetClasseHistoriqueQELAvant20_0_0,
                   MK_CHAMP(TypeNetClasseHistoriqueQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseHistoriqueQELAvant20_0_0, Nom, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetClasseHistoriqueQELAvant20_0_0) == 8);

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
