#include "shell/Logger.h"

#include "foundation/ClasseFinalisable.h"
#include "platform/Conversions.h"
#include "platform/FichiersPrives.h"
#include "platform/Flux.h"
#include "platform/JournalSysteme.h"
#include "shell/RessourcesShell.h"

namespace {

TNilLogger* gNilLogger = nullptr;
TDebugLogger* gDebugLogger = nullptr;

constexpr char16_t kIndentation[] = u"  ";

}  // namespace

// The block of a TDbgIndenter, closed when its last reference goes.
class TIndentObject : public TObjetInterfacable, public IIndentInterface {
  MK_CLASSE(TIndentObject);

 public:
  explicit TIndentObject(TDbgIndenter& ALogger) : TObjetInterfacable(true), fLogger(ALogger) {}
  ~TIndentObject() override { fLogger.FermerBloc(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TDbgIndenter& fLogger;
};

MK_DEFINIR_CLASSE(TLogger, TObject, nullptr)
MK_DEFINIR_CLASSE(TNilLogger, TLogger, nullptr)
MK_DEFINIR_CLASSE(TBaseDbgLogger, TLogger, nullptr)
MK_DEFINIR_CLASSE(TDbgIndenter, TBaseDbgLogger, nullptr)
MK_DEFINIR_CLASSE(TDbgTagLogger, TDbgIndenter, nullptr)
MK_DEFINIR_CLASSE(TDebugLogger, TDbgTagLogger, nullptr)
MK_DEFINIR_CLASSE(TIndentObject, TObjetInterfacable, nullptr)

TLogger::TLogger(TTextStorage* AStorage) : FStorage(AStorage) {}

TLogger::~TLogger() { delete FStorage; }

void TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
  FNombrePrefixesEcrits = 0;
}

void TLogger::EcrirePrefixesManquants() {
  for (size_t i = FNombrePrefixesEcrits; i < FPrefixes.size(); ++i) FStorage->ad(FPrefixes[i]);
  FNombrePrefixesEcrits = FPrefixes.size();
}

TLogger& TLogger::ad(const Chaine& AStr) {
  if (!FPrefixWritten) {
    EcrirePrefixesManquants();
    FPrefixWritten = true;
  }
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::ad(double AValeur) { return ad(FloatToStr(AValeur)); }
TLogger& TLogger::ad(uint16_t AValeur) { return ad(UIntToStr(AValeur)); }
TLogger& TLogger::ad(int32_t AValeur) { return ad(IntToStr(AValeur)); }
TLogger& TLogger::ad(int64_t AValeur) { return ad(IntToStr(AValeur)); }
TLogger& TLogger::ad(bool AValeur) { return ad(Chaine(AValeur ? u"true" : u"false")); }

TLogger& TLogger::ad_() {
  if (!FPrefixWritten) {
    EcrirePrefixesManquants();
    FPrefixWritten = true;
  }
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  if (!FPrefixWritten) EcrirePrefixesManquants();
  FStorage->adln();
  FPrefixWritten = false;
  FNombrePrefixesEcrits = 0;
  return *this;
}

TLogger& TLogger::adfln(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments) {
  return ad(Format(AFormat, AArguments)).adln();
}

TLogger& TLogger::PushPrefixe(const Chaine& APrefixe) {
  FPrefixes.push_back(APrefixe);
  if (!FPrefixWritten) EcrirePrefixesManquants();
  return *this;
}

TLogger& TLogger::PopPrefixe() {
  if (!FPrefixes.empty()) FPrefixes.pop_back();
  if (FNombrePrefixesEcrits > FPrefixes.size()) FNombrePrefixesEcrits = FPrefixes.size();
  if (!FPrefixWritten) EcrirePrefixesManquants();
  return *this;
}

TNilLogger::TNilLogger() : TLogger(new TNilStorage()) {}

TNilLogger& TNilLogger::Instance() {
  if (!gNilLogger) {
    gNilLogger = new TNilLogger();
    TClasseFinalisable::EnregistrerFinalisation<TNilLogger>();
  }
  return *gNilLogger;
}

void TNilLogger::Finaliser() {
  TNilLogger* logger = gNilLogger;
  gNilLogger = nullptr;
  delete logger;
}

TBaseDbgLogger::TBaseDbgLogger() : TLogger(new TDbgStorage()) { FDbgStorage = static_cast<TDbgStorage*>(Storage()); }

void TBaseDbgLogger::Dump(const Chaine& aFileName) {
  try {
    if (!CreerFichierPrive(aFileName)) throw EFCreateError(aFileName);
    TFileStream fichier(aFileName, TFileStream::fmOpenWrite);
    fichier.SetSize(0);
    TMemoryStream& memoire = FDbgStorage->MemStream();
    fichier.WriteBuffer(memoire.Memory(), static_cast<int32_t>(memoire.GetSize()));
  } catch (...) {
    // The dump is a diagnostic: its failure is told where diagnostics go.
    SortieDebogueur(LoadResString(rsDebugLoggerEchecSauvegarde));
  }
}

Chaine TBaseDbgLogger::Contenu() {
  TMemoryStream& memoire = FDbgStorage->MemStream();
  return DepuisUtf8(std::string_view(reinterpret_cast<const char*>(memoire.Memory()),
                                     static_cast<size_t>(memoire.GetSize())));
}

void TBaseDbgLogger::Silent() { FDbgStorage->SetSecond(new TNilStorage()); }
void TBaseDbgLogger::ToDebugString() { FDbgStorage->SetSecond(new TDebugStorage()); }
void TBaseDbgLogger::ToDialog() { FDbgStorage->SetSecond(new TDialogStorage()); }
void TBaseDbgLogger::ToMemo(TCustomMemo& aMemo) { FDbgStorage->SetSecond(new TMemoStorage(aMemo)); }

TDbgIndenter::TDbgIndenter() = default;

TDbgIndenter::~TDbgIndenter() = default;

IPtr<IIndentInterface> TDbgIndenter::push(const Chaine& aStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr).ad(u"--> ").ad(aStr).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad(u"<node name=\"").ad(aStr).ad(u"\">").adln();
      break;
    case TypeIndentStyle::indYAML:
      ad(FIndentStr).ad(aStr).adln();
      break;
  }
  FIndentStr += kIndentation;
  FBlockNames.push_back(aStr);
  return IPtr<IIndentInterface>(new TIndentObject(*this));
}

void TDbgIndenter::FermerBloc() {
  if (FBlockNames.empty()) return;
  const Chaine nom = FBlockNames.back();
  FBlockNames.pop_back();
  FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      ad(FIndentStr).ad(u"<-- ").ad(nom).adln();
      break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad(u"</node> <!-- ").ad(nom).ad(u" -->").adln();
      break;
    case TypeIndentStyle::indYAML:
      break;
  }
}

TLogger& TDbgIndenter::log(const Chaine& aStr) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
      return ad(FIndentStr).ad(u"*** ").ad(aStr);
    case TypeIndentStyle::indXML:
      ad(FIndentStr).ad(u"<log val=\"").ad(aStr);
      FDbgStorage->SetLineEnd(u"\"/>");
      return *this;
    case TypeIndentStyle::indYAML:
      return ad(FIndentStr).ad(u"log : ").ad(aStr);
  }
  return *this;
}

bool TDbgTagLogger::isTagged(const TObject* AKey) const {
  const auto position = FTaggedObjects.find(AKey);
  return position != FTaggedObjects.end() && position->second;
}

IPtr<IIndentInterface> TDbgTagLogger::push(const TObject* AKey, const Chaine& aStr) {
  return isTagged(AKey) ? push(aStr) : IPtr<IIndentInterface>();
}

TLogger& TDbgTagLogger::log(const TObject* AKey, const Chaine& aStr) {
  return isTagged(AKey) ? log(aStr) : TNilLogger::Instance();
}

TLogger& TDbgTagLogger::log_(const TObject* AKey, const Chaine& aStr) {
  return isTagged(AKey) ? log_(aStr) : TNilLogger::Instance();
}

TLogger& TDbgTagLogger::logln(const TObject* AKey, const Chaine& aStr) {
  return isTagged(AKey) ? logln(aStr) : TNilLogger::Instance();
}

TDebugLogger& TDebugLogger::Global() {
  if (!gDebugLogger) {
    gDebugLogger = new TDebugLogger();
    gDebugLogger->IndentYAML();
    gDebugLogger->Silent();
    TClasseFinalisable::EnregistrerFinalisation<TDebugLogger>();
  }
  return *gDebugLogger;
}

void TDebugLogger::Finaliser() {
  TDebugLogger* logger = gDebugLogger;
  gDebugLogger = nullptr;
  delete logger;
}
