#pragma once
// Stored form of the former pupils (ELEVEHISTORIQUE, in the base's main
// file): one record in every version, written field by field.
// Layouts and examples: storage/administrative-import/format-eleves-gep-historique.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_EleveHistorique.h"

class TNetBase;

// 24 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEleveHistorique(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                   \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                \
  CHAMP(TDateTime, DateDeNaissance, &TypeInfo_TDateTime, Copie) \
  CHAMP(Chaine, NumeroNational, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEleveHistorique, 24);

// The five fields, both ways.
class TNetEleveHistorique
    : public TNetXiTrvCopie<TypeEleveHistorique, TypeNetEleveHistorique, &TypeInfo_TypeNetEleveHistorique> {
  MK_CLASSE(TNetEleveHistorique);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurEleveHistorique {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, 16.0.0.0
  // in the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
