#pragma once
// Stored form of the logins (AUTHENTIFIANT, in the base's main file): one
// packed record with the same layout as the row, the scrambled login and
// password moved byte for byte. Layout: storage/people/format-personnes-comptes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_Authentifiant.h"

class TNetBase;

#pragma pack(push, 1)
// 112 bytes.
struct TypeNetAuthentifiant {
  uint32_t Ident;
  uint8_t GenreAuthentifiant;  // TypeGenreAuthentifiant
  uint8_t GenreConnexion;      // TypeGenreConnexion
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  Boolean MasquerMDP;
  uint8_t GenreModifMDP;  // TypeModificationMotDePasse
  double DateModifMDP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAuthentifiant) == 112 && offsetof(TypeNetAuthentifiant, GenreConnexion) == 5 &&
              offsetof(TypeNetAuthentifiant, Login) == 6 && offsetof(TypeNetAuthentifiant, MotDePasse) == 74 &&
              offsetof(TypeNetAuthentifiant, MasquerMDP) == 102 &&
              offsetof(TypeNetAuthentifiant, GenreModifMDP) == 103 &&
              offsetof(TypeNetAuthentifiant, DateModifMDP) == 104);
MK_TYPEINFO_RECORD(TypeNetAuthentifiant, MK_CHAMP(TypeNetAuthentifiant, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAuthentifiant, GenreAuthentifiant, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAuthentifiant, GenreConnexion, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAuthentifiant, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetAuthentifiant, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetAuthentifiant, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAuthentifiant, GenreModifMDP, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAuthentifiant, DateModifMDP, &TypeInfo_TDateTime));

// The three enumerations are checked while reading: an unknown byte reads
// as the first value and is reported.
class TNetAuthentifiant
    : public TNetXiTrvType<TypeAuthentifiant, TypeNetAuthentifiant, &TypeInfo_TypeNetAuthentifiant> {
  MK_CLASSE(TNetAuthentifiant);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAuthentifiant& ANet, TypeAuthentifiant& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurAuthentifiant {
 public:
  // AUTHENTIFIANT, stored from 20.0.0.0 in the integrated base, 16.0.0.0 in
  // the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
