#pragma once
// Indented traces. A traceur writes numbered, dated and indented UTF-8 lines
// ended by CR LF to a file or to memory; TTraceurStrings also keeps each text
// in a string list; TCustomTracable is the base of objects that write a
// description of themselves into a trace, as an indented paragraph.
// A traceur owns its stream and has no lock: one thread uses it at a time.
//
// File layout (every line): [BOM EF BB BF when the stream was empty]
//   ["[ %5d ] " line number] ["dd/mm/yy hh:nn:ss | "] [indent] text CR LF
// e.g. line 1, indentation 2 x 2, "a" CR LF "b":
//   EF BB BF "[     1 ]     a" 0D 0A "    b" 0D 0A
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "foundation/Methode.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/TypeListe.h"
#include "platform/Format.h"
#include "platform/Texte.h"

class TStream;
class TCustomTraceur;

// (the traceur, the line written with its prefix and its CR LF)
using TTraceChangeEvent = TMethode<void(TCustomTraceur* ATraceur, const Chaine& ALigne)>;

class TCustomTraceur : public TObject {
  MK_CLASSE(TCustomTraceur);

 public:
  // Without a name, the lines go to memory. With one, an existing file is
  // written at its end and a missing one is created ("\" taken as "/"); when
  // neither can be done, the lines go to memory.
  explicit TCustomTraceur(const Chaine& ANomFichier = Chaine());
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;
  ~TCustomTraceur() override;

  // Empties the memory, or cuts the file to 0 bytes.
  void Effacer();

  // Each answers what it wrote (empty when nothing). The paragraph kind is
  // not written.
  virtual Chaine TracerDebutParagraphe(const Chaine& ATypeParagraphe, const Chaine& ANomParagraphe);
  // Writes one line (nothing while inactive or for an empty text). The line
  // breaks (CR LF) of AChaine are followed by the indentation.
  virtual Chaine TracerChaine(const Chaine& AChaine);
  virtual Chaine TracerChaine(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments);
  // Writes nothing.
  virtual Chaine TracerFinParagraphe(const Chaine& ATypeParagraphe);
  // Writes "name = value".
  virtual Chaine TracerAttribut(const Chaine& ANomAttribut, const Chaine& AValeur);

  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  int32_t Indentation() const { return FIndentation; }
  // Never below 0.
  void SetIndentation(int32_t AValeur);
  int32_t TailleIndent() const { return FTailleIndent; }
  // Kept within 1..8 spaces per level.
  void SetTailleIndent(int32_t AValeur);
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  int32_t LigneCourante() const { return FLigneCourante; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(const TTraceChangeEvent& AValeur) { FOnTraceChangeEvent = AValeur; }
  // The stream written to (a file or memory).
  TStream& Stream() const { return *FStream; }

 private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// A traceur that also appends each text written (without prefix or indent)
// to a string list it does not own.
class TTraceurStrings : public TCustomTraceur {
  MK_CLASSE(TTraceurStrings);

 public:
  explicit TTraceurStrings(TypeListeString* AStrings);
  using TCustomTraceur::TracerChaine;
  Chaine TracerChaine(const Chaine& AChaine) override;

 private:
  TypeListeString* FStrings;
};

// The program's default traceur, in memory, created on first use and freed
// by the program's finalisation.
TCustomTraceur* TraceurParDefaut();

// The trace of an object: a "classe" paragraph named AClasse around what
// AContenu writes one level deeper (ATraceur, or the default writer when
// null). The level is restored even when AContenu raises.
Chaine TracerParagrapheClasse(TCustomTraceur* ATraceur, const Chaine& AClasse,
                              const std::function<Chaine(TCustomTraceur*)>& AContenu);

class ITracable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}"_guid;
  virtual bool GetTraceActive() const = 0;
  virtual void SetTraceActive(bool AValeur) = 0;
  virtual Chaine TracerContenu(TCustomTraceur* ATraceur) = 0;
  virtual Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) = 0;
  virtual Chaine Tracer(bool AAvecDetails, TCustomTraceur* ATraceur) = 0;
  virtual Chaine Description() = 0;

 protected:
  ~ITracable() = default;
};

// The base of traceable objects; owned by its creator (not freed when
// unreferenced) unless given a container.
class TCustomTracable : public TObjetInterfacable, public virtual ITracable {
  MK_CLASSE(TCustomTracable);

 public:
  explicit TCustomTracable(IInterface* AConteneur = nullptr);

  bool GetTraceActive() const override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  // What the object writes inside its paragraph; nothing here.
  Chaine TracerContenu(TCustomTraceur* ATraceur) override;
  Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) override;
  // Nothing while the trace flag is off. Otherwise, on ATraceur (the default
  // traceur when nil): the class name as a "classe" paragraph, then one level
  // deeper the content and the complement. Answers all that was written.
  Chaine Tracer(bool AAvecDetails, TCustomTraceur* ATraceur) override;
  Chaine Description() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  bool FTraceActive = true;
};
