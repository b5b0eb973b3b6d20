#pragma once
// The external-file folders of the school layer: letters (with their
// originals), sent letters and import reports, all under the program's
// folder. Main thread only.
#include "link/ImplConfigurationFichierExterne.h"

class TConfigurationFichierExterneTRV : public TConfigurationFichierExterne {
  MK_CLASSE(TConfigurationFichierExterneTRV);

 public:
  explicit TConfigurationFichierExterneTRV(TBaseXi* ABase);

  // The root folder, then the kinds 2 (letters), 3 (sent letters) and 8
  // (import reports).
  void Configurer(const Chaine& ANomFichierBase) override;
  // RepertoireRacine.
  Chaine GetRepertoireRacine() override;
  // RepertoireRacine := the program's folder.
  void CalculerRepertoireRacine() override;
  Chaine GetRepertoireRacineCourrier() override;
  Chaine GetSousRepertoireCourrier() override;
  Chaine GetSousRepertoireOriginaux() override;
  Chaine GetRepertoireRacineCourrierEnvoye() override;
  Chaine GetSousRepertoireCourrierEnvoye() override;
  Chaine GetRepertoireRacineRapportImport() override;
  Chaine GetSousRepertoireRapportImport() override;

  Chaine RepertoireRacine;
};

class TInstanciateurConfigurationFichierExterneTRV : public TInstanciateurConfigurationFichierExterne {
  MK_CLASSE(TInstanciateurConfigurationFichierExterneTRV);

 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;
};
