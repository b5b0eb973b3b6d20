#pragma once
// TFichierReseau: an opened base file, that is a stream (a file on disk
// opened in one of the base's opening modes, or a memory stream) with the
// formatter that reads and writes it. It answers IFormatter and
// IBinaryFormatter by delegation to that formatter, which owns the stream.
//
// Opening a path replaces an existing file safely: the old file is first
// moved aside in the same folder (under its own name preceded by a fresh
// GUID text), the new file is created and opened, and only then is the old
// one deleted; when the open fails the old file is moved back.
//
// Owned by the base file that opened it. Main thread only.
#include <memory>

#include "datacore/ModeOuvertureFichier.h"
#include "foundation/Formatter.h"
#include "foundation/ObjetInterfacable.h"

class TCustomFormatter;
class TCustomMemoryStream;
class TStream;
class TFluxFichierPartage;

// The class reference of a formatter class: creates a formatter over a
// stream (owned by the formatter when AProprietaireFlux), with UTF-8 text and
// the raise flag set.
struct TInfoClasseFormatter {
  TClass (*Classe)();
  TCustomFormatter* (*Create)(TStream* AFlux, bool AProprietaireFlux);
};
using TCustomFormatterClass = const TInfoClasseFormatter*;

// Defined in FichierReseau.cpp for the formatter classes of the program
// (TBinaryFormatter, TBinaryFormatterWithSize).
template <class T>
TCustomFormatterClass ClasseFormatter();

// An opened file never waits for ever on a file another process holds: the
// attempts with retry stop after this many and the last failure is raised.
inline constexpr int32_t kNombreMaxEssaisOuverture = 50;

class TFichierReseau : public TObjetInterfacable {
  MK_CLASSE(TFichierReseau);

 public:
  // Over a memory stream: the formatter writes to and reads from AFlux,
  // which it owns when AProprietaire is set.
  TFichierReseau(TStream* AFlux, TCustomFormatterClass AClasseFormatter, bool AProprietaire);
  // Over a path:
  // - a missing file without ACreer raises EFCreateError "Impossible de créer
  //   le fichier %s"; with it an empty file is created;
  // - an existing file with ARemplacer is moved aside, and an empty file is
  //   created in its place;
  // - the file is opened with the access and sharing of AMode and the
  //   formatter created over it; the file moved aside is then deleted;
  // - when opening fails: with ARetry it is tried again (at most
  //   kNombreMaxEssaisOuverture times, a short pause between attempts),
  //   otherwise the file moved aside comes back and the error passes.
  TFichierReseau(const Chaine& ANomFichier, bool ARetry, bool ARemplacer, bool ACreer,
                 TCustomFormatterClass AClasseFormatter, TypeModeOuvertureFichier AMode);
  // Opens the path as above, then copies the whole stream of ASource into it
  // when that stream is not empty. A nil class takes ASource's.
  TFichierReseau(TFichierReseau* ASource, TCustomFormatterClass AClasseFormatter, bool ARetry, bool ARemplacer,
                 bool ACreer, TypeModeOuvertureFichier AMode, const Chaine& ANomFichier);
  // Frees the formatter, which closes the stream.
  ~TFichierReseau() override;

  // The stream is a file on disk that can still be queried.
  bool EstValide() const;
  // Writes a file on disk to the disk; true for a memory stream.
  bool Flush();
  // Replaces the whole content by the bytes of AContenu. A file on disk gets
  // them through a new file that takes its name, locked before it bears it
  // (TFluxFichierPartage::RemplacerContenu): a failure, a kill or a full
  // disk leave the old content whole, and the opened file is afterwards the
  // new one, in the same mode and with the same lock. A memory stream is
  // rewritten in place. Failures raise EStreamError (EWriteError for the
  // disk's refusals) with the system's reason.
  void RemplacerContenu(TCustomMemoryStream& AContenu);

  TCustomFormatter* GetFormatter() const { return FFormatter.get(); }
  TStream* GetStream() const;
  TCustomFormatterClass GetClasseFormatter() const { return FClasseFormatter; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void OuvrirChemin(const Chaine& ANomFichier, bool ARetry, bool ARemplacer, bool ACreer,
                    TypeModeOuvertureFichier AMode);

  TCustomFormatterClass FClasseFormatter;
  std::unique_ptr<TCustomFormatter> FFormatter;
  TFluxFichierPartage* FFluxFichier = nullptr;  // the formatter's stream when on disk
};
