#pragma once
// The external-file folders as the web publication server sees them: the
// product's kinds 1, 6 and 7 are published; each lies in the folder that the
// program's parameter file names for it, or, when it names none, is mirrored
// by the server under its "wwwroot" folder (and its obsolete files deleted).
// Main thread only.
#include "link/ConfigurationFichierExterneVlm.h"

class TConfigurationFichierExterneServeurHttp : public TConfigurationFichierExterneVlm {
  MK_CLASSE(TConfigurationFichierExterneServeurHttp);

 public:
  explicit TConfigurationFichierExterneServeurHttp(TBaseXi* ABase);

  // Kinds 1, 6 and 7 only; the others unchanged.
  void CompleterInfosGenre(TInfosGenreFichierExterne& AInfos) override;

  // The text of the node "FICHIERSEXTERNES/<ACle>" under the root of the
  // program's parameter file; empty without parameter file or node.
  static Chaine RepertoireParametre(const Chaine& ACle);
};

class TInstanciateurConfigurationFichierExterneServeurHttp : public TInstanciateurConfigurationFichierExterneVlm {
  MK_CLASSE(TInstanciateurConfigurationFichierExterneServeurHttp);

 public:
  using TInstanciateurConfigurationFichierExterneVlm::TInstanciateurConfigurationFichierExterneVlm;
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;
};
