#pragma once
// TCustomJournal: a named, switchable journal kept as a series of files in a
// folder of its own (the path pattern without its extension), written line
// by line through a cached text formatter, its folder pruned to a ceiling
// before each new file. Every journal registers itself in one program-wide
// list, through which any code writes to a journal by name
// (EcrireDansJournal); journals still registered when the program ends are
// freed then.
//
// A day's file takes records up to a program-wide cap (TailleMaxJour): past
// it the records of the day are dropped, and one line at the file's end
// (where the footer of a document journal stays after it) says how many;
// the line is written when the cap is first hit, rewritten in place at most
// once a second while records keep being dropped, and written with the
// final count when the day's file changes or the journal is freed. The
// application's event journal is told once per file. The next day's file
// starts afresh.
//
// A journal write never raises: a folder or file that cannot be made, a full
// disk, a failing concrete journal are all swallowed. The records are then
// lost: the first failure after a good write is told once, on the standard
// error stream and in the application's event journal
// (SignalerJournalInaccessible). Files are readable by the program's own
// user only (0600, new folders 0700).
// Main thread only, nothing is locked: but EcrireDansJournal may be called
// from any thread, and a record written on another thread is handed to the
// main thread, which writes it on its next turn.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"
#include "platform/FluxFichierJournal.h"
#include "shell/I_Journal.h"

class TCacheFormateurFichierTexte;
class IFormatter;
class TStream;

class TCustomJournal : public TObjetInterfacable, public IAdministrationJournal {
  MK_CLASSE(TCustomJournal);

 public:
  // ACheminModele: a path whose file-name part is empty and whose extension
  // is that of the journal's files ("<program folder>Journaux/Saisies/.log").
  // ATailleMaxMo: ceiling of the folder in MiB, 0 for none.
  TCustomJournal(const Chaine& ANom, const Chaine& ACheminModele, bool AActif, int32_t ATailleMaxMo,
                 bool AAdministrable);
  // Closes the file and leaves the registry.
  ~TCustomJournal() override;

  // Text at the very start of every new file.
  virtual Chaine GetEntete();
  // Prunes the folder to the ceiling, oldest names first; true when at least
  // one file was deleted.
  virtual bool LimiterTaille();
  // Writes one record.
  virtual void Ecrire(const Chaine& ATexte) = 0;
  void SetActif(bool AActif) override;
  Chaine GetTypeMime() override = 0;
  // The file that writes go to now; the path pattern itself here.
  Chaine GetNomFichierCourant() override;
  // Deletes one file, closing it first when it is the open one.
  void EffacerFichier(const Chaine& ASuffixe) override;

  bool GetActif() override { return FActif; }
  Chaine GetNom() override { return FNom; }
  TDynArray<Chaine> GetFichiers() override;
  // The folder joined with ASuffixe and the extension.
  Chaine GetNomFichier(const Chaine& ASuffixe) override;
  void SetTailleMax(int32_t AMo) override { FTailleMaxMo = AMo; }
  bool GetAdministrable() override { return FAdministrable; }

  // The path pattern without its extension, and the extension with its dot.
  Chaine GetRepertoire() const;
  Chaine GetExtension() const;
  int32_t TailleMaxMo() const { return FTailleMaxMo; }

  // The formatter of the current file: made on first use, the folder created,
  // the folder pruned before a new file is begun. Raises when the file
  // cannot be made; the writers below swallow that.
  IPtr<IFormatter> GetFormateur();
  // ATexte as one record of the current file, the footer (FinFichier) kept
  // after it. Raises when the file cannot be written, the failure told
  // first when it is the first since a good write.
  void EcrireLigne(const Chaine& ATexte);
  // Ecrire when the journal is on; never raises.
  void EcrireSiActif(const Chaine& ATexte);

  // The cap of a day's file, in bytes, for every journal of the program; 0
  // or less: none. A busy school never reaches the default in normal use.
  static constexpr int64_t cTailleMaxJourParDefaut = int64_t{256} << 20;
  static void SetTailleMaxJour(int64_t AOctets);
  static int64_t TailleMaxJour();
  // Records dropped from the current file since the cap was hit (0 below
  // it).
  int64_t LignesIgnorees() const { return FIgnorees.Nombre; }

  // The earliest registered journal named exactly ANom, or nil.
  static TCustomJournal* GetJournalParNom(const Chaine& ANom);
  // Whether AJournal is still registered: false once it is freed, or once
  // the program's end has freed the journals left.
  static bool EstEnregistre(const TCustomJournal* AJournal);
  // Writes to the journal named ANom when there is one and it is on; from a
  // thread other than the main one, on the main thread's next turn.
  static void EcrireDansJournal(const Chaine& ANom, const Chaine& ATexte);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The size of the file AFlux (the current formatter's stream) writes to:
  // taken from the query of the path GetFormateur has just made when the
  // path still names that file, else asked of the stream.
  int64_t TailleFichierCourant(TStream* AFlux) const;
  // The formatter a record of about ALongueur characters is written
  // through: GetFormateur while the day's file stays under the cap with it,
  // else nil, the record counted as dropped (and the line that says so
  // written or brought up to date).
  IPtr<IFormatter> FormateurEnregistrement(size_t ALongueur);
  // Where the next record goes in the file of AFormateur, the stream put
  // there: the file's end as it stands here (another writer's records stay
  // before it); a document journal goes back over its footer.
  virtual int64_t PositionEnregistrement(IFormatter& AFormateur);
  // Kept after the last record of every file: none here.
  virtual Chaine FinFichier();
  // The line that says ATexte (the count of dropped records) in the
  // journal's own form: the text itself here.
  virtual Chaine LigneLignesIgnorees(const Chaine& ATexte);
  // GetNomFichier of APrefixe followed by the local date of ADate formatted
  // "yyyy-mm-dd" (AQuotidien) or "yyyy-mm". Every record asks for its file
  // name: the name is kept while the date (day or month) and prefix stay.
  Chaine NomFichierDate(const Chaine& APrefixe, TDateTime ADate, bool AQuotidien);

 private:
  // Writes the line of the dropped records over the previous one (or where
  // the next record would go, the first time).
  void EcrireLignesIgnorees(IFormatter& AFormateur);
  // The final count into the capped file, when it is still the open one;
  // then forgets it. Never raises.
  void TerminerLignesIgnorees();
  // TFile::Exists of ANom, keeping what the query of the path told.
  bool FichierCourantExiste(const Chaine& ANom);
  // A write failed for ARaison: told when the writes were good until now.
  void NoterEchecEcriture(const Chaine& ARaison);

  std::unique_ptr<TCacheFormateurFichierTexte> FCacheFormateur;
  // Writes fail since the last time that was told: told once per outage.
  bool FEcritureEnEchec = false;
  Chaine FNom;
  Chaine FCheminModele;
  bool FActif = false;
  int32_t FTailleMaxMo = 0;
  bool FAdministrable = false;
  // The file the cache has open (the cache does not tell).
  Chaine FNomFichierOuvert;
  // The last file name queried, its system form, and what the last query
  // told: every record queries the path, and converting the name each time
  // would cost as much as the query.
  Chaine FNomInterroge;
  std::string FCheminNatifInterroge;
  TEtatCheminJournal FEtatFichierCourant;
  // The file past the cap, the cap then, the records dropped from it, where
  // its line begins (-1 before it is written), when it was last written,
  // and what the journal's form puts before and after the text (footer
  // included).
  struct TypeLignesIgnorees {
    Chaine Fichier;
    int64_t Plafond = 0;
    int64_t Nombre = 0;
    int64_t Position = -1;
    TDateTime Ecriture = 0;
    Chaine Avant;
    Chaine Apres;
  };
  TypeLignesIgnorees FIgnorees;
  // The last name of NomFichierDate and what it was made of.
  int64_t FCleNomDate = -1;
  Chaine FPrefixeNomDate;
  Chaine FNomDate;
};
