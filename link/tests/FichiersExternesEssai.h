#pragma once
// Stand-ins shared by the tests of the external files' download: the record
// of the download orders sent, the main server's interlocutor (it keeps the
// serialisation context it is given and records the download orders sent
// through it without waiting) and a folder configuration with one kind of
// file, mirrored or not.
#include <cstdint>
#include <vector>

#include "datacore/ComportementCS.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "shell/Interlocuteur.h"

struct OrdreEnvoyeEssai {
  int32_t Interlocuteur;
  uint32_t RangBase, Numero;
  Chaine Guid;
  int64_t Position, Taille;
};

// Owned by the test.
class TEnvoiOrdreEssai {
 public:
  // The files' numbers of the orders sent, in order.
  std::vector<uint32_t> Numeros() const;
  std::vector<OrdreEnvoyeEssai> Ordres;
};

// Freed when unreferenced. AEnvoi (not owned, may be nil) records the
// download orders.
class TInterlocuteurEssai : public TObjetInterfacable, public IInterlocuteur, public IComportementAsynchrone {
 public:
  explicit TInterlocuteurEssai(TEnvoiOrdreEssai* AEnvoi = nullptr) : TObjetInterfacable(true), FEnvoi(AEnvoi) {}
  void GetContexteSerialisation(IPtr<IInterface>& AContexte) override { AContexte = FContexte; }
  void SetContexteSerialisation(const IPtr<IInterface>& AContexte) override;
  int32_t Identifiant() override { return 1; }
  // Notes the class of each order sent to it without waiting.
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
  IPtr<IInterface> FContexte;
  TEnvoiOrdreEssai* FEnvoi;
  int32_t FNombreAffectations = 0;
  std::vector<Chaine> FOrdresAsynchrones;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Kind 1 in the sub-folder "Docs" of ARacine, mirrored when AMiroir.
class TConfigurationFichiersEssai : public TConfigurationFichierExterne {
 public:
  TConfigurationFichiersEssai(const Chaine& ARacine, bool AMiroir)
      : TConfigurationFichierExterne(nullptr), FRacine(ARacine), FMiroir(AMiroir) {}
  void Configurer(const Chaine& ANomFichierBase) override;
  void CompleterInfosGenre(TInfosGenreFichierExterne& AInfos) override;

 private:
  Chaine FRacine;
  bool FMiroir;
};

class TInstanciateurConfigurationFichiersEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurConfigurationFichiersEssai(const Chaine& ARacine, bool AMiroir)
      : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(ARacine), FMiroir(AMiroir) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;

 private:
  Chaine FRacine;
  bool FMiroir;
};
