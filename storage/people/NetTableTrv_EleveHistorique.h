#pragma once
// Stored form of the former pupils (ELEVEHISTORIQUE, in the base's main
// file): one record in every version, written field by field.
// Layouts and examples: storage/administrative-import/format-eleves-gep-historique.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_EleveHistorique.h"

class TNetBase;

// 24 bytes as stored (each text counts 4).
struct TypeNetEleveHistorique {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  TDateTime DateDeNaissance;
  Chaine NumeroNational;
};
MK_TYPEINFO_RECORD(TypeNetEleveHistorique, MK_CHAMP(TypeNetEleveHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveHistorique, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveHistorique, DateDeNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEleveHistorique, NumeroNational, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEleveHistorique) == 24);

// The five fields, both ways.
class TNetEleveHistorique
    : public TNetXiTrvType<TypeEleveHistorique, TypeNetEleveHistorique, &TypeInfo_TypeNetEleveHistorique> {
  MK_CLASSE(TNetEleveHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEleveHistorique& ANet, TypeEleveHistorique& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurEleveHistorique {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, 16.0.0.0
  // in the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
