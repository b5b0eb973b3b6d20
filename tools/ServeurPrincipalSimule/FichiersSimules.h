#pragma once
// The simulated main server's external files: with --fichiers <dossier> it
// opens the base given by --base (read-only, in the list of open bases at
// rank 0) and serves the files its external-file table describes, read
// under <dossier> in each kind's sub-folder followed by the base's own
// number, as the grades product lays them out ("DocJoint/<n>/" for kind 1,
// "InternetCategorie/<n>/" for 6, "DocJointEtablissement/<n>/" for 7): the
// base answers the file-serving interface, through which the download
// orders (TOrdreTelechargementFichierExterne) run here.
//
// Its output line, one per piece served:
//   FICHIER <ident> <position> <octets> <compte rendu>
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class TBaseXiVlm;
class TCommandeModification;
class TNetBaseFichiersSimulee;

class TFichiersExternesSimules {
 public:
  explicit TFichiersExternesSimules(std::function<void(const std::string&)> ASortie);
  ~TFichiersExternesSimules();
  TFichiersExternesSimules(const TFichiersExternesSimules&) = delete;
  TFichiersExternesSimules& operator=(const TFichiersExternesSimules&) = delete;

  // Opens ABase at rank 0 and serves its files from ARacine (none when
  // ARacine is empty); false with the reason.
  bool Charger(const std::string& ABase, const std::string& ARacine, std::string& AErreur);
  // Moves the served file of kind AGenre from the relative path AAncien to
  // ANouveau, as the main server does when a file is renamed; nothing to do
  // without a served folder, for a kind it does not serve or a file not
  // there. False with the reason when it cannot be moved.
  bool DeplacerFichier(uint32_t AGenre, const Chaine& AAncien, const Chaine& ANouveau, std::string& AErreur);
  // Writes AOctets over the served file of kind AGenre at the relative path
  // AChemin, as a change of its content on the main server; nothing to do
  // without a served folder or for a kind it does not serve. False with the
  // reason when it cannot be written.
  bool RemplacerContenu(uint32_t AGenre, const Chaine& AChemin, const std::vector<uint8_t>& AOctets,
                        std::string& AErreur);

  // With a served folder, the program's services that work on the opened
  // base (--services-base) store there the external files they make, as
  // the grades product lays them out: every kind's root is the folder (the
  // letters sent under "Archive/<n>/", kind 3). Nothing without a folder.
  void ConfigurerFichiersDesServices();

  // Where the commands of the changes committed on the opened base go (the
  // clients, when the server's table services work on it); unset, the base
  // treats them as any client-server base does.
  std::function<void(std::vector<TCommandeModification*>&)> EnvoyerCommandes;

 private:
  std::function<void(const std::string&)> FSortie;
  Chaine FRacine;
  Chaine FBase;
  IPtr<IInterface> FPersonnalisation;
  bool FCharge = false;
};
