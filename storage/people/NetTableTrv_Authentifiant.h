#pragma once
// Stored form of the logins (AUTHENTIFIANT, in the base's main file): one
// packed record with the same layout as the row, the scrambled login and
// password moved byte for byte. Layout: storage/people/format-personnes-comptes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_Authentifiant.h"

class TNetBase;

// 112 bytes.
#define MK_CHAMPS_TypeNetAuthentifiant(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                         \
  CHAMP(uint8_t, GenreAuthentifiant, &TypeInfo_Byte, Ecriture) /* TypeGenreAuthentifiant */ \
  CHAMP(uint8_t, GenreConnexion, &TypeInfo_Byte, Ecriture)     /* TypeGenreConnexion */     \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Copie)                           \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Copie)            \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(uint8_t, GenreModifMDP, &TypeInfo_Byte, Ecriture) /* TypeModificationMotDePasse */  \
  CHAMP(double, DateModifMDP, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAuthentifiant, 112);

// The three enumerations are checked while reading: an unknown byte reads
// as the first value and is reported.
class TNetAuthentifiant
    : public TNetXiTrvCopie<TypeAuthentifiant, TypeNetAuthentifiant, &TypeInfo_TypeNetAuthentifiant> {
  MK_CLASSE(TNetAuthentifiant);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetAuthentifiant& ANet, TypeAuthentifiant& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurAuthentifiant {
 public:
  // AUTHENTIFIANT, stored from 20.0.0.0 in the integrated base, 16.0.0.0 in
  // the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
