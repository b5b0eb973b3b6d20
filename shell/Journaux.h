#pragma once
// The application's event journals behind one façade, registered in the
// extension registry under IJournauxEvenements: place 0 the journal file
// (TJournalEvenementsHTML), place 1 the system log
// (TJournalEvenementsWindows), each with an on/off flag (on at creation).
// Before Initialiser the places are empty and every call does nothing.
// Main thread only.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "shell/I_JournalEvenements.h"

class TJournaux : public TObjetInterfacable, public IJournauxEvenements {
  MK_CLASSE(TJournaux);

 public:
  static constexpr int32_t kJournalFichier = 0;
  static constexpr int32_t kJournalSysteme = 1;
  static constexpr int32_t kNombreJournaux = 2;

  // ARepertoireDonnees: the application's data folder, under which the
  // journal file's folder "JournalEvenements" is made (the program's folder
  // when empty).
  explicit TJournaux(const Chaine& ARepertoireDonnees = Chaine(), bool ALiberationAuto = false);
  ~TJournaux() override;

  void Initialiser() override;
  // To each created journal that is on, place 0 first.
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override;
  // To each created journal, on or off.
  void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                        uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  void SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) override;
  // A number outside the places is ignored (answers nil, empty or 0).
  void SetActif(int32_t ANumeroJournal, bool AActif) override;
  IPtr<IJournalEvenements> GetJournal(int32_t ANumeroJournal) override;
  Chaine GetNomFichier(int32_t ANumeroJournal) override;
  int64_t GetTaille(int32_t ANumeroJournal) override;
  void Afficher(int32_t ANumeroJournal) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  static bool EstPlace(int32_t ANumeroJournal) { return ANumeroJournal >= 0 && ANumeroJournal < kNombreJournaux; }

  Chaine FRepertoireDonnees;
  IPtr<IJournalEvenements> FJournaux[kNombreJournaux];
  bool FActifs[kNombreJournaux] = {true, true};
};
