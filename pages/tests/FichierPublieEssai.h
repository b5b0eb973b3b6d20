#pragma once
// The external files of kind 1 ("DocJoint") published, for the tests of
// the pages that link files: the table's configuration says so, as for a
// base file "/bases/publiee.vlm"; a published-files manager synchronised
// with the table then gives their URLs.
#include "foundation/Interface.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/Texte.h"
#include "tables/communication/TableCP_FichierExterne.h"

class TConfigurationDocJointPubliee : public TConfigurationFichierExterne {
 public:
  TConfigurationDocJointPubliee() : TConfigurationFichierExterne(nullptr) {}
  void Configurer(const Chaine& ANomFichierBase) override {
    TConfigurationFichierExterne::Configurer(ANomFichierBase);
    TypeOptionsGenreFichierExterne publie;
    publie.Inclure(OGFEX_APublier);
    AjouterInfosGenre(new TInfosGenreFichierExterne(1, u"/inexistant", u"DocJoint", Chaine(), publie));
  }
};

class TInstanciateurDocJointPubliee : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurDocJointPubliee() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override {
    return IPtr<IConfigurationFichierExterne>(new TConfigurationDocJointPubliee());
  }
};

inline void PublierDocJointsEssai(TXiFichierExterne& ATable) {
  ATable.SetInstanciateurConfiguration(new TInstanciateurDocJointPubliee());
  ATable.ReinitialiserConfiguration(u"/bases/publiee.vlm");
}
