#pragma once
// The other establishments where teachers also serve, in old timetable
// bases (ETABLISSEMENTVSQELAVANTTARVIK, in the base's main file), below 16
// only. The table has no in-memory table any more: each stored row becomes
// an establishment used for teachers' other services, and the translator
// "SuppressionEtablissementVSAvantTarvik" records old ident -> ident of the
// new establishment for the old teachers' format read later. Nothing is
// inserted and nothing is ever written.
// Layouts: storage/structure/format-etablissements-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "storage/common/ChampsStockes.h"
#include "storage/structure/NetTableTrv_EtablissementQELAvantTarvik.h"

// Timetable product below 16, 206 bytes.
#define MK_CHAMPS_TypeNetEtablissementVSQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(TypeChaineCourte100, Nom, &TypeInfo_TypeChaineCourte100, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementVSQELAvant1600, 206);

// Below 16: the establishment created through IServiceEtablissement with
// the use UE_VSprof alone; every error is swallowed (no translation then).
class TNetEtablissementVSQELAvant1600
    : public TNetXiTrvTypeAncien<TypeEtablissementQELLu, TypeNetEtablissementVSQELAvant1600,
                                 &TypeInfo_TypeNetEtablissementVSQELAvant1600> {
  MK_CLASSE(TNetEtablissementVSQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementVSQELAvant1600& ANet, TypeEtablissementQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEtablissementVSQELAvantTarvik {
 public:
  // Timetable bases below 16 only, in the base's main file, with the
  // cardinal translator "SuppressionEtablissementVSAvantTarvik" registered.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
