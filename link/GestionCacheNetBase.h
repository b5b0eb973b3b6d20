#pragma once
// TGestionCacheNetBase: the local cache of the published base
// (I_GestionCacheNetBase.h). File layout and key block:
// link/format-cache-base.md.
//
// Files live under the shell's common application-data folder, in
// "MorvaneKelsa/<product>-<major>-<minor>/" (created 0700), named
// "<identifier>_<kind>.cnb" with the kind in two upper-case hexadecimal
// digits; an identifier holding anything but [A-Za-z0-9_-] is replaced by
// the upper-case hexadecimal MD5 of its UTF-8 bytes, so that no text from
// the main server shapes a path.
//
// The AES key of each file is wrapped with a 2048-bit pair of exponents kept
// in "CleCache.bin" (0600) in the same folder, generated at the first write:
// a copy is readable only with this installation's pair, never with the
// program alone. Without the pair no copy is read (a full download).
//
// The copy is written when a watched base becomes loaded, never while it is
// being read, and never for a base whose data version is empty: once the
// handlers of that event are done (the publication that follows the load
// does not wait for it), the base writes itself on the main thread, and a
// thread of the cache's own deflates, enciphers and saves that write, which
// the next reading of a copy, a new write and the cache's end wait for.
// Given a progress-window maker (the windowed program's), that write shows
// "Ecriture du cache en cours" while the common option
// DebugGestionCache.AffichePatience is on.
// Main thread only (but for that thread); the cache outlives the bases it
// watches.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "datacore/Progression.h"
#include "datacore/TypeEvenementNetBase.h"
#include "foundation/ObjetInterfacable.h"
#include "link/I_GestionCacheNetBase.h"
#include "platform/ExponentiationModulaire.h"

class IDecoupeurDonneesBrutes;
class IGestionUtilisateurConnecte;
class IInformationApplication;
class IListeNetFormatterClass;

class TGestionCacheNetBase : public TObjetInterfacable, public IGestionCacheNetBase {
  MK_CLASSE(TGestionCacheNetBase);

 public:
  using TypeCle16 = std::array<uint8_t, 16>;
  static constexpr int32_t cTailleBlocCle = 256;

  // Freed when unreferenced. ADecoupeur: the splitter of the copies'
  // skeletons (the program's cuts 32,768-byte chunks). Without the
  // application's information or the connected-user manager, the registered
  // ones are used when needed.
  TGestionCacheNetBase(const IPtr<IInformationApplication>& AInformationApplication,
                       const IPtr<IListeNetFormatterClass>& AListeFormatters,
                       const IPtr<IDecoupeurDonneesBrutes>& ADecoupeur,
                       const IPtr<IInstanciateurProgression>& AInstanciateurProgression,
                       const IPtr<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte);
  ~TGestionCacheNetBase() override;

  bool RecupererEmpreintes(const Chaine& AIdentifiant, std::vector<uint8_t>& AEmpreintes,
                           std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                           std::unique_ptr<TBinaryFormatter>& ALecteur) override;
  void ReconstituerFlux(const std::vector<uint8_t>& ARecus, TBinaryFormatter* ALecteur,
                        const TSqueletteNetFichier& ASquelette, std::vector<uint8_t>& AComplet) override;
  void SurveillerBase(TNetBase* ANetBase) override;
  void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) override;
  void NomFichierCache(TNetBase* ANetBase, Chaine& AChemin) override;

  // The cache folder, final separator included; empty when the common
  // folder cannot be obtained.
  Chaine RepertoireCache();
  // Empty when the folder is empty or anything raises.
  Chaine CheminFichierCache(const Chaine& AIdentifiant, uint8_t AGenreUtilisateur);
  // The names of the files the cache keeps in its folder, as
  // NettoyerTemporaires takes them: the bases' copies and the key pair.
  static std::vector<Chaine> NomsFichiersConserves();

  // The file's bytes for the compressed copy AClair; the AES key and vector
  // come from TirerCleEtVecteur. Raises when there is no pair.
  std::vector<uint8_t> ChiffrerCache(const std::vector<uint8_t>& AClair);
  // The compressed copy; "Problème déchiffrement clé AES" when the key
  // block does not unwrap, and an error when N disagrees with the file.
  std::vector<uint8_t> DechiffrerCache(const std::vector<uint8_t>& AFichier);
  // The 256-byte block wrapping K and V, and its reverse (false when the
  // block fails its format or digest test).
  std::array<uint8_t, 256> EnvelopperCle(const TypeCle16& ACle, const TypeCle16& AVecteur);
  bool DevelopperCle(const std::array<uint8_t, 256>& ABloc, TypeCle16& ACle, TypeCle16& AVecteur);

  // The pair used from now on, instead of the one in the cache folder.
  void DefinirPaireExposants(const TypePaireExposants2048& APaire) {
    AttendreEcriture();
    FPaire = APaire;
  }
  // Waits until the copy being saved, if any, is in its file.
  void AttendreEcriture();
  // A copy still to be made after the loading event, or being saved.
  bool EcritureEnCours() const { return FBaseACopier != nullptr || FEcriture.joinable(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // A fresh random key and vector for each file written.
  virtual void TirerCleEtVecteur(TypeCle16& ACle, TypeCle16& AVecteur);

 private:
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  // The copy of the base loaded last (FBaseACopier), when it still is.
  void CopierBaseChargee();
  // The base writes itself here; its bytes, deflated and enciphered, go to
  // their file now (AEnArrierePlan false) or on the cache's thread.
  void Ecrire(TNetBase* ANetBase, IProgression* AProgression, bool AEnArrierePlan);
  uint8_t GenreUtilisateurConnecte();
  // The pair of the cache folder, read once; ACreer generates and keeps one
  // when there is none. False when none can be had.
  bool PaireDisponible(bool ACreer);

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IListeNetFormatterClass> FListeFormatters;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeur;
  // Nil without windows.
  IPtr<IInstanciateurProgression> FInstanciateurProgression;
  IPtr<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
  std::optional<TypePaireExposants2048> FPaire;
  // The base whose copy waits for the loading event's handlers to be done;
  // nil when none (cleared by its unloading, its reading or its end).
  TNetBase* FBaseACopier = nullptr;
  // Tells a copy posted to the main loop that the cache is still there.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  // The thread saving the last copy.
  std::thread FEcriture;
};

namespace GestionCacheNetBase {
// The registered cache; nil when none.
IPtr<IGestionCacheNetBase> GestionCacheNetBase();
// Registers the program's cache: the product's readers, 32,768-byte chunks,
// the registered application information and connected-user manager.
void DeclarerGestionCacheNetBase();
}  // namespace GestionCacheNetBase
