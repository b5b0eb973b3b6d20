#pragma once
// Stored form of the establishments managed by the base (ETABLISSEMENTBASE,
// in the base's main file). The current record is written field by field;
// the timetable product below 20 and the grades product below 20 kept the
// same record without its last fields, read only: the default header then
// becomes the base's main header (known once the headers are read). A base
// whose table is still empty once read receives its principal
// establishment. Layouts and examples: storage/structure/format-etablissements.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

class TNetBase;

// Current record, 49 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEtablissementBase(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Main)                     \
  CHAMP(Boolean, Sensible, &TypeInfo_Boolean, Ecriture)               \
  CHAMP(TDateTime, DateFichiersSconet, &TypeInfo_TDateTime, Ecriture) \
  CHAMP(Chaine, NumeroRNESconet, &TypeInfo_String, Ecriture)          \
  CHAMP(int32_t, AnneeScolaireSconet, &TypeInfo_Integer, Ecriture)    \
  CHAMP(uint32_t, OrigineConstruction, &TypeInfo_Cardinal, Main)      \
  CHAMP(Chaine, CheminExportationViramel, &TypeInfo_String, Ecriture) \
  CHAMP(Chaine, NumeroHebergement, &TypeInfo_String, Ecriture)        \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)       \
  CHAMP(Chaine, CheminExportationSocleEnt, &TypeInfo_String, Copie)   \
  CHAMP(uint32_t, IdentEnteteParDefaut, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEtablissementBase, 49);

// Timetable product from 16.0.2 to below 20, 45 bytes: no default header.
#define MK_CHAMPS_TypeNetEtablissementBaseAvantQEL2000(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Main)                 \
  CHAMP(Boolean, Sensible, &TypeInfo_Boolean, Main)               \
  CHAMP(TDateTime, DateFichiersSconet, &TypeInfo_TDateTime, Main) \
  CHAMP(Chaine, NumeroRNESconet, &TypeInfo_String, Main)          \
  CHAMP(int32_t, AnneeScolaireSconet, &TypeInfo_Integer, Main)    \
  CHAMP(uint32_t, OrigineConstruction, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, CheminExportationViramel, &TypeInfo_String, Main) \
  CHAMP(Chaine, NumeroHebergement, &TypeInfo_String, Main)        \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, CheminExportationSocleEnt, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEtablissementBaseAvantQEL2000, 45);

// Timetable product below 16.0.2 and grades product below 20, 41 bytes:
// neither the competence export folder nor the default header.
#define MK_CHAMPS_TypeNetEtablissementBaseAvantQEL1602VLM2000(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Boolean, Sensible, &TypeInfo_Boolean, Main)                  \
  CHAMP(TDateTime, DateFichiersSconet, &TypeInfo_TDateTime, Main)    \
  CHAMP(Chaine, NumeroRNESconet, &TypeInfo_String, Main)             \
  CHAMP(int32_t, AnneeScolaireSconet, &TypeInfo_Integer, Main)       \
  CHAMP(uint32_t, OrigineConstruction, &TypeInfo_Cardinal, Main)     \
  CHAMP(Chaine, CheminExportationViramel, &TypeInfo_String, Main)    \
  CHAMP(Chaine, NumeroHebergement, &TypeInfo_String, Main)           \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEtablissementBaseAvantQEL1602VLM2000, 41);

// Rang and OrigineConstruction are the low bytes of their stored values
// (an unknown one is read as the first value and reported), written
// zero-extended. The establishment and the default header are required.
class TNetEtablissementBase
    : public TNetXiTrvType<TypeEtablissementBase, TypeNetEtablissementBase, &TypeInfo_TypeNetEtablissementBase> {
  MK_CLASSE(TNetEtablissementBase);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEtablissementBase& ANet, TypeEtablissementBase& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEtablissementBase& AArticle, TypeNetEtablissementBase& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetEtablissementBaseAvantQEL2000
    : public TNetXiTrvTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseAvantQEL2000,
                                 &TypeInfo_TypeNetEtablissementBaseAvantQEL2000> {
  MK_CLASSE(TNetEtablissementBaseAvantQEL2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementBaseAvantQEL2000& ANet, TypeEtablissementBase& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetEtablissementBaseAvantQEL1602VLM2000
    : public TNetXiTrvTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseAvantQEL1602VLM2000,
                                 &TypeInfo_TypeNetEtablissementBaseAvantQEL1602VLM2000> {
  MK_CLASSE(TNetEtablissementBaseAvantQEL1602VLM2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementBaseAvantQEL1602VLM2000& ANet, TypeEtablissementBase& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The principal establishment ("MORVANE KELSA", no RNE number), created
// through the service when the table held no row once read and no row of
// that rank exists. Creation failures are swallowed.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxEtablissementBase);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurEtablissementBase {
 public:
  // ETABLISSEMENTBASE, in the main file, stored from 20.0.0.0 in the
  // integrated base, 16.0.0.0 in the timetable product, 12.0.0.0 in the
  // grades product and in every version of the others. Declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
