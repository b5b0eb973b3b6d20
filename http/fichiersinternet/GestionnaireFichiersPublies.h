#pragma once
// The published-files table: URL keys to published-file records (it owns
// them), with the folders where their disk files are looked for; and its
// subclass for the web publication, which mirrors the published external
// files of the loaded base (the documents attached to lessons, to the
// establishment or to web categories) from the start of its synchronisation
// to its end, following every creation, change and deletion that the base's
// external-file table announces. Each step goes to the table's journal when
// it has one. Main thread only: the base's notifications arrive there.
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/ListeChemins.h"
#include "foundation/ObjetInterfacable.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/fichiersinternet/InfosPublicationFichiers.h"
#include "platform/TableauDynamique.h"

class TBaseXi;
class TCustomJournal;
class TPublisher;
class TXiFichierExterne;

// One published external file, read from the current external-file table.
class TInfosPublicationFichierExterne : public TInfosPublicationFichierServeurHttp {
  MK_CLASSE(TInfosPublicationFichierExterne);

 public:
  // Reads article ANumero of the current table (the table's missing-article
  // error when it is absent, or when there is no current table): the path
  // is the kind's sub-folder joined with the relative path, the CRC text the
  // row's digest, the URL "FichiersExternes/" and the lower-case path.
  explicit TInfosPublicationFichierExterne(uint32_t ANumero);

  // The table the records are read from; nil when no base is published.
  static void SetTableCourante(TXiFichierExterne* ATable);
  static TXiFichierExterne* TableCourante();

  uint32_t FNumeroFichierExterne;
  // False when the relative path, which comes from the main server, could
  // lead out of its kind's folder (a "..", a NUL, a drive or a rooted form):
  // such a file is published but never looked for on disk.
  bool FCheminConfine;

 private:
  struct TypeDescription;
  TInfosPublicationFichierExterne(uint32_t ANumero, const TypeDescription& ADescription);
  static TypeDescription Decrire(uint32_t ANumero);
};

class TGestionnaireFichiersPubliesServeurHttp : public TObjetInterfacable {
  MK_CLASSE(TGestionnaireFichiersPubliesServeurHttp);

 public:
  // Freed by its owner, not when unreferenced.
  TGestionnaireFichiersPubliesServeurHttp();
  ~TGestionnaireFichiersPubliesServeurHttp() override;

  // Not owned; nil: no journal.
  void SetJournal(TCustomJournal* AJournal) { FJournal = AJournal; }
  // Appends a folder to search ("AddChemin> <folder>").
  void AddChemin(const Chaine& AChemin);
  // Under TransformerUrl of its path; answers the key. A record already
  // under that key is replaced by the new one (journaled): the newer
  // publication of a path wins.
  Chaine AjouterFichier(std::unique_ptr<TInfosPublicationFichierServeurHttp> AInfos);
  // Nothing when the key is absent.
  void EnleverFichier(const Chaine& ACle);
  // AUrl percent-decoded ("+" a blank; UTF-8 when valid, else the 8-bit
  // code page), transformed and looked up; AInfos nil when absent.
  bool GetInfosFichier(const Chaine& AUrl, TInfosPublicationFichierServeurHttp*& AInfos);
  // Every "\" becomes "/", then lower case.
  virtual Chaine TransformerUrl(const Chaine& AUrl);

  const TListeChemins& Chemins() const { return FChemins; }

 protected:
  // Never raises.
  void Journaliser(const Chaine& ALigne);
  // The first folder in which APath, confined to that folder, is an
  // existing file; empty when none.
  Chaine ChercherFichier(const Chaine& AChemin) const;

  std::map<Chaine, std::unique_ptr<TInfosPublicationFichierServeurHttp>> FFichiers;
  TListeChemins FChemins;
  TCustomJournal* FJournal = nullptr;
};

class TGestionnaireFichiersPubliesRurovEra : public TGestionnaireFichiersPubliesServeurHttp,
                                             public IGestionnaireFichiersPubliesServeurHttp {
  MK_CLASSE(TGestionnaireFichiersPubliesRurovEra);

 public:
  TGestionnaireFichiersPubliesRurovEra() = default;
  // Stops a synchronisation still running.
  ~TGestionnaireFichiersPubliesRurovEra() override;

  // Every "/FichiersExternes" (this case only) removed, "\" -> "/", lower
  // case, then one leading "/" removed.
  Chaine TransformerUrl(const Chaine& AUrl) override;

  // Publishes the file of that number ("AjouterFichierExterne> <key>").
  void AjouterFichierExterne(uint32_t ANumero);
  // Unpublishes the file of that number, under the key of its path in the
  // table ("EnleverFichierExterne> <key>"); a record of another file under
  // that key stays.
  void EnleverFichierExterne(uint32_t ANumero);
  // Every record, external files or not.
  int32_t GetNbrFichiersExternes() const { return static_cast<int32_t>(FFichiers.size()); }
  // Nil when the file is not published.
  TInfosPublicationFichierExterne* GetInfosPublicationFichierExterne(uint32_t ANumero);
  // The external file published under the URL, nil when none (other
  // records do not answer).
  TInfosPublicationFichierExterne* GetFichierDUrl(const Chaine& AUrl);
  // "ExisteFichierDUrl> 1" or "0".
  bool ExisteFichierDUrl(const Chaine& AUrl);
  // The disk file of the URL's record, first found along the folders; empty
  // when the URL has no record, its file is on no folder, or its path could
  // lead out of its folder (each journaled).
  Chaine GetNomFichierDUrl(const Chaine& AUrl);

  // ---- IGestionnaireFichiersPubliesServeurHttp
  // Publishes the files of every kind marked for publication and follows
  // the table's changes; a synchronisation already running is stopped
  // first.
  void DemarrerSynchronisation(TBaseXi* ABaseXi, TXiFichierExterne* ATable) override;
  // Unpublishes every external file and stops following the table.
  void StopperSynchronisation() override;

  // The change callback subscribed to the external-file table.
  void OnChangeFichiersExternes(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData);

  TBaseXi* BaseXi() const { return FNetBase; }
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Abonner();
  void Desabonner();
  // The file's kind is marked for publication.
  bool EstAPublier(uint32_t ANumero);

  // The base object whose external files are published, or nil.
  TBaseXi* FNetBase = nullptr;
  TXiFichierExterne* FTableFichierExterne = nullptr;
};
