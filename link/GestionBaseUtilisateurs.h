#pragma once
// TGestionBaseUtilisateurs: the owner of the program's users base, the pair
// (TBaseXiUtilisateurs, TNetBaseUtilisateurs) made by its instanciator. It
// creates and frees the pair, reads and writes it from a file or from the
// users-base stream, and merges a copy received from the main server into
// the live base without replacing it (the articles keep their numbers).
// The application creates one, without a file, and registers it under
// IGestionBaseUtilisateurs and IGestionNetBaseUtilisateurs; the link fills
// it from the main server at each connection (OrdresBaseUtilisateurs.h).
//
// The users-base stream (tables/users/format-base-utilisateurs.md): the
// tables as the agglomerated stream of the persistent base, either whole
// or, in the partial form, as one block holding the users-base file without
// its "ProfilServeur" data; then the profiles' state block.
//
// TGestionnaireResultatVerrouillageFichierUTI turns the last failed opening
// mode of the users-base file into a message.
//
// Main thread only; the users base has no lock of its own.
#include <cstdint>
#include <vector>

#include "datacore/GestionResultatVerrouillageFichier.h"
#include "foundation/ObjetInterfacable.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"

class IInstanciateurBase;
class IFormatter;
class TBinaryFormatterWithSize;
class TStream;

class TGestionBaseUtilisateurs : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
  MK_CLASSE(TGestionBaseUtilisateurs);

 public:
  // AInstanciateur: creates the pairs (number 0 the live one, 1 a scratch
  // one). ANomFichier, when not empty, is joined to the program's folder.
  // Self-freeing. Nothing is instantiated yet.
  TGestionBaseUtilisateurs(const IPtr<IInstanciateurBase>& AInstanciateur, const Chaine& ANomFichier);
  // Liberer.
  ~TGestionBaseUtilisateurs() override;

  // ---- IGestionBaseUtilisateurs
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBaseXi; }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return FNetBase; }

  // ---- the manager's operations
  const Chaine& GetNomFichier() const { return FNomFichier; }
  // As given: not joined to any folder.
  void SetNomFichier(const Chaine& ANom) { FNomFichier = ANom; }
  // Creates the live pair and plugs the lock handler in.
  void Instancier();
  // Empties and frees the pair (nothing when there is none).
  void Liberer();
  // A scratch pair (number 1) owned by the caller.
  void CreerCoupleBase(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase);
  // Opens the file (creating an empty base file when it is missing); False
  // without a file name (silently) or on failure, whose message goes to the
  // event journal (this program has no message box). With AEnregistrer, the
  // outcome of EnregistrerSiModifiable.
  bool Ouvrir(bool AEnregistrer);
  // The users-base stream at AFlux's position: partial (the four tables of
  // the users, without the server profiles' rows) or whole; then the
  // profiles' state. Exceptions pass.
  void EcrireDansFlux(TStream* AFlux, bool APartiel);
  // Reads the users-base stream from position 0: replaces the live base's
  // contents, or merges into it (SynchroniserDepuisFormatter); then the
  // profiles' state. Exceptions pass.
  void LireDepuisFlux(TStream* AFlux, bool ARemplacer);
  // Puts the contents of another users-base file in place of this one's
  // file, and always ends with this one's file reopened. Raises with the
  // failing step's message.
  bool RemplacerFichier(const Chaine& ANomFichier);
  // True without writing when the base is open read-only or not at all;
  // otherwise saves: False when the save raised or returned an error (the
  // file then keeps its old content), the error going to the event journal.
  bool EnregistrerSiModifiable();
  // The merge: every article of the copy in AFormatter written over the
  // live article of the same ident or created; the initial rows made; then
  // what the copy lacks deleted, and the copy merged once more for the rows
  // a unique key of a deleted row had refused. The scratch pair is freed in
  // every case.
  void SynchroniserDepuisFormatter(TBinaryFormatterWithSize* AFormatter);
  // The stream of the users-base file's formatter; nil when none.
  TStream* GetFluxFichier();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // Reads AFichier into the live base with AModes (empty: the default
  // modes); False with the message in AMessage on failure.
  bool Lire(const Chaine& AFichier, const TypeModesOuverture& AModes, Chaine& AMessage);

  IPtr<IInstanciateurBase> FInstanciateur;
  Chaine FNomFichier;
  TBaseXiUtilisateurs* FBaseXi = nullptr;    // owned
  TNetBaseUtilisateurs* FNetBase = nullptr;  // owned, freed first
};

class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public IGestionResultatVerrouillageFichier {
  MK_CLASSE(TGestionnaireResultatVerrouillageFichierUTI);

 public:
  TGestionnaireResultatVerrouillageFichierUTI() : TObjetInterfacable(true) {}

  // Nothing while a mode remains; otherwise raises EExceptionVerrouillageFichier
  // with "Le fichier %s est en lecture seule.", "... est en cours
  // d'utilisation." or "Vous ne possédez pas les droits ..." for the first
  // failed file (its bare name).
  void Traiter(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
               const std::vector<TNetFichier*>& AFichiersEnEchec) override;
  void SignalerOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

namespace UtilitairesSerialisationNetBase {
// The users-base file of ANetBase restricted to the data named in
// ATables, as one block (its size, then its bytes) into AFormatter. When
// the file cannot be read as a single-file stream, the whole base instead
// (agglomerated, with the writability check).
void EcrireTablesDansFlux(TNetBase* ANetBase, const std::vector<Chaine>& ATables,
                          TBinaryFormatterWithSize* AFormatter);
}  // namespace UtilitairesSerialisationNetBase

namespace I_GestionBaseUtilisateurs {
// The registered manager, when it is this class; nil otherwise.
TGestionBaseUtilisateurs* GestionnaireBaseUtilisateurs();
}  // namespace I_GestionBaseUtilisateurs
