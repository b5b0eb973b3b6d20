#pragma once
// Stored form of the copies of the users base's groups
// (COPIEGROUPEUTILISATEUR, in the base's main file), from 20 in every
// product. A copy keeps the group it was made from by its ident in the
// separate users base; while reading, a new copy whose group has since been
// renamed loses that link. Without a live users base the link reads and
// writes as none. Layout: storage/people/format-personnes-comptes.md. Main thread
// only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"

class TNetBase;

// 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCopieGroupeUtilisateur(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)          \
  CHAMP(uint32_t, IdentOriginal, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetCopieGroupeUtilisateur, 12);

// AGenre of the conversions is the mode: 0 for a new article (the renamed
// source is then dropped), 1 for a replaced one (the link stays).
class TNetCopieGroupeUtilisateur : public TNetXiTrvType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur,
                                                        &TypeInfo_TypeNetCopieGroupeUtilisateur> {
  MK_CLASSE(TNetCopieGroupeUtilisateur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCopieGroupeUtilisateur& ANet, TypeCopieGroupeUtilisateur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCopieGroupeUtilisateur& AArticle, TypeNetCopieGroupeUtilisateur& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurCopieGroupeUtilisateur {
 public:
  // COPIEGROUPEUTILISATEUR, stored from 20.0.0.0 in every product kind.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
