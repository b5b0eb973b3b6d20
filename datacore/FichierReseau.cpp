#include "datacore/FichierReseau.h"

#include <chrono>
#include <string_view>
#include <thread>

#include "datacore/RessourcesDatacore.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/FluxFichierPartage.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/InfosFichiers.h"
#include "platform/OperationsFichiers.h"
#include "platform/RepertoiresPrives.h"

template <class T>
TCustomFormatterClass ClasseFormatter() {
  static const TInfoClasseFormatter info{&T::StaticClass, [](TStream* AFlux, bool AProprietaireFlux) -> TCustomFormatter* {
                                           return new T(TEncoding::UTF8(), true, AFlux, AProprietaireFlux, nullptr);
                                         }};
  return &info;
}

template TCustomFormatterClass ClasseFormatter<TBinaryFormatter>();
template TCustomFormatterClass ClasseFormatter<TBinaryFormatterWithSize>();

namespace {

// Between two attempts at a file another process holds briefly.
constexpr auto kPauseEntreEssais = std::chrono::milliseconds(20);

[[noreturn]] void LeverCreation(const Chaine& ANomFichier) {
  throw EFCreateError(Format(LoadResString(rsImpossibleCreerFichier), {ANomFichier}));
}

bool Existe(const Chaine& ANomFichier) {
  TInfosEntree infos;
  return LireInfosEntree(ANomFichier, infos, false);
}

// Removes a file, or a folder that a link or junction left in its place.
bool SupprimerEntree(const Chaine& ANomFichier) {
  TInfosEntree infos;
  if (!LireInfosEntree(ANomFichier, infos, false)) return true;
  if (infos.EstRepertoire) return SupprimerRepertoire(ANomFichier);
  return SupprimerFichier(ANomFichier);
}

void CreerFichierVide(const Chaine& ANomFichier) {
  try {
    TFluxFichierPartage fichier(ANomFichier, TypeAccesFichier::LectureEcriture, TypePartageFichier::LectureEcriture,
                                true);
  } catch (const EStreamError&) {
    LeverCreation(ANomFichier);
  }
}

// The path of the file set aside: its own name, preceded by a fresh GUID
// text, in its own folder.
Chaine NomMisDeCote(const Chaine& ANomFichier) {
  const size_t separateur = ANomFichier.find_last_of(u"/\\");
  const size_t debutNom = separateur == Chaine::npos ? 0 : separateur + 1;
  return ANomFichier.substr(0, debutNom) + GUIDToString(NouveauGUID()) + ANomFichier.substr(debutNom);
}

TypeAccesFichier AccesDuMode(TypeModeOuvertureFichier AMode) {
  switch (AMode) {
    case GOF_LectureEcriture:
    case GOF_LectureEcritureExclusive: return TypeAccesFichier::LectureEcriture;
    default: return TypeAccesFichier::Lecture;
  }
}

TypePartageFichier PartageDuMode(TypeModeOuvertureFichier AMode) {
  switch (AMode) {
    case GOF_LectureSeule: return TypePartageFichier::LectureEcriture;
    case GOF_LectureEcritureExclusive: return TypePartageFichier::Aucun;
    default: return TypePartageFichier::Lecture;
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TFichierReseau, TObjetInterfacable, nullptr)

TFichierReseau::TFichierReseau(TStream* AFlux, TCustomFormatterClass AClasseFormatter, bool AProprietaire)
    : TObjetInterfacable(false), FClasseFormatter(AClasseFormatter) {
  FFormatter.reset(AClasseFormatter->Create(AFlux, AProprietaire));
}

TFichierReseau::TFichierReseau(const Chaine& ANomFichier, bool ARetry, bool ARemplacer, bool ACreer,
                               TCustomFormatterClass AClasseFormatter, TypeModeOuvertureFichier AMode)
    : TObjetInterfacable(false), FClasseFormatter(AClasseFormatter) {
  OuvrirChemin(ANomFichier, ARetry, ARemplacer, ACreer, AMode);
}

TFichierReseau::TFichierReseau(TFichierReseau* ASource, TCustomFormatterClass AClasseFormatter, bool ARetry,
                               bool ARemplacer, bool ACreer, TypeModeOuvertureFichier AMode,
                               const Chaine& ANomFichier)
    : TObjetInterfacable(false),
      FClasseFormatter(AClasseFormatter != nullptr ? AClasseFormatter : ASource->GetClasseFormatter()) {
  OuvrirChemin(ANomFichier, ARetry, ARemplacer, ACreer, AMode);
  TStream* source = ASource->GetStream();
  if (source != nullptr && source->GetSize() > 0) GetStream()->CopyFrom(*source, 0);
}

TFichierReseau::~TFichierReseau() { FFormatter.reset(); }

void TFichierReseau::OuvrirChemin(const Chaine& ANomFichier, bool ARetry, bool ARemplacer, bool ACreer,
                                  TypeModeOuvertureFichier AMode) {
  Chaine misDeCote;
  if (!Existe(ANomFichier)) {
    if (!ACreer) LeverCreation(ANomFichier);
    CreerFichierVide(ANomFichier);
  } else if (ARemplacer) {
    misDeCote = NomMisDeCote(ANomFichier);
    if (!RenommerEntree(ANomFichier, misDeCote)) LeverCreation(ANomFichier);
    try {
      CreerFichierVide(ANomFichier);
    } catch (...) {
      RenommerEntree(misDeCote, ANomFichier);
      throw;
    }
  }
  for (int32_t essai = 1;; ++essai) {
    try {
      auto* flux = new TFluxFichierPartage(ANomFichier, AccesDuMode(AMode), PartageDuMode(AMode));
      FFluxFichier = flux;
      FFormatter.reset(FClasseFormatter->Create(flux, true));
      if (!misDeCote.empty() && !SupprimerEntree(misDeCote)) {
        FFormatter.reset();
        FFluxFichier = nullptr;
        SupprimerFichier(ANomFichier);
        LeverCreation(ANomFichier);
      }
      return;
    } catch (...) {
      FFluxFichier = nullptr;
      // A file that another process holds briefly is tried again, a bounded
      // number of times: a holder that never lets go must not hang the base.
      if (ARetry && essai < kNombreMaxEssaisOuverture) {
        std::this_thread::sleep_for(kPauseEntreEssais);
        continue;
      }
      if (!misDeCote.empty() && Existe(misDeCote)) {
        SupprimerFichier(ANomFichier);
        RenommerEntree(misDeCote, ANomFichier);
      }
      throw;
    }
  }
}

bool TFichierReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  if ((AIID == IFormatter::IID || AIID == IBinaryFormatter::IID || AIID == IFormatterTypesSimples::IID) && FFormatter)
    return FFormatter->QueryInterface(AIID, AObj) == S_OK;
  return TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TStream* TFichierReseau::GetStream() const { return FFormatter ? FFormatter->GetStream() : nullptr; }

bool TFichierReseau::EstValide() const { return FFluxFichier != nullptr && FFluxFichier->EstValide(); }

bool TFichierReseau::Flush() { return FFluxFichier == nullptr || FFluxFichier->Flush(); }

void TFichierReseau::RemplacerContenu(TCustomMemoryStream& AContenu) {
  if (FFluxFichier != nullptr) {
    FFluxFichier->RemplacerContenu(
        std::string_view(reinterpret_cast<const char*>(AContenu.Memory()), static_cast<size_t>(AContenu.GetSize())));
    return;
  }
  TStream* flux = GetStream();
  flux->SetSize(0);
  flux->CopyFrom(AContenu, 0);
}
