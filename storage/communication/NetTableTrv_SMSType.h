#pragma once
// Stored form of the school product's SMS templates (SMSTYPE, file ".STY"):
// the common layer's mapping taken over as it is, its older formats, and
// the default templates: the four absence and lateness templates every base
// holds (protected against deletion), and the back-to-school example a new
// table receives. Main thread only.
#include <cstdint>

#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/communication/NetTableCP_SMSType.h"

class TNetBase;

class TNetSMSType : public TNetSMSTypeCP {
  MK_CLASSE(TNetSMSType);

 public:
  using TNetSMSTypeCP::TNetSMSTypeCP;
};

class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSMSType);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  // The four absence and lateness templates, found or created, each added
  // to the table's protected templates (0 included when it is missing).
  void InitialiserArticlesPredefinis(bool AServeur) override;
  // The "Bonne rentrée" example, only in a table that held no row.
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;

  // The template of that recipient kind, category and label, created through
  // the templates' service when missing and AServeur is False (a failure is
  // swallowed); its number, 0 when none.
  uint32_t CreerSMSTypePredefini(bool AServeur, TypeOrigineCreationSMSType AOrigine,
                                 TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                 const Chaine& ALibelle, const Chaine& ATexte, TypeProduitsMessage AProduits,
                                 uint32_t AOptions);
};

class TInstanciateurSMSType {
 public:
  // SMSTYPE (".STY"), stored from 20.0.0.0 in the integrated base and in
  // every version of the others; the older formats by product and version.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
