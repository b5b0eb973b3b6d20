#include "foundation/Trace.h"

#include <filesystem>
#include <mutex>
#include <string>

#include "foundation/ClasseFinalisable.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/Flux.h"

namespace {

const char kMarqueUtf8[] = "\xEF\xBB\xBF";

std::filesystem::path CheminFichier(Chaine ANomFichier) {
  for (Char& c : ANomFichier)
    if (c == u'\\') c = u'/';
  return std::filesystem::path(VersUtf8(ANomFichier));
}

// The stream of a traceur: the file when it can be opened or created,
// memory otherwise.
std::unique_ptr<TStream> OuvrirFlux(const Chaine& ANomFichier) {
  if (ANomFichier.empty()) return std::make_unique<TMemoryStream>();
  try {
    std::error_code erreur;
    if (std::filesystem::exists(CheminFichier(ANomFichier), erreur)) {
      auto fichier = std::make_unique<TFileStream>(ANomFichier, TFileStream::fmOpenWrite);
      fichier->Seek(0, TSeekOrigin::soEnd);
      return fichier;
    }
    return std::make_unique<TFileStream>(ANomFichier, TFileStream::fmCreate);
  } catch (const EStreamError&) {
    // A trace that cannot reach its file still works, in memory.
    return std::make_unique<TMemoryStream>();
  }
}

std::mutex gVerrouTraceurParDefaut;
TCustomTraceur* gTraceurParDefaut = nullptr;

struct TFinaliseurTraceurParDefaut {
  static void Finaliser() {
    TCustomTraceur* traceur;
    {
      const std::lock_guard<std::mutex> verrou(gVerrouTraceurParDefaut);
      traceur = gTraceurParDefaut;
      gTraceurParDefaut = nullptr;
    }
    delete traceur;
  }
};

}  // namespace

// --------------------------------------------------------- TCustomTraceur

MK_DEFINIR_CLASSE(TCustomTraceur, TObject, nullptr)

TCustomTraceur::TCustomTraceur(const Chaine& ANomFichier) : FStream(OuvrirFlux(ANomFichier)) {}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::Effacer() {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(FStream.get()))
    memoire->Clear();
  else
    FStream->SetSize(0);
}

void TCustomTraceur::SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }

void TCustomTraceur::SetTailleIndent(int32_t AValeur) {
  FTailleIndent = AValeur < 1 ? 1 : AValeur > 8 ? 8 : AValeur;
}

Chaine TCustomTraceur::TracerDebutParagraphe(const Chaine&, const Chaine& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

Chaine TCustomTraceur::TracerChaine(const Chaine& AChaine) {
  if (!FActif || AChaine.empty()) return Chaine();
  ++FLigneCourante;
  Chaine ligne;
  if (FAvecNumerosDeLigne) ligne += Format(u"[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure) ligne += FormatDateTime(u"dd/mm/yy hh:nn:ss", Now()) + u" | ";
  if (FIndentation > 0) {
    const Chaine indentation(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), u' ');
    ligne += indentation;
    ligne += StringReplace(AChaine, u"\r\n", u"\r\n" + indentation, true, false);
  } else {
    ligne += AChaine;
  }
  ligne += u"\r\n";

  std::string octets = VersUtf8(ligne);
  if (FStream->GetPosition() == 0) octets.insert(0, kMarqueUtf8);
  FStream->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  return ligne;
}

Chaine TCustomTraceur::TracerChaine(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments) {
  return TracerChaine(Format(AFormat, AArguments));
}

Chaine TCustomTraceur::TracerFinParagraphe(const Chaine&) { return Chaine(); }

Chaine TCustomTraceur::TracerAttribut(const Chaine& ANomAttribut, const Chaine& AValeur) {
  return TracerChaine(ANomAttribut + u" = " + AValeur);
}

// -------------------------------------------------------- TTraceurStrings

MK_DEFINIR_CLASSE(TTraceurStrings, TCustomTraceur, nullptr)

TTraceurStrings::TTraceurStrings(TypeListeString* AStrings) : FStrings(AStrings) {}

Chaine TTraceurStrings::TracerChaine(const Chaine& AChaine) {
  Chaine ligne = TCustomTraceur::TracerChaine(AChaine);
  if (!ligne.empty() && FStrings != nullptr) FStrings->Ajouter(AChaine);
  return ligne;
}

TCustomTraceur* TraceurParDefaut() {
  const std::lock_guard<std::mutex> verrou(gVerrouTraceurParDefaut);
  if (gTraceurParDefaut == nullptr) {
    gTraceurParDefaut = new TCustomTraceur();
    TClasseFinalisable::EnregistrerFinalisation<TFinaliseurTraceurParDefaut>();
  }
  return gTraceurParDefaut;
}

// -------------------------------------------------------- TCustomTracable

MK_DEFINIR_CLASSE(TCustomTracable, TObjetInterfacable, nullptr)

TCustomTracable::TCustomTracable(IInterface* AConteneur) : TObjetInterfacable(AConteneur, false) {}

bool TCustomTracable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomTracable, ITracable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TCustomTracable::TracerContenu(TCustomTraceur*) { return Chaine(); }

Chaine TCustomTracable::TracerComplement(bool, TCustomTraceur*) { return Chaine(); }

Chaine TCustomTracable::Description() { return Chaine(); }

Chaine TCustomTracable::Tracer(bool AAvecDetails, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return Chaine();
  return TracerParagrapheClasse(ATraceur, ClassName(), [&](TCustomTraceur* ATraceurUtilise) {
    Chaine contenu = TracerContenu(ATraceurUtilise);
    return contenu + TracerComplement(AAvecDetails, ATraceurUtilise);
  });
}

Chaine TracerParagrapheClasse(TCustomTraceur* ATraceur, const Chaine& AClasse,
                              const std::function<Chaine(TCustomTraceur*)>& AContenu) {
  TCustomTraceur* traceur = ATraceur != nullptr ? ATraceur : TraceurParDefaut();
  Chaine resultat = traceur->TracerDebutParagraphe(u"classe", AClasse);
  {
    struct Niveau {
      TCustomTraceur* FTraceur;
      explicit Niveau(TCustomTraceur* ATraceur) : FTraceur(ATraceur) {
        FTraceur->SetIndentation(FTraceur->Indentation() + 1);
      }
      ~Niveau() { FTraceur->SetIndentation(FTraceur->Indentation() - 1); }
    } niveau(traceur);
    resultat += AContenu(traceur);
  }
  resultat += traceur->TracerFinParagraphe(u"classe");
  return resultat;
}
