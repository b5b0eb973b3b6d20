#pragma once
// TGestionnaireCacheFichiersExternes: the web server's own copy of the
// external files of the published base whose kinds are mirrored. After each
// load it checks every mirrored file on disk and fetches from the main server
// each one that is missing or differs; it follows the changes the main server
// broadcasts (creation, modification, renaming, deletion). It works from a
// one-second timer, one download at a time, and writes what it does into an
// optional HTML journal, switched on by the "Session" registry value
// "JournalCacheFichiersExternes" ("Analyse=<level>,TacheDeFond=<level>").
// Owned by the HTTP server's base. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Publisher.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"

class IJournalEvenementsFichier;
class TBaseXi;
class TGestionnaireTelechargementFichierExterne;
class TMinuterieBoucle;
class TTableInfosFichierATraiter;
class TXiFichierExterne;

class TGestionnaireCacheFichiersExternes : public TObjetInterfacable, public IGestionnaireCacheFichiersExternes {
  MK_CLASSE(TGestionnaireCacheFichiersExternes);

 public:
  // Rows examined per tick.
  static constexpr uint32_t cNombreAnalysesParTraitement = 10;

  // The cache of ABaseXi's external-file table; its timer is off.
  explicit TGestionnaireCacheFichiersExternes(TBaseXi* ABaseXi);
  ~TGestionnaireCacheFichiersExternes() override;

  // After each read: the journal (once), a new downloader, the mirrored
  // files to examine, and the timer on exactly when some kind is mirrored.
  void Demarrer(const Chaine& ANomFichierBase);
  // The handler of the notifications of the external-file table.
  void SurModificationFichierExterne(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData);

  // ---- IGestionnaireCacheFichiersExternes
  void ArriveeFlux(uint32_t AIdentFichier, const Chaine& AGuidSession,
                   TypeCompteRenduActionFichierExterne ACompteRendu, TFluxSerialisable* AFlux) override;
  void ChangerPriorite(uint32_t AFichier, uint32_t APriorite) override;
  bool JournalActif() override;
  void AfficherJournal() override;

  // The timer's tick: one step of the download, then at most ten files
  // examined. Never raises (it runs from the message loop).
  void TraiterTimer();
  // One file to examine: dropped when its copy is right, otherwise to fetch.
  void AnalyserFichier(uint32_t ANumero);

  // The integer value of ANom in a comma-delimited list of name=value
  // pairs; 0 when absent or not a number.
  static int32_t NiveauCategorieJournal(const Chaine& AListe, const Chaine& ANom);

  bool EstActif() const { return FActif; }
  bool TimerActif() const;
  TTableInfosFichierATraiter* GetFichiersATraiter() const { return FFichiersATraiter.get(); }
  TGestionnaireTelechargementFichierExterne* GetTelechargement() const { return FTelechargement.get(); }
  IJournalEvenementsFichier* GetJournal() const { return FJournal.get(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void CreerJournal(const Chaine& ANomFichierBase);
  // Level 2 "Informations" or level 1 "Avertissement"; nothing without a
  // journal.
  void Journaliser(const Chaine& ACategorie, bool AAvertissement, const Chaine& AAction, const Chaine& ATexte);
  Chaine CheminJournal(uint32_t ANumero);
  // The downloader is fetching the file ANumero.
  bool TelechargementEnCours(uint32_t ANumero) const;
  void EtapeTelechargement();
  void SupprimerFichierPhysique(uint32_t ANumero);

  std::unique_ptr<TGestionnaireTelechargementFichierExterne> FTelechargement;
  TXiFichierExterne* FTable;  // not owned
  TBaseXi* FBaseXi;           // not owned
  std::unique_ptr<TTableInfosFichierATraiter> FFichiersATraiter;
  std::unique_ptr<TMinuterieBoucle> FTimer;
  bool FActif = false;
  IPtr<IJournalEvenementsFichier> FJournal;
};
