#pragma once
// Stored form of the weightings (PONDERATION, in the base's single file):
// fractions used in computing averages, every field copied both ways. The
// weighting 60/60 is the table's default one and 50/60 a predefined one;
// both are found or created once the table is read.
// Layout: storage/marks/format-coefficients-ponderations-simulations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/timetable/TableTrv_Ponderation.h"

class TNetBase;

// Current record, 21 bytes.
#define MK_CHAMPS_TypeNetPonderation(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(double, Numerateur, &TypeInfo_Double, Copie)   \
  CHAMP(double, Denominateur, &TypeInfo_Double, Copie) \
  CHAMP(Boolean, DepuisSTSWEB, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPonderation, 21);

class TNetPonderation : public TNetXiTrvCopie<TypePonderation, TypeNetPonderation, &TypeInfo_TypeNetPonderation> {
  MK_CLASSE(TNetPonderation);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// The weighting 60/60 becomes the default weighting and 50/60 a protected
// predefined one; each is looked up by its fraction and created through the
// weightings' service when missing (not in read-only mode; failures
// swallowed, 0 then recorded).
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPonderation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  uint32_t AssurerPonderation(bool AServeur, double ANumerateur, double ADenominateur);
};

class TInstanciateurPonderation {
 public:
  // PONDERATION in the single file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product, in every version of the
  // others. Declares the default-row manager whatever the registration
  // gives (a table not stored still gets its default weightings).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
