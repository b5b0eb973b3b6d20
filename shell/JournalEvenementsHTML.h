#pragma once
// The event journal file: a page that opens in a browser as a filterable
// table. The file begins with the page (its script defines AjouterEvenement)
// and each event is one line appended after it,
//   <SCRIPT>AjouterEvenement ("<pid>", "<category>", "<priority>",
//   "<description>", "<detail>", "<dd/mm/yyyy>", "<hh:nn:ss:z>");</SCRIPT>
// in UTF-8, ended by CR LF. Past the maximum size the file is copied to a
// backup ("Backup_dd_mm_yy__hh_nn_ss_zzz.log") and begun again; the oldest
// backups beyond the maximum number are deleted.
//
// Values are escaped so that no text can leave its script string: a line
// break never splits a record and "</SCRIPT>" in a description cannot end
// the script. The page shows every value as text, never as markup. The file
// and its backups are readable by the program's own user only. Failures
// (locked file, full disk) are swallowed: the journal never raises.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/AssociationStringObject.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"
#include "shell/I_JournalEvenements.h"

class TFileStream;
class TFormateurTexte;

class TCategorie : public TObject {
  MK_CLASSE(TCategorie);

 public:
  TCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
             uint32_t ANiveauActivation, uint32_t ANiveauActivationMax);

  const Chaine& Ident() const { return FIdent; }
  const Chaine& Nom() const { return FNom; }
  const Chaine& Description() const { return FDescription; }
  bool Obligatoire() const { return FObligatoire; }
  // An event is written when its level is at most this.
  uint32_t NiveauActivation() const { return FNiveauActivation; }
  void SetNiveauActivation(uint32_t ANiveau) { FNiveauActivation = ANiveau; }
  uint32_t NiveauActivationMax() const { return FNiveauActivationMax; }

 private:
  Chaine FIdent;
  Chaine FNom;
  Chaine FDescription;
  bool FObligatoire;
  uint32_t FNiveauActivation;
  uint32_t FNiveauActivationMax;
};

class TJournalEvenementsHTML : public TObjetInterfacable, public IJournalEvenementsFichier {
  MK_CLASSE(TJournalEvenementsHTML);

 public:
  static constexpr int32_t kTailleMaxDefaut = 1000000;
  static constexpr int32_t kNombreSauvegardesMaxDefaut = 10;

  // The file is ARepertoire (the program's folder when empty) joined with
  // ASousRepertoire, then ANomFichier and ".log". Registers the category
  // "Interne".
  explicit TJournalEvenementsHTML(const Chaine& ARepertoire = Chaine(),
                                  const Chaine& ASousRepertoire = u"JournalEvenements",
                                  const Chaine& ANomFichier = u"Journal", bool ALiberationAuto = false);
  ~TJournalEvenementsHTML() override;

  // Never raises: an event that cannot be written is lost; the first such
  // loss after a good write is told (SignalerJournalInaccessible), which
  // the system log of the application's event journal still records.
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override;
  // Adds or replaces the category of that identifier.
  void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                        uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  // Copies the file to the temporary folder as "<name>.html" and hands the
  // copy to the desktop.
  void Afficher() override;
  void SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) override;
  Chaine GetNomFichier() override;
  int64_t GetTaille() override;
  int32_t GetNombreSauvegardesMax() override { return FNombreSauvegardesMax; }
  void SetNombreSauvegardesMax(int32_t AValeur) override { FNombreSauvegardesMax = AValeur; }

  const Chaine& Repertoire() const { return FRepertoire; }
  // The temporary folder Afficher copies to (the system's by default).
  void SetRepertoireTemporaire(const Chaine& ARepertoire) { FRepertoireTemporaire = ARepertoire; }
  TCategorie* Categorie(const Chaine& AIdent) const;

  // The text of a value inside a double-quoted script string.
  static Chaine EchapperPourScript(const Chaine& ATexte);
  // The page every file begins with.
  static Chaine ModelePage();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The folder and the file (with the page in a new file), then the file
  // opened when it is not; raises when the file cannot be made or opened.
  void PreparerFichier();
  // An event could not be written for ARaison: told when the writes were
  // good until now.
  void NoterEchecEcriture(const Chaine& ARaison);
  void Fermer();
  void EcrireLigne(const Chaine& ATexte);
  void EcrireEvenement(const Chaine& AProcessID, const Chaine& ACategorie, const Chaine& APriorite,
                       const Chaine& ADescription, const Chaine& ADetail, const Chaine& ADate, const Chaine& AHeure);
  void Basculer(TDateTime AInstant, const Chaine& AProcessID, const Chaine& ADate, const Chaine& AHeure);
  void SupprimerSauvegardeLaPlusAncienne();

  Chaine FRepertoire;
  Chaine FNomFichier;
  Chaine FExtension;
  Chaine FPrefixeSauvegarde;
  Chaine FRepertoireTemporaire;
  int32_t FTailleMax = kTailleMaxDefaut;
  int32_t FNombreSauvegardesMax = kNombreSauvegardesMaxDefaut;
  TAssociationStringObject FCategories;
  std::unique_ptr<TFormateurTexte> FFormateur;
  TFileStream* FFlux = nullptr;  // owned by FFormateur
  // Writes fail since the last time that was told: told once per outage.
  bool FEcritureEnEchec = false;
};
