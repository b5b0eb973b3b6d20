#pragma once
// Stored form of the former teachers (PROFESSEURHISTORIQUE, in the base's
// main file): one record for every product and version, written field by
// field. Layout and examples: storage/administrative-import/format-professeurs-administratifs.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

class TNetBase;

// 16 bytes as stored (each text counts 4).
struct TypeNetProfesseurHistorique {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  uint32_t IdentCivilite;
};
MK_TYPEINFO_RECORD(TypeNetProfesseurHistorique, MK_CHAMP(TypeNetProfesseurHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurHistorique, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurHistorique, IdentCivilite, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProfesseurHistorique) == 16);

// The civility is optional: 0 both ways without error.
class TNetProfesseurHistorique : public TNetXiTrvType<TypeProfesseurHistorique, TypeNetProfesseurHistorique,
                                                      &TypeInfo_TypeNetProfesseurHistorique> {
  MK_CLASSE(TNetProfesseurHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseurHistorique& ANet, TypeProfesseurHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseurHistorique& AArticle, TypeNetProfesseurHistorique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurProfesseurHistorique {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 16.0.0.0 in the timetable product, from 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
