#pragma once
// The external-file folders of the grades product: letters and sent letters
// under the configured folders, and the kinds of the product, each under its
// configured folder and a sub-folder numbered by the base's identifier:
// documents attached by teachers (1), images of the web categories (6) and
// documents attached by the establishment (7). Main thread only.
#include "link/ConfigurationFichierExterneTRV.h"

class TConfigurationFichierExterneVlm : public TConfigurationFichierExterneTRV {
  MK_CLASSE(TConfigurationFichierExterneVlm);

 public:
  explicit TConfigurationFichierExterneVlm(TBaseXi* ABase);

  // The school layer's kinds, then 1, 6 and 7.
  void Configurer(const Chaine& ANomFichierBase) override;
  Chaine GetRepertoireRacineCourrier() override;
  Chaine GetSousRepertoireCourrier() override;
  Chaine GetSousRepertoireOriginaux() override;
  Chaine GetRepertoireRacineCourrierEnvoye() override;
  Chaine GetSousRepertoireCourrierEnvoye() override;

  // The base's identifier in decimal ("0" for a base without one).
  Chaine IdentifiantBase() const;
};

class TInstanciateurConfigurationFichierExterneVlm : public TInstanciateurConfigurationFichierExterneTRV {
  MK_CLASSE(TInstanciateurConfigurationFichierExterneVlm);

 public:
  using TInstanciateurConfigurationFichierExterneTRV::TInstanciateurConfigurationFichierExterneTRV;
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;
};
