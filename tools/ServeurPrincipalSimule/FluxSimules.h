#pragma once
// The simulated main server's stream transfers: its IGestionnaireTransfertFlux
// (registered in the extension registry, so that the five stream orders run
// here) serves
// - the base file given by --base: to a request without fingerprints, or
//   whose fingerprints do not fit, the whole stream (the base's file name as
//   a string, then the file as one size-prefixed block, zlib-compressed);
//   given fingerprints that fit, the minimal stream of the parts that
//   changed, with FluxPartiel set;
// - the user parameters: the bytes of --parametres (none without it) as one
//   size-prefixed block, zlib-compressed;
// - a plain TInfosFlux description: a test stream set by the command
//   "flux <taille> [vide|long|refus|annonce=<n>]" (bytes i*7 mod 251, sent
//   unchanged or compressed as the description says; "vide" answers empty
//   pieces, "long" one byte more than asked, "refus" refuses the
//   description, "annonce" announces another size);
// and receives uploads, which it inflates unless they travel unchanged.
//
// Its output lines:
//   FLUX demande <id> <classe> empreintes=<n> taille=<t> partiel=<0|1>
//   FLUX morceau <id> <position> <octets>
//   FLUX envoi <id> <classe> taille=<t>
//   FLUX recu <id> <octets> md5=<hexa>       an upload complete, as inflated
//   FLUX termine <id> <0|1>                  the end signal, its flag as received
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "link/OrdresTransfertFlux.h"

class TSqueletteNetFichier;

// The bytes of a file, read at once; false with AErreur ("fichier illisible :
// <path>") when it cannot be read.
bool LireFichierSimule(const std::string& AChemin, std::vector<uint8_t>& AOctets, std::string& AErreur);

class TGestionnaireTransfertFluxSimule : public TObjetInterfacable, public IGestionnaireTransfertFlux {
  MK_CLASSE(TGestionnaireTransfertFluxSimule);

 public:
  explicit TGestionnaireTransfertFluxSimule(std::function<void(const std::string&)> ASortie);
  ~TGestionnaireTransfertFluxSimule() override;

  // Reads the base file; false with the reason. A file the product's
  // readers do not recognise is still served whole.
  bool ChargerBase(const std::string& AChemin, std::string& AErreur);
  bool ChargerParametres(const std::string& AChemin, std::string& AErreur);
  // The identifier in the base file's header; empty when none.
  const Chaine& IdentifiantBase() const { return FIdentifiantBase; }
  // The base file served from now on (its name and identifier kept).
  void RemplacerBase(std::vector<uint8_t> AOctets) {
    FBase = std::move(AOctets);
    FCompletCompresse.clear();
  }
  // The whole stream of the base served, compressed as it travels: made
  // once per base served (at the first whole download, or now), every whole
  // download of that base sends it again.
  const std::vector<uint8_t>& FluxCompletCompresse();

  // "flux ..."; answers "OK" or "ERREUR <text>".
  std::string Executer(const std::vector<std::string>& AArguments);

  uint32_t DemanderInfosFlux(int32_t AConnexion, TInfosFlux* AInfos, int64_t& ATaille,
                             IPtr<IInterface>& AInfosReponse) override;
  void DemanderFlux(uint32_t AIdent, uint32_t APosition, uint32_t ATaille, std::vector<uint8_t>& ADonnees) override;
  uint32_t EnvoyerInfosFlux(int32_t AConnexion, TInfosFlux* AInfos, int64_t ATaille) override;
  void EnvoyerFlux(uint32_t AIdent, uint32_t APosition, const std::vector<uint8_t>& ADonnees) override;
  void SignalerTransfertFluxTermine(uint32_t AIdent, bool ASucces) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TTransfert {
    std::vector<uint8_t> Octets;
    bool Emission = false;
    bool SansCompression = false;
    int64_t TailleAnnoncee = 0;
  };
  enum TypeModeEssai : uint8_t { ME_Normal, ME_Vide, ME_Long, ME_Refus };

  std::vector<uint8_t> FluxBase(TInfosFlux* AInfos, bool& APartiel, size_t& AEmpreintes);
  std::vector<uint8_t> FluxComplet() const;

  std::function<void(const std::string&)> FSortie;
  std::vector<uint8_t> FBase;
  // FluxCompletCompresse's; empty until made.
  std::vector<uint8_t> FCompletCompresse;
  Chaine FNomBase;
  Chaine FIdentifiantBase;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
  std::vector<uint8_t> FParametres;
  int64_t FTailleEssai = 0;
  std::optional<int64_t> FTailleAnnonceeEssai;
  TypeModeEssai FModeEssai = ME_Normal;
  std::map<uint32_t, TTransfert> FTransferts;
  uint32_t FProchainIdent = 1;
};

// The skeleton of a base file's bytes; nil when the product's readers do not
// recognise them.
std::unique_ptr<TSqueletteNetFichier> SqueletteBaseSimulee(const std::vector<uint8_t>& AOctets);
