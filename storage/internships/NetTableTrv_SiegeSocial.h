#pragma once
// Stored form of the head offices of companies (SIEGESOCIAL, in the base's
// main file), stored from 20.0.0.0 in every product: one current record,
// written field by field, with two optional references (contact details,
// insurance company). Layouts and examples: storage/structure/format-etablissements.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

class TNetBase;

// 28 bytes as stored (each text counts 4).
struct TypeNetSiegeSocial {
  uint32_t Ident;
  Chaine Nom;
  uint32_t IdentCoordonnees;
  Chaine NoSIRET;
  Chaine NoURSSAF;
  uint32_t IdentCompagnieAssurance;
  Chaine PoliceAssurance;
};
MK_TYPEINFO_RECORD(TypeNetSiegeSocial, MK_CHAMP(TypeNetSiegeSocial, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSiegeSocial, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetSiegeSocial, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSiegeSocial, NoSIRET, &TypeInfo_String),
                   MK_CHAMP(TypeNetSiegeSocial, NoURSSAF, &TypeInfo_String),
                   MK_CHAMP(TypeNetSiegeSocial, IdentCompagnieAssurance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSiegeSocial, PoliceAssurance, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSiegeSocial) == 28);

class TNetSiegeSocial : public TNetXiTrvType<TypeSiegeSocial, TypeNetSiegeSocial, &TypeInfo_TypeNetSiegeSocial> {
  MK_CLASSE(TNetSiegeSocial);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSiegeSocial& ANet, TypeSiegeSocial& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSiegeSocial& AArticle, TypeNetSiegeSocial& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurSiegeSocial {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
