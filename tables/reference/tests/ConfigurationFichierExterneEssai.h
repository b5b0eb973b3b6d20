#pragma once
// A stand-in of the external-file configuration that the layers above
// provide: a fixed set of kinds whose main root folder is the folder of the
// base file given to Configurer (empty until then), and its factory, which
// counts the configurations it creates.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "tables/communication/ConfigurationFichierExterne.h"

class TConfigurationFichierExterneEssai : public TObjetInterfacable, public IConfigurationFichierExterne {
  MK_CLASSE(TConfigurationFichierExterneEssai);

 public:
  TConfigurationFichierExterneEssai();

  TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
  const TypeAssocInfosGenresFichierExterne& GetInfosGenres() override { return FAssoc; }
  void Configurer(const Chaine& ANomFichierBase) override;

  // Adds a kind (its root folder is the configured one).
  void AjouterGenre(uint32_t AGenre, const Chaine& ASousRepertoire, const Chaine& AOriginaux,
                    TypeOptionsGenreFichierExterne AOptions);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::vector<std::unique_ptr<TInfosGenreFichierExterne>> FInfos;
  TypeAssocInfosGenresFichierExterne FAssoc;
  Chaine FRacine;
};

// Kinds 1 (photos: mirrored, "Photos", originals "Originaux"), 2 (letters:
// published, "Courrier") and 8 (reports: mirrored, "Rapports import").
class TInstanciateurConfigurationFichierExterneEssai : public TObjetInterfacable,
                                                       public IInstanciateurConfigurationFichierExterne {
  MK_CLASSE(TInstanciateurConfigurationFichierExterneEssai);

 public:
  TInstanciateurConfigurationFichierExterneEssai() : TObjetInterfacable(true) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;

  int32_t NbCreations = 0;
  // Whether the kinds created have OGFEX_ASynchroniser.
  bool AvecSynchronisation = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
