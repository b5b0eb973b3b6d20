#pragma once
// Stored form of the copies of the users base's users (COPIEUTILISATEUR, in
// the base's main file), from 20 in every product. A copy keeps the user
// it was made from by its ident in the separate users base; while reading,
// a new copy whose user has since been renamed loses that link. Without a
// live users base the link reads and writes as none. The copy's group is a
// reference to the group copies. Layout:
// storage/people/format-personnes-comptes.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"

class TNetBase;

// 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCopieUtilisateur(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)              \
  CHAMP(uint32_t, IdentOriginal, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCopieGroupe, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetCopieUtilisateur, 16);

// AGenre of the conversions is the mode: 0 for a new article (the renamed
// source is then dropped), 1 for a replaced one (the link stays).
class TNetCopieUtilisateur
    : public TNetXiTrvType<TypeCopieUtilisateur, TypeNetCopieUtilisateur, &TypeInfo_TypeNetCopieUtilisateur> {
  MK_CLASSE(TNetCopieUtilisateur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurCopieUtilisateur {
 public:
  // COPIEUTILISATEUR, stored from 20.0.0.0 in every product kind.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
