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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
struct TypeNetFonctionEntreprise {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeNetFonctionEntreprise, MK_CHAMP(TypeNetFonctionEntreprise, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFonctionEntreprise, Nom, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetFonctionEntreprise) == 8);

#pragma pack(push, 1)
// Every base below 20, 68 bytes: the name, then 2 bytes of padding.
struct TypeNetFonctionEntrepriseTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFonctionEntrepriseTrvAvant20_0_0) == 68 &&
              offsetof(TypeNetFonctionEntrepriseTrvAvant20_0_0, Nom) == 4 &&
              offsetof(TypeNetFonctionEntrepriseTrvAvant20_0_0, Bourrage) == 66);
MK_TYPEINFO_RECORD(TypeNetFonctionEntrepriseTrvAvant20_0_0,
                   MK_CHAMP(TypeNetFonctionEntrepriseTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFonctionEntrepriseTrvAvant20_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetFonctionEntrepriseTrvAvant20_0_0, Bourrage,
                            &TypeInfo_Octets2));

class TNetFonctionEntreprise
    : public TNetXiTrvType<TypeFonctionEntreprise, TypeNetFonctionEntreprise, &TypeInfo_TypeNetFonctionEntreprise> {
  MK_CLASSE(TNetFonctionEntreprise);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetFonctionEntreprise& ANet, TypeFonctionEntreprise& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFonctionEntreprise& AArticle, TypeNetFonctionEntreprise& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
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
