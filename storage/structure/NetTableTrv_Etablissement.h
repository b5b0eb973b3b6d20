#pragma once
// Stored form of the establishments known to the base (ETABLISSEMENT, in
// the base's main file): one current record, written field by field, with
// three optional references (contact details, kind, zone) and the status
// stored on four bytes. Layouts and examples: storage/structure/format-etablissements.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Etablissement.h"

class TNetBase;

// 41 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEtablissement(CHAMP)                                                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                 \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                       \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                               \
  CHAMP(Chaine, Sigle, &TypeInfo_String, Copie)                                                     \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentGenreEtablissement, &TypeInfo_Cardinal, Main)                                \
  CHAMP(TypeUtilisationsEtablissement, Utilisation, &TypeInfo_TypeUtilisationsEtablissement, Copie) \
  CHAMP(Chaine, NumeroRNE, &TypeInfo_String, Copie)                                                 \
  CHAMP(Chaine, Academie, &TypeInfo_String, Copie)                                                  \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)                                              \
  CHAMP(uint32_t, Statut, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEtablissement, 41);

// The status is the low byte of the stored value (an unknown one is read
// as public and reported); it is written zero-extended.
class TNetEtablissement
    : public TNetXiTrvType<TypeEtablissement, TypeNetEtablissement, &TypeInfo_TypeNetEtablissement> {
  MK_CLASSE(TNetEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEtablissement& ANet, TypeEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEtablissement& AArticle, TypeNetEtablissement& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurEtablissement {
 public:
  // ETABLISSEMENT, in the main file, stored from 20.0.0.0 in the integrated
  // base, 16.0.0.0 in the timetable product, 12.0.0.0 in the grades product
  // and in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
