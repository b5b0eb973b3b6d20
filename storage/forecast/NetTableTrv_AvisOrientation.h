#pragma once
// Stored form of the orientation opinions (AVISORIENTATION, in the base's
// main file only): Ident and label, 8 bytes as stored. Outside the reading
// of the main server's base, the six default opinions missing from the table
// are created through the opinions' service.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"

class TNetBase;

#define MK_CHAMPS_TypeNetAvisOrientation(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAvisOrientation, 8);

class TNetAvisOrientation : public TNetXiTrvCopie<TableTrv_AvisOrientation::TypeAvisOrientation, TypeNetAvisOrientation,
                                                  &TypeInfo_TypeNetAvisOrientation> {
  MK_CLASSE(TNetAvisOrientation);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// The default opinions ("Très favorable" to "Défavorable", as translated):
// each label no row has is created through the service; failures are
// swallowed per opinion.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxAvisOrientation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurAvisOrientation {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base, 16.0.0.0 in the timetable product, 12.0.0.0 in the
  // grades product, in every version of the others; declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
