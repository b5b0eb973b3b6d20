#include "verification/tests/BaseGenereeVerificationEssai.h"

#include <unistd.h>

#include <filesystem>
#include <map>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace {

// One generation per folder and process.
const Chaine& FichierGenere(const char* ADossier) {
  static std::map<std::string, Chaine> fichiers;
  auto trouve = fichiers.find(ADossier);
  if (trouve != fichiers.end()) return trouve->second;
  GenerateurBaseScolaire::PreparerProgramme();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / (std::string(ADossier) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 5;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  GenerateurBaseScolaire::Generer(options);
  return fichiers.emplace(ADossier, options.Sortie).first->second;
}

}  // namespace

TBaseGenereeVerification::TBaseGenereeVerification(const char* ADossier, bool AAvecChecksEnAttente)
    : FRelue(std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(FichierGenere(ADossier), 0)),
      FAvecChecksEnAttente(AAvecChecksEnAttente) {
  FRelue->NetBase()->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FRelue->Base(), FRelue->NetBase()));
  FPret = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases>(*FRelue);
}

TBaseGenereeVerification::~TBaseGenereeVerification() {
  FVerificateur.reset();
  FPret.reset();
  FRelue.reset();
}

TBaseXiVlm& TBaseGenereeVerification::Base() const { return *FRelue->Base(); }

TVerificateurTable& TBaseGenereeVerification::Verificateur(const Chaine& ATable) {
  if (!FVerificateur) {
    // Every check the declarations name registered as the program's start
    // does; the factory it leaves registered is taken back.
    TFabriqueVerificateurBaseVlm::Enregistrer();
    TFabriqueVerificateurBaseVlm::Retirer();
    std::string texte = VersUtf8(TexteDeclarationsVerificateursBase());
    if (FAvecChecksEnAttente)
      for (size_t position = texte.find("\n  # article "); position != std::string::npos;
           position = texte.find("\n  # article ", position))
        texte.erase(position + 3, 2);
    FDeclarations = TDeclarationsVerification::Lire(DepuisUtf8(texte));
    FVerificateur.reset(
        TVerificateurBase::Creer<TVerificateurBaseVlm>(FRelue->Base(), OV_AvecMessage, FDeclarations.get()));
  }
  TVerificateurTable* verificateur = FVerificateur->TrouverVerificateurTable(ATable);
  if (verificateur == nullptr) throw Exception(u"Pas de vérificateur pour " + ATable);
  return *verificateur;
}

std::string TBaseGenereeVerification::Verifier(const Chaine& ATable, TypeOptionsVerification AOptions) {
  IPtr<IErreur> erreur;
  Verificateur(ATable).VerifierSpecifiques(CreerOptionsVerification(AOptions).get(), nullptr, erreur);
  return TexteErreur(erreur);
}

std::string TexteErreur(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return std::string();
  std::string texte = Utf8V(AErreur->GetMessage());
  const IResultats tous = AErreur->GetTousLesResultats();
  for (int32_t i = 0; i < tous.Length(); ++i)
    texte += "\r\n" + (tous[i] ? Utf8V(tous[i]->GetMessage()) : std::string());
  return texte;
}
