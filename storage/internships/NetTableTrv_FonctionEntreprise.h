#pragma once
// Stored form of the functions of company contacts (FONCTIONENTREPRISE, in
// the base's main file): an ident and a name, the name a short string in
// bases below 20.
// Layouts and examples: storage/people/format-personnels-fonctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetFonctionEntreprise(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetFonctionEntreprise, 8);

// Every base below 20, 68 bytes: the name, then 2 bytes of padding.
#define MK_CHAMPS_TypeNetFonctionEntrepriseTrvAvant20_0_0(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionEntrepriseTrvAvant20_0_0, 68);

class TNetFonctionEntreprise
    : public TNetXiTrvCopie<TypeFonctionEntreprise, TypeNetFonctionEntreprise, &TypeInfo_TypeNetFonctionEntreprise> {
  MK_CLASSE(TNetFonctionEntreprise);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetFonctionEntrepriseTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeFonctionEntreprise, TypeNetFonctionEntrepriseTrvAvant20_0_0,
                                 &TypeInfo_TypeNetFonctionEntrepriseTrvAvant20_0_0> {
  MK_CLASSE(TNetFonctionEntrepriseTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionEntrepriseTrvAvant20_0_0& ANet, TypeFonctionEntreprise& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurFonctionEntreprise {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, 16.0.0.0
  // in the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
