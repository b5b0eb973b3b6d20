#include "foundation/ListeNetFormatterClass.h"

#include <memory>

#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/InfosFichiers.h"

namespace {

// The extension of a file name, dot included; empty when the last part of
// the name has no dot.
Chaine ExtensionFichier(const Chaine& ANomFichier) {
  const size_t point = ANomFichier.find_last_of(u'.');
  const size_t separateur = ANomFichier.find_last_of(u"/\\");
  if (point == Chaine::npos || (separateur != Chaine::npos && point < separateur)) return Chaine();
  return ANomFichier.substr(point);
}

// Puts a stream back where it was, whatever happens in between.
class PositionGardee {
 public:
  explicit PositionGardee(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->GetPosition()) {}
  ~PositionGardee() {
    try {
      FFlux->SetPosition(FPosition);
    } catch (...) {
      // A destructor cannot raise; the position was valid when it was taken.
    }
  }
  PositionGardee(const PositionGardee&) = delete;
  PositionGardee& operator=(const PositionGardee&) = delete;

 private:
  TStream* FFlux;
  int64_t FPosition;
};

}  // namespace

MK_DEFINIR_CLASSE(TListeNetFormatterClass, TObjetInterfacable, nullptr)

TListeNetFormatterClass::TListeNetFormatterClass() : TObjetInterfacable(true) {}

bool TListeNetFormatterClass::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TListeNetFormatterClass, IListeNetFormatterClass>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TListeNetFormatterClass::DeclarerUneFois() {
  if (FDeclare) return;
  FDeclare = true;
  Declarer();
}

TNetFormatterClass TListeNetFormatterClass::GetClasseCourante() {
  DeclarerUneFois();
  return FClasseCourante;
}

TNetFormatterClass TListeNetFormatterClass::ChercherClasse(INetFichierBase* ANetFichier) {
  const IPtr<IFormatter> formatter = ANetFichier->GetFormatterFichierReseau();
  if (!formatter) return nullptr;
  return ChercherClasse(formatter.get(), ANetFichier->GetExtension());
}

TNetFormatterClass TListeNetFormatterClass::ChercherClasse(IFormatter* AFormatter, const Chaine& AExtension) {
  DeclarerUneFois();
  uint16_t motEntete = 0;
  TStream* flux = AFormatter->GetStream();
  if (flux->GetSize() >= 2) {
    PositionGardee position(flux);
    flux->SetPosition(0);
    AFormatter->ReadWord(motEntete);
  }
  for (TNetFormatterClass classe : FClasses)
    if (classe->Accepte(motEntete, AExtension, AFormatter)) return classe;
  return nullptr;
}

int32_t TListeNetFormatterClass::LireVersion(IFormatter* AFormatter, const Chaine& AExtension,
                                             TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                             TypeProduitMorvaneKelsa& AProduit) {
  AClasse = ChercherClasse(AFormatter, AExtension);
  if (AClasse == nullptr) return -1;
  PositionGardee position(AFormatter->GetStream());
  const std::unique_ptr<TNetFormatter> formatter(AClasse->CreateSurFormatter(AFormatter));
  return formatter->LireVersion(AVersion, AProduit);
}

int32_t TListeNetFormatterClass::LireVersionFichier(const Chaine& ANomFichier, TNetFormatterClass& AClasse,
                                                    TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AClasse = nullptr;
  AVersion = TypeVersion();
  TInfosEntree infos;
  if (!LireInfosEntree(ANomFichier, infos) || infos.EstRepertoire) return -3;
  try {
    // Shared with every other reader and writer; the formatter owns the
    // file stream and closes it.
    TBinaryFormatter formatter(TEncoding::UTF8(), true, new TFileStream(ANomFichier, TFileStream::fmOpenRead),
                               true, nullptr);
    return LireVersion(&formatter, ExtensionFichier(ANomFichier), AClasse, AVersion, AProduit);
  } catch (...) {
    // The answer says that the file could not be read; the codes are the
    // operation's only report.
    return -2;
  }
}
