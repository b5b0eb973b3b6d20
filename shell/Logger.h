#pragma once
// Chainable loggers over a text storage (TextStorage.h): line prefixes, and
// the debug loggers that keep everything written in memory (UTF-8), may echo
// it to a second destination, indent blocks in one of three styles (arrows,
// XML, YAML) and restrict output to tagged objects.
//
// Prefixes: the prefixes not yet on the current line are written before its
// first text, and at once by PushPrefixe and PopPrefixe while the line holds
// no text yet; so prefixes pushed before a line begins all lead it.
//
// The program keeps one null logger (writes go nowhere) and one global debug
// logger (YAML style, silent second storage), made on first use and freed by
// the exit finalisers. One thread at a time per logger.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/Format.h"
#include "shell/TextStorage.h"

class TLogger : public TObject {
  MK_CLASSE(TLogger);

 public:
  // Takes AStorage.
  explicit TLogger(TTextStorage* AStorage);
  ~TLogger() override;
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;

  // Clears the storage; the next write starts a new line.
  virtual void Clear();

  TLogger& ad(const Chaine& AStr);
  TLogger& ad(const char16_t* AStr) { return ad(Chaine(AStr)); }
  TLogger& ad(double AValeur);
  TLogger& ad(uint16_t AValeur);
  TLogger& ad(int32_t AValeur);
  TLogger& ad(int64_t AValeur);
  TLogger& ad(bool AValeur);
  TLogger& ad_();
  TLogger& ad_(const Chaine& AStr) { return ad(AStr).ad_(); }
  TLogger& ad_(const char16_t* AStr) { return ad(AStr).ad_(); }
  TLogger& ad_(double AValeur) { return ad(AValeur).ad_(); }
  TLogger& ad_(uint16_t AValeur) { return ad(AValeur).ad_(); }
  TLogger& ad_(int32_t AValeur) { return ad(AValeur).ad_(); }
  TLogger& ad_(int64_t AValeur) { return ad(AValeur).ad_(); }
  TLogger& ad_(bool AValeur) { return ad(AValeur).ad_(); }
  TLogger& adln();
  TLogger& adln(const Chaine& AStr) { return ad(AStr).adln(); }
  TLogger& adln(const char16_t* AStr) { return ad(AStr).adln(); }
  TLogger& adln(double AValeur) { return ad(AValeur).adln(); }
  TLogger& adln(uint16_t AValeur) { return ad(AValeur).adln(); }
  TLogger& adln(int32_t AValeur) { return ad(AValeur).adln(); }
  TLogger& adln(int64_t AValeur) { return ad(AValeur).adln(); }
  TLogger& adln(bool AValeur) { return ad(AValeur).adln(); }
  TLogger& adfln(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments);
  TLogger& PushPrefixe(const Chaine& APrefixe);
  TLogger& PopPrefixe();

 protected:
  TTextStorage* Storage() { return FStorage; }

 private:
  void EcrirePrefixesManquants();

  // Text has been written on the current line.
  bool FPrefixWritten = false;
  // How many prefixes are on the current line.
  size_t FNombrePrefixesEcrits = 0;
  TTextStorage* FStorage;
  std::vector<Chaine> FPrefixes;
};

// The single logger whose writes go nowhere.
class TNilLogger : public TLogger {
  MK_CLASSE(TNilLogger);

 public:
  static TNilLogger& Instance();
  static void Finaliser();

 private:
  TNilLogger();
};

class TBaseDbgLogger : public TLogger {
  MK_CLASSE(TBaseDbgLogger);

 public:
  TBaseDbgLogger();

  // Saves everything logged (UTF-8) to the file, readable by the program's
  // own user only; a failure is reported on the debugger's output.
  void Dump(const Chaine& aFileName);
  // The second destination: nothing, the debugger's output, a message box
  // per line, a memo (not owned).
  void Silent();
  void ToDebugString();
  void ToDialog();
  void ToMemo(TCustomMemo& aMemo);
  // Everything logged since creation or the last Clear, as text.
  Chaine Contenu();

 protected:
  TDbgStorage* FDbgStorage;
};

// A block opened by push; releasing the last reference closes it.
class IIndentInterface : public virtual IInterface {
 protected:
  ~IIndentInterface() = default;
};

class TDbgIndenter : public TBaseDbgLogger {
  MK_CLASSE(TDbgIndenter);

 public:
  enum class TypeIndentStyle : uint8_t { indArrow, indXML, indYAML };

  TDbgIndenter();
  ~TDbgIndenter() override;

  void IndentArrow() { FIndentStyle = TypeIndentStyle::indArrow; }
  void IndentXML() { FIndentStyle = TypeIndentStyle::indXML; }
  void IndentYAML() { FIndentStyle = TypeIndentStyle::indYAML; }
  TypeIndentStyle IndentStyle() const { return FIndentStyle; }

  // Opens the block aStr; the block closes when the answer is released. The
  // logger must outlive its blocks.
  IPtr<IIndentInterface> push(const Chaine& aStr);
  // Closes the innermost block; nothing when none is open.
  void FermerBloc();
  TLogger& log(const Chaine& aStr);
  TLogger& logln(const Chaine& aStr) { return log(aStr).adln(); }
  TLogger& log_(const Chaine& aStr) { return log(aStr).ad_(); }

 private:
  Chaine FIndentStr;
  std::vector<Chaine> FBlockNames;
  TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

class TDbgTagLogger : public TDbgIndenter {
  MK_CLASSE(TDbgTagLogger);

 public:
  void Tag(const TObject* AKey) { FTaggedObjects[AKey] = true; }
  void Untag(const TObject* AKey) { FTaggedObjects.erase(AKey); }
  void ClearTags() { FTaggedObjects.clear(); }
  bool isTagged(const TObject* AKey) const;
  bool isNotTagged(const TObject* AKey) const { return !isTagged(AKey); }

  using TDbgIndenter::log;
  using TDbgIndenter::log_;
  using TDbgIndenter::logln;
  using TDbgIndenter::push;
  // Only for a tagged object: otherwise nil, or the null logger.
  IPtr<IIndentInterface> push(const TObject* AKey, const Chaine& aStr);
  TLogger& log(const TObject* AKey, const Chaine& aStr);
  TLogger& log_(const TObject* AKey, const Chaine& aStr);
  TLogger& logln(const TObject* AKey, const Chaine& aStr);

 private:
  std::map<const TObject*, bool> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {
  MK_CLASSE(TDebugLogger);

 public:
  // The program's debug logger.
  static TDebugLogger& Global();
  static void Finaliser();
};
