#pragma once
// Stored form of the head of establishment's opinions
// (AVISCHEFDETABLISSEMENT, in the base's main file only), 14 bytes as
// stored, every field copied. The five built-in opinions are put in place
// each time the table has been read, and protected from change and
// deletion.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/Boolean.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"

class TNetBase;

#define MK_CHAMPS_TypeNetAvisChefDEtablissement(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)       \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)       \
  CHAMP(Boolean, Actif, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAvisChefDEtablissement, 14);

// An unknown origin is reported and read as OCACDE_NonRempli.
class TNetAvisChefDEtablissement
    : public TNetXiTrvType<TypeAvisChefDEtablissement, TypeNetAvisChefDEtablissement,
                           &TypeInfo_TypeNetAvisChefDEtablissement> {
  MK_CLASSE(TNetAvisChefDEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAvisChefDEtablissement& ANet, TypeAvisChefDEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAvisChefDEtablissement& AArticle, TypeNetAvisChefDEtablissement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The five built-in opinions (labels as translated), each time the table
// has been read: found by origin, else by label (keeping its origin), else
// created through the opinions' service (active, last in the order) outside
// the reading of the main server's base; each one found or created is
// protected. Service failures are swallowed per opinion.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxAvisChefDEtablissement);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurAvisChefDEtablissement {
 public:
  // Registered in the base's main file, stored from 21.0.0.0 in every
  // product; declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
