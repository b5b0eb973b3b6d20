#include "foundation/CacheFormateurFichierTexte.h"

#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/FluxFichierJournal.h"
#include "platform/InfosFichiers.h"

namespace {

constexpr char16_t kUniteIndentation[] = u"  ";
// Other writers may read the journal, never write it.
constexpr uint16_t fmShareDenyWrite = 0x0020;

}  // namespace

MK_DEFINIR_CLASSE(TCacheFormateurFichierTexte, TObject, nullptr)

TCacheFormateurFichierTexte::TCacheFormateurFichierTexte(ChaineVue AEntete) : FEntete(AEntete) {}

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() = default;

IPtr<IFormatter> TCacheFormateurFichierTexte::GetFormateur(const Chaine& AFileName) {
  if (AFileName != FNomFichier || !FFormateur) {
    // The name is forgotten with the file: a failed opening leaves no stale
    // name that would later answer without a formatter.
    FFormateur.reset();
    FNomFichier.clear();
    TInfosEntree infos;
    if (!LireInfosEntree(AFileName, infos)) {
      TFileStream creation(AFileName, TFileStream::fmCreate);
    }
    auto flux = std::make_unique<TFluxFichierJournal>(AFileName, TFileStream::fmOpenWrite | fmShareDenyWrite);
    flux->Seek(0, TSeekOrigin::soEnd);
    FFormateur = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), kUniteIndentation, FEntete, true,
                                                   flux.get(), true);
    flux.release();
    FNomFichier = AFileName;
  }
  return IPtr<IFormatter>(FFormateur.get());
}
