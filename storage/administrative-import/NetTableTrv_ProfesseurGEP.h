#pragma once
// Stored form of the teachers of the administrative personnel import
// (PROFESSEURGEP, in the base's main file). The current record is written
// field by field; every product below 20 kept the texts in wide short
// strings, and the timetable product below 16 kept, in the same layout,
// the ident of one of its own establishments, which the integrated base
// replaced by a base establishment. Old formats are read only.
// Layouts and examples: storage/administrative-import/format-professeurs-administratifs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

class TNetBase;

// Current record, 38 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProfesseurGEP(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                              \
  CHAMP(Chaine, NumeroIndividu, &TypeInfo_String, Copie)                                         \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                    \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                                                 \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                            \
  CHAMP(uint32_t, Sexe, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeRessourceProfesseur, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur, Ecriture) \
  CHAMP(Chaine, Fonction, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProfesseurGEP, 38);

// Every product below 20, 250 bytes.
#define MK_CHAMPS_TypeNetProfesseurGEPTRVAvant20_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(TypeChaineCourte10, NumeroIndividu, &TypeInfo_TypeChaineCourte10, Main)              \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                         \
  CHAMP(TypeChaineCourte16, Prenom, &TypeInfo_TypeChaineCourte16, Main)                      \
  CHAMP(TypeChaineCourte5, Abreviation, &TypeInfo_TypeChaineCourte5, Main)                   \
  CHAMP(uint32_t, Sexe, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                                            \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TypeRessourceProfesseur, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur, Main) \
  CHAMP(TypeChaineCourte50, Fonction, &TypeInfo_TypeChaineCourte50, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurGEPTRVAvant20_0_0, 250);
// Timetable product below 16: the same layout, the establishment being one
// of the timetable product's.
#define MK_CHAMPS_TypeNetProfesseurGEPQELAvant1600(CHAMP)                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(TypeChaineCourte10, NumeroIndividu, &TypeInfo_TypeChaineCourte10, Main)              \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                         \
  CHAMP(TypeChaineCourte16, Prenom, &TypeInfo_TypeChaineCourte16, Main)                      \
  CHAMP(TypeChaineCourte5, Abreviation, &TypeInfo_TypeChaineCourte5, Main)                   \
  CHAMP(uint32_t, Sexe, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                                            \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TypeRessourceProfesseur, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur, Main) \
  CHAMP(TypeChaineCourte50, Fonction, &TypeInfo_TypeChaineCourte50, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurGEPQELAvant1600, 250);

// References: the discipline (optional) and the base establishment
// (required; a missing one is reported and leaves 0).
class TNetProfesseurGEP
    : public TNetXiTrvType<TypeProfesseurGEP, TypeNetProfesseurGEP, &TypeInfo_TypeNetProfesseurGEP> {
  MK_CLASSE(TNetProfesseurGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseurGEP& ANet, TypeProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseurGEP& AArticle, TypeNetProfesseurGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetProfesseurGEPTRVAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPTRVAvant20_0_0,
                                 &TypeInfo_TypeNetProfesseurGEPTRVAvant20_0_0> {
  MK_CLASSE(TNetProfesseurGEPTRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurGEPTRVAvant20_0_0& ANet, TypeProfesseurGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The establishment ident goes through the translator
// "SuppressionEtablissementQELAvantTarvik" first (0 when it holds none).
class TNetProfesseurGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPQELAvant1600,
                                 &TypeInfo_TypeNetProfesseurGEPQELAvant1600> {
  MK_CLASSE(TNetProfesseurGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurGEPQELAvant1600& ANet, TypeProfesseurGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProfesseurGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
