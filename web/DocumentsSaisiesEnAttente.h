#pragma once
// TDocumentsSaisiesEnAttente: the documents a teacher's browser uploaded for
// inputs that the input thread has not taken yet, by the session that sent
// them and the input identifier they were sent under. Only an input of that
// same session naming that identifier takes them, so that no session can
// name its way to another's files.
//
// What one session and the whole server may hold is bounded (count and
// bytes); a document beyond a bound is refused, never kept. A document above
// a small size, or one that memory has no room for, waits in a temporary
// file (mode 0600) of the folder given, removed with the document; the
// folder is emptied of such files when the store is made, so that a killed
// program leaves none behind for long. A session's documents go when the
// session ends, and any document not taken within the delay goes too.
//
// Documents an input took (Prendre) stay until that input is removed
// (Retirer): the input thread reads them meanwhile, so neither the delay nor
// the session's end frees them, and nothing more is added to them.
//
// Not locked: the input ring calls it under its own lock.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TDictionnaireFlux;
class TStream;

struct TypeBornesDocumentsEnAttente {
  // A session's documents waiting at once, and their bytes: room for the
  // attachments of a lesson entry or two (each at most 10 MiB), none for a
  // flood.
  uint32_t NombreParSession = 20;
  int64_t OctetsParSession = int64_t{40} << 20;
  // All sessions together; on disk but for what memory keeps.
  uint32_t NombreTotal = 2000;
  int64_t OctetsTotal = int64_t{512} << 20;
  // A document of this size at most is kept in memory, while the
  // documents in memory stay within OctetsMaxEnMemoire.
  int64_t TailleMaxEnMemoire = int64_t{64} << 10;
  int64_t OctetsMaxEnMemoire = int64_t{8} << 20;
  // Seconds the documents of an input wait for it, from the last one
  // uploaded.
  int64_t DelaiSecondes = 3600;
  // Characters of an input identifier or a document identifier: the
  // browser's are short, and they stay in memory beside the documents.
  size_t LongueurMaxIdentifiant = 256;
};

class TDocumentsSaisiesEnAttente {
 public:
  using TypeBornes = TypeBornesDocumentsEnAttente;

  enum TypeRefusDocument : uint8_t {
    RD_Aucun,
    RD_NombreSession,
    RD_OctetsSession,
    RD_NombreTotal,
    RD_OctetsTotal,
    // The input that names these documents is already on its way.
    RD_SaisieEnCours,
    // The temporary file could not be written.
    RD_Ecriture,
    RD_IdentifiantTropLong,
  };

  struct TypeEtat {
    uint32_t Nombre = 0;
    int64_t Octets = 0;
    int64_t OctetsEnMemoire = 0;
    // Documents waiting in a temporary file.
    uint32_t NombreEnFichier = 0;
  };

  // ADossier: the folder of the temporary files (created 0700 with the
  // first of them); empty: every document waits in memory, within the same
  // bounds.
  explicit TDocumentsSaisiesEnAttente(const Chaine& ADossier, const TypeBornes& ABornes = TypeBornes());
  ~TDocumentsSaisiesEnAttente();
  TDocumentsSaisiesEnAttente(const TDocumentsSaisiesEnAttente&) = delete;
  TDocumentsSaisiesEnAttente& operator=(const TDocumentsSaisiesEnAttente&) = delete;

  // Whether AFlux may wait as the document AIDFichier of the input
  // AIDSaisie of ASession (replacing a document of that identifier); when
  // it may, and it is too large for memory, its content is moved to a
  // temporary file, AFlux becoming that file. Expired documents go first.
  TypeRefusDocument Accepter(uint32_t ASession, const Chaine& AIDSaisie, const Chaine& AIDFichier,
                             std::unique_ptr<TStream>& AFlux, TDateTime AMaintenant);
  // Accepter, then the document waits (the store owns it); a refused
  // document is freed.
  TypeRefusDocument Ajouter(uint32_t ASession, const Chaine& AIDSaisie, const Chaine& AIDFichier,
                            std::unique_ptr<TStream> AFlux, TDateTime AMaintenant);
  // The documents of that input, nil when none; still owned here, until
  // Retirer.
  TDictionnaireFlux* Prendre(uint32_t ASession, const Chaine& AIDSaisie);
  // Frees the documents of that input, taken or not.
  void Retirer(uint32_t ASession, const Chaine& AIDSaisie);
  // Frees the documents of ASession that no input took.
  void OublierSession(uint32_t ASession);
  // Frees the documents not taken that waited more than the delay.
  void Purger(TDateTime AMaintenant);

  TypeEtat Etat() const { return FEtat; }
  const TypeBornes& Bornes() const { return FBornes; }
  const Chaine& Dossier() const { return FDossier; }

 private:
  struct TDocument {
    int64_t Taille = 0;
    bool EnMemoire = true;
  };
  struct TEntree {
    std::unique_ptr<TDictionnaireFlux> Dictionnaire;
    std::map<Chaine, TDocument> Documents;
    TDateTime Depot = 0;
    bool Prise = false;
  };
  struct TCompte {
    uint32_t Nombre = 0;
    int64_t Octets = 0;
  };
  using TCle = std::pair<uint32_t, Chaine>;

  TypeRefusDocument Verifier(uint32_t ASession, const TEntree* AEntree, const Chaine& AIDFichier,
                             int64_t ATaille) const;
  // Moves AFlux into a new temporary file; false when it cannot be written.
  bool VersFichier(std::unique_ptr<TStream>& AFlux);
  void Compter(uint32_t ASession, const TDocument& ADocument, int ASens);
  void Liberer(std::map<TCle, TEntree>::iterator AEntree);
  void ViderDossier();

  Chaine FDossier;
  TypeBornes FBornes;
  std::map<TCle, TEntree> FEntrees;
  std::map<uint32_t, TCompte> FParSession;
  TypeEtat FEtat;
};

// What the journal says of a refusal; empty for RD_Aucun.
Chaine LibelleRefusDocument(TDocumentsSaisiesEnAttente::TypeRefusDocument ARefus);
